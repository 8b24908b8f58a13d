/*
 * Assembles widgets by adding a child object, giving it a rect transform and attaching image or
 * text components to it. The other rectangle builders go through Rect, so anchoring is set up in
 * one place. Images and texts are made with raycasts off, so they don't catch pointer input meant
 * for the widget beneath. CanvasFade is separate: its owner calls Start once, then Step with each
 * frame's time.
 */
#include "fight/view/FightWidgetKit.h"

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"

#include <algorithm>

namespace Velmora::Fight {

Engine::GameObject& FightWidgetKit::Rect(Engine::GameObject& _parent, std::string _name, Engine::Vector2 _anchorMin,
                                         Engine::Vector2 _anchorMax, Engine::Vector2 _size, Engine::Vector2 _position,
                                         Engine::Vector2 _pivot) {
    Engine::GameObject& object = _parent.CreateChild(std::move(_name));
    auto& rect = object.UseTransform<Engine::RectTransform>();
    rect.SetAnchorMin(_anchorMin);
    rect.SetAnchorMax(_anchorMax);
    rect.SetPivot(_pivot);
    rect.SetSizeDelta(_size);
    rect.SetAnchoredPosition(_position);
    return object;
}

Engine::GameObject& FightWidgetKit::Fill(Engine::GameObject& _parent, std::string _name, float _inset) {
    // With anchors at the parent's corners, the size is a difference from the parent's size: an
    // inset of 5 gives -10 on each axis, 5 off each side.
    return Rect(_parent, std::move(_name), {0, 0}, {1, 1}, {-2.0f * _inset, -2.0f * _inset});
}

Engine::UIImage& FightWidgetKit::Image(Engine::GameObject& _object, Engine::Color _color) {
    auto& image = _object.AddComponent<Engine::UIImage>();
    image.color = _color;
    image.raycastTarget = false;
    return image;
}

Engine::CanvasGroup& FightWidgetKit::SelectedFeedback(Engine::GameObject& _parent) {
    // A negative inset grows the child: -2 gives a size difference of +4, so it reaches 2 units
    // past each edge.
    Engine::GameObject& selected = Fill(_parent, "SelectedFeedback", -2.0f);
    Image(selected, {1.0f, 1.0f, 1.0f, 0.25f});
    auto& group = selected.AddComponent<Engine::CanvasGroup>();
    group.alpha = 0.0f;
    return group;
}

Engine::UIText& FightWidgetKit::Text(Engine::GameObject& _object, std::string_view _text, float _size, Engine::Color _color,
                                     Engine::TextAlignment _alignment) {
    auto& text = _object.AddComponent<Engine::UIText>();
    text.SetText(_text);
    text.EditSettings().size = _size;
    text.EditSettings().alignment = _alignment;
    text.color = _color;
    text.raycastTarget = false;
    return text;
}

Engine::RectTransform& FightWidgetKit::RectOf(Engine::GameObject& _object) {
    // A cast to a reference throws std::bad_cast when the object has a plain transform, so pass
    // only objects built as rectangles.
    return dynamic_cast<Engine::RectTransform&>(_object.transform());
}

void CanvasFade::Start(const Engine::CanvasGroup* _group, float _to, float _duration) {
    // Without a group the fade starts at its target, as there is no current alpha to read.
    from = _group != nullptr ? _group->alpha : _to;
    to = _to;
    duration = _duration;
    elapsed = 0.0f;
    running = true;
}

void CanvasFade::Step(Engine::CanvasGroup* _group, float _dt) {
    if (!running) return;
    elapsed += _dt;
    // From 0.2 to 1 over 0.5 s, a step reaching 0.25 s gives t = 0.5 and alpha 0.6. A zero
    // duration goes straight to the target on the first step. The clock also runs without a group,
    // so the fade still ends.
    const float t = duration > 0.0f ? std::min(elapsed / duration, 1.0f) : 1.0f;
    if (_group != nullptr) _group->alpha = from + (to - from) * t;
    if (t >= 1.0f) running = false;
}

}  // namespace Velmora::Fight
