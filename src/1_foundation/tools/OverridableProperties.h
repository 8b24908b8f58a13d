#pragma once

#include "1_foundation/engine/AnimationCurve.h"
#include "1_foundation/engine/AssetReference.h"
#include "1_foundation/engine/Bounds.h"
#include "1_foundation/engine/BoundsInt.h"
#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Quaternion.h"
#include "1_foundation/engine/Rect.h"
#include "1_foundation/engine/RectInt.h"
#include "1_foundation/engine/Selectable.h"
#include "1_foundation/engine/Vector2.h"
#include "1_foundation/engine/Vector2Int.h"
#include "1_foundation/engine/Vector3.h"
#include "1_foundation/engine/Vector3Int.h"
#include "1_foundation/engine/Vector4.h"
#include "1_foundation/tools/OverridableObjectReferenceProperty.h"
#include "1_foundation/tools/OverridableProperty.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Velmora::Engine {
class Animator;
class Camera;
class Collider;
class Collider2D;
struct Image;
class Material;
class RenderTexture;
class Renderer;
class Sprite;
class TextIcons;
class UIText;
}  // namespace Velmora::Engine

namespace Velmora::Tools {

// The kinds of overridable value that components and data assets declare their fields with.
using OverridableBoolProperty = OverridableProperty<bool>;
using OverridableIntProperty = OverridableProperty<std::int32_t>;
using OverridableFloatProperty = OverridableProperty<float>;
using OverridableStringProperty = OverridableProperty<std::string>;
using OverridableAnimationCurveProperty = OverridableProperty<Engine::AnimationCurve>;
using OverridableBoundsProperty = OverridableProperty<Engine::Bounds>;
using OverridableBoundsIntProperty = OverridableProperty<Engine::BoundsInt>;
using OverridableColorProperty = OverridableProperty<Engine::Color>;
using OverridableQuaternionProperty = OverridableProperty<Engine::Quaternion>;
using OverridableRectProperty = OverridableProperty<Engine::Rect>;
using OverridableRectIntProperty = OverridableProperty<Engine::RectInt>;
using OverridableVector2Property = OverridableProperty<Engine::Vector2>;
using OverridableVector2IntProperty = OverridableProperty<Engine::Vector2Int>;
using OverridableVector3Property = OverridableProperty<Engine::Vector3>;
using OverridableVector3IntProperty = OverridableProperty<Engine::Vector3Int>;
using OverridableVector4Property = OverridableProperty<Engine::Vector4>;
// The navigation mode of a selectable control.
using OverridableUINavigationMode = OverridableProperty<Engine::Navigation::Mode>;
// A sprite asset by resource path, loaded when it is needed.
using OverridableAssetReferenceSprite = OverridableProperty<Engine::AssetReference>;
// An animator graph by resource path, loaded when it is applied.
using OverridableAnimatorControllerProperty = OverridableProperty<Engine::AssetReference>;
// The inline-sprite asset of a text label: the resource folder its `<sprite name=…>` icons come from.
using OverridableTextSpriteAssetProperty = OverridableProperty<std::string>;
using OverridableGameObjectProperty =
    OverridableObjectReferenceProperty<Engine::ObjectHandle<Engine::GameObject>>;

// Scene parts. A transform is reached through its object, which owns it.
template <typename Part>
using OverridableComponentProperty = OverridableObjectReferenceProperty<Engine::ObjectHandle<Part>>;
using OverridableTransformProperty = OverridableGameObjectProperty;
using OverridableRectTransformProperty = OverridableGameObjectProperty;
using OverridableColliderProperty = OverridableComponentProperty<Engine::Collider>;
using OverridableCollider2DProperty = OverridableComponentProperty<Engine::Collider2D>;
using OverridableCameraProperty = OverridableComponentProperty<Engine::Camera>;
using OverridableAnimatorProperty = OverridableComponentProperty<Engine::Animator>;
using OverridableRendererProperty = OverridableComponentProperty<Engine::Renderer>;
using OverridableRichTextProperty = OverridableComponentProperty<Engine::UIText>;

// Shared assets.
using OverridableMaterialProperty = OverridableObjectReferenceProperty<std::shared_ptr<Engine::Material>>;
using OverridableSpriteProperty = OverridableObjectReferenceProperty<std::shared_ptr<const Engine::Sprite>>;
using OverridableTexture2DProperty = OverridableObjectReferenceProperty<std::shared_ptr<const Engine::Image>>;
using OverridableRenderTextureProperty =
    OverridableObjectReferenceProperty<std::shared_ptr<Engine::RenderTexture>>;
// The inline icons of rich text.
using OverridableTMPSpriteAssetProperty =
    OverridableObjectReferenceProperty<std::shared_ptr<const Engine::TextIcons>>;

}  // namespace Velmora::Tools
