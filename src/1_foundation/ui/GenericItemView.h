/*
 * Holds one item of any type behind a type-erased pointer and passes itself along with each event,
 * so one listener can serve many views. Derived classes supply the drawing in Refresh, which
 * AttachTo calls.
 */
#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/EventSystemHandlers.h"

#include <memory>

namespace Velmora::UI {

// A light view of one item that reports the pointer's enter, exit and click.
class GenericItemView : public Engine::Component,
                        public Engine::IPointerEnterHandler,
                        public Engine::IPointerExitHandler,
                        public Engine::IPointerClickHandler {
public:
    GenericItemView() = default;
    // The copy gets neither the item nor the listeners; it stays empty until its own AttachTo.
    GenericItemView(const GenericItemView& other) : Component(other) {}

    Engine::Event<GenericItemView&> OnPointerClicked;
    Engine::Event<GenericItemView&> OnPointerEntered;
    Engine::Event<GenericItemView&> OnPointerExited;
    Engine::Event<GenericItemView&> OnItemAdded;

    const std::shared_ptr<const void>& Item() const { return item; }

    // Stores the item, reports it added, then redraws.
    virtual void AttachTo(std::shared_ptr<const void> _item) {
        // Stored before the event so that listeners already read the new item, and drawn last so
        // that the redraw includes what they changed.
        item = std::move(_item);
        OnItemAdded.Raise(*this);
        Refresh();
    }
    virtual void Refresh() = 0;

    void OnPointerEnter(Engine::PointerEventData&) override { OnPointerEntered.Raise(*this); }
    void OnPointerExit(Engine::PointerEventData&) override { OnPointerExited.Raise(*this); }
    void OnPointerClick(Engine::PointerEventData&) override { OnPointerClicked.Raise(*this); }

private:
    std::shared_ptr<const void> item;
};

}  // namespace Velmora::UI
