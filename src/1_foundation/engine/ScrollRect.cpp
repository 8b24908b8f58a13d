/*
 * Moves a content rectangle inside a viewport. Dragging, the wheel and the normalised setters all
 * end in SetContentPosition, which holds disabled axes still, clamps and raises onValueChanged.
 * Bounds supplies the geometry for this, measuring both rectangles in the viewport's space, and
 * returns false when either is missing, in which case nothing is clamped or reported.
 */
#include "1_foundation/engine/ScrollRect.h"

#include "1_foundation/engine/Canvas.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/PointerEventData.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/RectTransformUtility.h"

#include <algorithm>

namespace Velmora::Engine {

// Copies the settings only: listeners of onValueChanged and a drag in progress stay with the
// original.
ScrollRect::ScrollRect(const ScrollRect& other)
    : ComponentOf(other),
      content(other.content),
      viewport(other.viewport),
      horizontal(other.horizontal),
      vertical(other.vertical),
      scrollSensitivity(other.scrollSensitivity) {}

RectTransform* ScrollRect::Content() const {
    GameObject* object = content.Get();
    // The cast gives null for an object whose transform is not a RectTransform, and callers treat
    // that like no content.
    return object != nullptr ? dynamic_cast<RectTransform*>(&object->transform()) : nullptr;
}

RectTransform* ScrollRect::Viewport() const {
    GameObject* object = viewport.Get();
    if (object == nullptr) object = &gameObject();
    return dynamic_cast<RectTransform*>(&object->transform());
}

bool ScrollRect::Bounds(Rect& view, Rect& contentRect) const {
    RectTransform* c = Content();
    RectTransform* v = Viewport();
    if (c == nullptr || v == nullptr) return false;
    view = v->GetRect();
    const Rect r = c->GetRect();
    const Vector3 at = v->InverseTransformPoint(c->Position());
    // The content's rectangle is relative to its own position, so the position seen from the
    // viewport is added. Scale and rotation are not applied to the size.
    contentRect = {at.x + r.x, at.y + r.y, r.width, r.height};
    return true;
}

Vector2 ScrollRect::NormalizedPosition() const {
    Rect view;
    Rect c;
    if (!Bounds(view, c)) return {};
    const float spareX = c.width - view.width;
    const float spareY = c.height - view.height;
    const float x = spareX > 0.0f ? (view.XMin() - c.XMin()) / spareX : 0.0f;
    // With a view from 0 to 100 and content from -50 to 250, the spare height is 200 and the
    // result is 50 / 200 = 0.25. Content without spare height counts as being at the top, 1,
    // matching where the clamp puts it.
    const float y = spareY > 0.0f ? (view.YMin() - c.YMin()) / spareY : 1.0f;
    return {std::clamp(x, 0.0f, 1.0f), std::clamp(y, 0.0f, 1.0f)};
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    Rect view;
    Rect c;
    RectTransform* rect = Content();
    if (!Bounds(view, c) || rect == nullptr) return;
    // The inverse of NormalizedPosition: where the content's lower left corner has to lie. The
    // difference from where it lies now is then added to the anchored position.
    const Vector2 wantedMin{
        view.XMin() - std::clamp(position.x, 0.0f, 1.0f) * std::max(0.0f, c.width - view.width),
        view.YMin() - std::clamp(position.y, 0.0f, 1.0f) * std::max(0.0f, c.height - view.height)};
    const Vector2 anchored = rect->AnchoredPosition();
    SetContentPosition({anchored.x + wantedMin.x - c.XMin(), anchored.y + wantedMin.y - c.YMin()});
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    SetNormalizedPosition({NormalizedPosition().x, value});
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    SetNormalizedPosition({value, NormalizedPosition().y});
}

void ScrollRect::SetContentPosition(Vector2 position) {
    RectTransform* rect = Content();
    if (rect == nullptr) return;
    const Vector2 before = rect->AnchoredPosition();
    if (!horizontal) position.x = before.x;
    if (!vertical) position.y = before.y;
    // Moved first and measured afterwards, so the correction below works on the rectangle's real
    // place.
    rect->SetAnchoredPosition(position);
    Rect view;
    Rect c;
    if (Bounds(view, c)) {
        Vector2 offset;
        if (c.width <= view.width) {
            // Content that is narrower sits at the left edge. Wider content is pushed back only
            // when a gap opens: a view from 0 to 100 with content from 20 to 320 gives an offset
            // of -20.
            offset.x = view.XMin() - c.XMin();
        } else if (c.XMin() > view.XMin()) {
            offset.x = view.XMin() - c.XMin();
        } else if (c.XMax() < view.XMax()) {
            offset.x = view.XMax() - c.XMax();
        }
        if (c.height <= view.height) {
            // Short content is aligned to the top edge, as y grows upwards.
            offset.y = view.YMax() - c.YMax();
        } else if (c.YMax() < view.YMax()) {
            offset.y = view.YMax() - c.YMax();
        } else if (c.YMin() > view.YMin()) {
            offset.y = view.YMin() - c.YMin();
        }
        // The clamp must not move an axis that is switched off, even if the content leaves a gap
        // there.
        if (!horizontal) offset.x = 0.0f;
        if (!vertical) offset.y = 0.0f;
        rect->SetAnchoredPosition(rect->AnchoredPosition() + offset);
    }
    // Compared with the position before the move, so a drag against the edge that is clamped back
    // raises nothing.
    if (rect->AnchoredPosition() != before) onValueChanged.Raise(NormalizedPosition());
}

bool ScrollRect::PointerInViewport(const PointerEventData& eventData, Vector2& local) const {
    RectTransform* v = Viewport();
    if (v == nullptr) return false;
    Canvas* canvas = nullptr;
    // The nearest canvas, from this object upwards, decides the camera; without a canvas the
    // camera is null.
    for (GameObject* at = &gameObject(); at != nullptr && canvas == nullptr; at = at->Parent())
        canvas = at->GetComponent<Canvas>();
    const Camera* camera = canvas != nullptr ? canvas->EventCamera() : nullptr;
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(*v, eventData.position, camera, local);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    (void)eventData;
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !IsActiveAndEnabled()) return;
    RectTransform* rect = Content();
    if (rect == nullptr || !PointerInViewport(eventData, pointerStartLocal_)) return;
    // Each drag step is worked out from this start and not from the previous step, so the content
    // returns under the pointer after being held at an edge.
    contentStartPosition_ = rect->AnchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || eventData.button != PointerEventData::InputButton::Left) return;
    Vector2 local;
    if (!PointerInViewport(eventData, local)) return;
    SetContentPosition(contentStartPosition_ + (local - pointerStartLocal_));
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    RectTransform* rect = Content();
    if (rect == nullptr || !IsActiveAndEnabled()) return;
    Vector2 delta = eventData.scrollDelta;
    // The wheel's up scrolls towards the top of the content, which moves the content down.
    delta.y = -delta.y;
    // A view that scrolls on one axis also takes the wheel's movement on the other axis when that
    // is the larger.
    if (vertical && !horizontal && std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
    if (horizontal && !vertical && std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
    // One wheel step up at a sensitivity of 20 changes y by -20.
    SetContentPosition(rect->AnchoredPosition() + delta * scrollSensitivity);
    eventData.Use();
}

void ScrollRect::Read(FieldReader& fields) {
    fields.Read("horizontal", horizontal);
    fields.Read("vertical", vertical);
    fields.Read("scrollSensitivity", scrollSensitivity);
}

}  // namespace Velmora::Engine
