/*
 * Declares one small interface per UI event, each with a single pure virtual callback that
 * receives the event's data by reference. A component opts in by inheriting the matching
 * interface; ExecuteEvents finds it with dynamic_cast, so nothing has to be registered. The
 * handlers of one send share the data object, so a change made by one is seen by the next.
 */
#pragma once

namespace Velmora::Engine {

// Forward declarations are enough because the callbacks take references; a handler that reads the
// data needs the full definition.
class BaseEventData;
class PointerEventData;
class AxisEventData;

// The contracts a component implements to answer UI events. The event system finds the first
// object, from the one under the pointer up its parents, with a component implementing the
// contract it sends (ExecuteEvents), and calls it on every such component of that object.
class IEventSystemHandler {
public:
    virtual ~IEventSystemHandler() = default;
};

// Virtual inheritance, here and below, gives a component that implements several contracts one
// shared IEventSystemHandler base instead of a separate, ambiguous one for each.
class IPointerEnterHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
class IPointerExitHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};
class IPointerDownHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class IPointerUpHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
class IPointerClickHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
class IInitializePotentialDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};
class IBeginDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
class IDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDrag(PointerEventData& eventData) = 0;
};
class IEndDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};
class IDropHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDrop(PointerEventData& eventData) = 0;
};
class IScrollHandler : public virtual IEventSystemHandler {
public:
    virtual void OnScroll(PointerEventData& eventData) = 0;
};
class IUpdateSelectedHandler : public virtual IEventSystemHandler {
public:
    virtual void OnUpdateSelected(BaseEventData& eventData) = 0;
};
// EventSystem sends this to the selected object itself, not up its parents, once the selection
// already reads as the new object.
class ISelectHandler : public virtual IEventSystemHandler {
public:
    virtual void OnSelect(BaseEventData& eventData) = 0;
};
// Sent before the selection changes, so the event system still reports the object being left.
class IDeselectHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDeselect(BaseEventData& eventData) = 0;
};
class IMoveHandler : public virtual IEventSystemHandler {
public:
    virtual void OnMove(AxisEventData& eventData) = 0;
};
class ISubmitHandler : public virtual IEventSystemHandler {
public:
    virtual void OnSubmit(BaseEventData& eventData) = 0;
};
class ICancelHandler : public virtual IEventSystemHandler {
public:
    virtual void OnCancel(BaseEventData& eventData) = 0;
};

}  // namespace Velmora::Engine
