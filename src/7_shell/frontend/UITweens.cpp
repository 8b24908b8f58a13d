/*
 * Builds each tween from a getter that gives the start value and a setter that writes every step.
 * Both capture a handle and resolve it again on each call, so a target may vanish midway: the
 * getter then returns a fallback and the setter does nothing. Movement and scale go through Rect,
 * so an object without a rect transform is treated like a missing one. The returned handle lets
 * the caller stop the tween or put it into a sequence.
 */
#include "7_shell/frontend/UITweens.h"

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Quaternion.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/Tweens.h"

namespace Velmora::FrontEnd {

// Touches alpha alone. Whether the group takes input is left to the caller, as UnlockablePopup
// does in Show and Hide.
Engine::TweenHandle UITweens::Fade(Engine::ObjectHandle<Engine::CanvasGroup> _group, float _alpha,
                                   float _duration) {
    return Engine::Tweens::To([_group] { return _group.Get() != nullptr ? _group.Get()->alpha : 0.0f; },
                              [_group](float _a) {
                                  if (Engine::CanvasGroup* g = _group.Get()) g->alpha = _a;
                              },
                              _alpha, _duration)
        .SetUpdate(true);
}

// Changes the colour's alpha and leaves its red, green and blue, so a tint set meanwhile survives
// the fade.
Engine::TweenHandle UITweens::FadeGraphic(Engine::ObjectHandle<Engine::Graphic> _graphic, float _alpha,
                                          float _duration) {
    return Engine::Tweens::To(
               [_graphic] { return _graphic.Get() != nullptr ? _graphic.Get()->color.a : 0.0f; },
               [_graphic](float _a) { SetAlpha(_graphic.Get(), _a); }, _alpha, _duration)
        .SetUpdate(true);
}

// Writes both axes at every step, so it overrides a MoveX or MoveY running on the same object.
Engine::TweenHandle UITweens::MoveTo(Engine::ObjectHandle<Engine::GameObject> _object,
                                     Engine::Vector2 _position, float _duration) {
    return Engine::Tweens::To(
               [_object] {
                   return Rect(_object.Get()) != nullptr ? Rect(_object.Get())->AnchoredPosition()
                                                         : Engine::Vector2{};
               },
               [_object](Engine::Vector2 _p) {
                   if (Engine::RectTransform* r = Rect(_object.Get())) r->SetAnchoredPosition(_p);
               },
               _position, _duration)
        .SetUpdate(true);
}

Engine::TweenHandle UITweens::MoveY(Engine::ObjectHandle<Engine::GameObject> _object, float _y,
                                    float _duration) {
    return Engine::Tweens::To(
               [_object] {
                   return Rect(_object.Get()) != nullptr ? Rect(_object.Get())->AnchoredPosition().y : 0.0f;
               },
               [_object](float _v) { SetY(Rect(_object.Get()), _v); }, _y, _duration)
        .SetUpdate(true);
}

// Reads y afresh at each step and writes it back, so a MoveY can run beside it. An object at (10,
// 20) sent to x 50 passes through (30, 20) on its way.
Engine::TweenHandle UITweens::MoveX(Engine::ObjectHandle<Engine::GameObject> _object, float _x,
                                    float _duration) {
    return Engine::Tweens::To(
               [_object] {
                   return Rect(_object.Get()) != nullptr ? Rect(_object.Get())->AnchoredPosition().x : 0.0f;
               },
               [_object](float _v) {
                   if (Engine::RectTransform* r = Rect(_object.Get()))
                       r->SetAnchoredPosition({_v, r->AnchoredPosition().y});
               },
               _x, _duration)
        .SetUpdate(true);
}

// Starts from the x scale and writes the same value to all three axes, so an uneven scale such as
// (2, 1, 1) becomes even, near 2, from the first step.
Engine::TweenHandle UITweens::Scale(Engine::ObjectHandle<Engine::GameObject> _object, float _scale,
                                    float _duration) {
    return Engine::Tweens::To(
               [_object] {
                   return Rect(_object.Get()) != nullptr ? Rect(_object.Get())->LocalScale().x : 1.0f;
               },
               [_object](float _s) {
                   if (Engine::RectTransform* r = Rect(_object.Get())) r->SetLocalScale({_s, _s, _s});
               },
               _scale, _duration)
        .SetUpdate(true);
}

// Counts its own angle from 0 instead of reading the object's, so an object standing at 30 degrees
// starts again from 0. Since the number is never wrapped, a target of 360 gives a full turn. X and
// y angles are written as 0.
Engine::TweenHandle UITweens::RotateZ(Engine::ObjectHandle<Engine::GameObject> _object, float _degrees,
                                      float _duration) {
    // Shared, because the getter and the setter are separate closures and the getter must see what
    // the setter last stored.
    auto angle = std::make_shared<float>(0.0f);
    return Engine::Tweens::To([angle] { return *angle; },
                              [angle, _object](float _a) {
                                  *angle = _a;
                                  if (Engine::RectTransform* r = Rect(_object.Get()))
                                      r->SetLocalEulerAngles({0.0f, 0.0f, _a});
                              },
                              _degrees, _duration)
        .SetUpdate(true);
}

// Null goes in and comes out as null, and a plain transform fails the cast and gives null too, so
// one check of the result covers both cases.
Engine::RectTransform* UITweens::Rect(Engine::GameObject* _object) {
    return _object != nullptr ? dynamic_cast<Engine::RectTransform*>(&_object->transform()) : nullptr;
}

Engine::RectTransform* UITweens::Rect(const Engine::Component* _component) {
    return _component != nullptr ? dynamic_cast<Engine::RectTransform*>(&_component->gameObject().transform())
                                 : nullptr;
}

// Accepts null, so the result of Rect can be passed straight in.
void UITweens::SetY(Engine::RectTransform* _rect, float _y) {
    if (_rect != nullptr) _rect->SetAnchoredPosition({_rect->AnchoredPosition().x, _y});
}

void UITweens::SetAlpha(Engine::Graphic* _graphic, float _alpha) {
    if (_graphic != nullptr) _graphic->color.a = _alpha;
}

}  // namespace Velmora::FrontEnd
