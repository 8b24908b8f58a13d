#pragma once

#include "engine/AnimationCurve.h"
#include "engine/AssetReference.h"
#include "engine/GameObject.h"
#include "engine/ObjectHandle.h"
#include "engine/Quaternion.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "tools/OverridableObjectReferenceProperty.h"
#include "tools/OverridableProperty.h"

#include <cstdint>
#include <string>

namespace Velmora::Tools {

// The kinds of overridable value that components and data assets declare their fields with.
using OverridableBoolProperty = OverridableProperty<bool>;
using OverridableIntProperty = OverridableProperty<std::int32_t>;
using OverridableFloatProperty = OverridableProperty<float>;
using OverridableStringProperty = OverridableProperty<std::string>;
using OverridableAnimationCurveProperty = OverridableProperty<Engine::AnimationCurve>;
using OverridableQuaternionProperty = OverridableProperty<Engine::Quaternion>;
using OverridableVector2Property = OverridableProperty<Engine::Vector2>;
using OverridableVector3Property = OverridableProperty<Engine::Vector3>;
// A sprite asset by resource path, loaded when it is needed.
using OverridableAssetReferenceSprite = OverridableProperty<Engine::AssetReference>;
// An animator graph by resource path, loaded when it is applied.
using OverridableAnimatorControllerProperty = OverridableProperty<Engine::AssetReference>;
// The inline-sprite asset of a text label: the resource folder its `<sprite name=…>` icons come from.
using OverridableTextSpriteAssetProperty = OverridableProperty<std::string>;
using OverridableGameObjectProperty =
    OverridableObjectReferenceProperty<Engine::ObjectHandle<Engine::GameObject>>;

}  // namespace Velmora::Tools
