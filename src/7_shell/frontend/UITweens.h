#pragma once

#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Graphic.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/TweenHandle.h"
#include "1_foundation/engine/Vector2.h"

namespace Velmora::FrontEnd {

// The few tweens the front-end screens are made of, each holding its target weakly (a target
// that is gone stops being animated). All run on unscaled time: the screens move while the game
// is paused.
class UITweens {
public:
    static Engine::TweenHandle Fade(Engine::ObjectHandle<Engine::CanvasGroup> _group, float _alpha,
                                    float _duration);
    static Engine::TweenHandle FadeGraphic(Engine::ObjectHandle<Engine::Graphic> _graphic, float _alpha,
                                           float _duration);
    static Engine::TweenHandle MoveTo(Engine::ObjectHandle<Engine::GameObject> _object,
                                      Engine::Vector2 _position, float _duration);
    static Engine::TweenHandle MoveY(Engine::ObjectHandle<Engine::GameObject> _object, float _y,
                                     float _duration);
    static Engine::TweenHandle MoveX(Engine::ObjectHandle<Engine::GameObject> _object, float _x,
                                     float _duration);
    static Engine::TweenHandle Scale(Engine::ObjectHandle<Engine::GameObject> _object, float _scale,
                                     float _duration);
    static Engine::TweenHandle RotateZ(Engine::ObjectHandle<Engine::GameObject> _object, float _degrees,
                                       float _duration);

    // The rect transform of a component's (or an object's) object, or none.
    static Engine::RectTransform* Rect(const Engine::Component* _component);
    static Engine::RectTransform* Rect(Engine::GameObject* _object);
    template <typename T>
    static Engine::ObjectHandle<Engine::GameObject> ObjectOf(const Engine::ObjectHandle<T>& _handle) {
        T* t = _handle.Get();
        return Engine::ObjectHandle<Engine::GameObject>(t != nullptr ? &t->gameObject() : nullptr);
    }
    static void SetY(Engine::RectTransform* _rect, float _y);
    static void SetAlpha(Engine::Graphic* _graphic, float _alpha);
};

}  // namespace Velmora::FrontEnd
