#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/EventSystemHandlers.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Rect.h"
#include "1_foundation/engine/Vector2.h"

namespace Velmora::Engine {

class RectTransform;

// A scroll view: the `content` rectangle moves inside the `viewport` (this object when none) by
// dragging and by the mouse wheel, on the axes allowed, and is kept clamped so it always covers
// the viewport (content smaller than the viewport stays at its top-left). The normalised position
// is 0..1 on each axis (0 = left or bottom). The content should be a child of the viewport, neither
// scaled nor rotated; a RectMask2D on the viewport hides what lies outside.
class ScrollRect : public ComponentOf<ScrollRect>,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    ScrollRect() = default;
    ScrollRect(const ScrollRect& other);

    ObjectHandle<GameObject> content;
    ObjectHandle<GameObject> viewport;
    bool horizontal = true;
    bool vertical = true;
    // Viewport units moved per wheel step.
    float scrollSensitivity = 20.0f;
    Event<Vector2> onValueChanged;

    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value);
    bool Dragging() const { return dragging_; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

    void Read(FieldReader& fields) override;

private:
    RectTransform* Content() const;
    RectTransform* Viewport() const;
    // The content's and the viewport's rectangles in the viewport's space.
    bool Bounds(Rect& view, Rect& contentRect) const;
    // Moves the content's anchored position to `position`, clamped, and reports a change.
    void SetContentPosition(Vector2 position);
    bool PointerInViewport(const PointerEventData& eventData, Vector2& local) const;

    Vector2 pointerStartLocal_;
    Vector2 contentStartPosition_;
    bool dragging_ = false;
};

}  // namespace Velmora::Engine
