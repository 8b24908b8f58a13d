/*
 * Routes pointer events by platform: away from mobile and console, entering shows the groups and
 * leaving hides them, while on those two only a click can show them. That click also arms the
 * shared overlay, whose own click comes back through ForceHide. Each path walks the main group and
 * then the others, skipping handles that resolve to nothing.
 */
#include "1_foundation/ui/DisplayOnHover.h"

#include "1_foundation/ui/ClickThroughOverlay.h"

#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/tools/PlatformOverride.h"

namespace Velmora::UI {

namespace {
bool TouchOrPad() {
    return Tools::PlatformOverride::IsMobile() || Tools::PlatformOverride::IsConsole();
}
}  // namespace

// overlayClick is left out, so a copy has no overlay handler until it is clicked itself.
DisplayOnHover::DisplayOnHover(const DisplayOnHover& other)
    : ComponentOf(other),
      itemToDisplay(other.itemToDisplay),
      otherItemsToDisplay(other.otherItemsToDisplay),
      itemsToHide(other.itemsToHide),
      delay(other.delay),
      hideOnStart(other.hideOnStart),
      deactivateForMobile(other.deactivateForMobile),
      onClickForMobile(other.onClickForMobile) {}

void DisplayOnHover::Read(Engine::FieldReader& fields) {
    Component::Read(fields);
    fields.Read("delay", delay);
    fields.Read("hideOnStart", hideOnStart);
    fields.Read("deactivateForMobile", deactivateForMobile);
    fields.Read("onClickForMobile", onClickForMobile);
}

template <typename F>
void DisplayOnHover::EachShown(F f) {
    if (UIGroupManager* group = itemToDisplay.Get()) f(*group);
    for (const auto& handle : otherItemsToDisplay) {
        if (UIGroupManager* group = handle.Get()) f(*group);
    }
}

void DisplayOnHover::Start() {
    if (hideOnStart) EachShown([](UIGroupManager& g) { g.InstantHide(false, false); });
    // Comes after the hide, so groups start hidden even where the component switches itself off.
    if (deactivateForMobile && TouchOrPad()) SetEnabled(false);
}

void DisplayOnHover::OnPointerEnter(Engine::PointerEventData&) {
    if (TouchOrPad()) return;
    EachShown([this](UIGroupManager& g) { g.Show(delay); });
}

void DisplayOnHover::OnPointerExit(Engine::PointerEventData&) {
    if (TouchOrPad()) return;
    EachShown([](UIGroupManager& g) { g.Hide(0.0f); });
}

void DisplayOnHover::OnPointerClick(Engine::PointerEventData&) {
    if (!TouchOrPad() || !onClickForMobile) return;
    EachShown([this](UIGroupManager& g) { g.Show(delay); });
    if (ClickThroughOverlay* overlay = ClickThroughOverlay::Shared()) {
        overlay->SetActive(true);
        // The overlay is shared: dropping earlier handlers leaves its click closing just the
        // groups of the element clicked last.
        overlay->OnClick.Clear();
        overlayClick = overlay->OnClick.Subscribe([this] { ForceHide(); });
    }
    for (const auto& handle : itemsToHide) {
        if (UIGroupManager* group = handle.Get()) group->Hide(0.0f);
    }
}

void DisplayOnHover::ForceShow(bool instant) {
    EachShown([instant](UIGroupManager& g) {
        if (instant)
            g.InstantShow();
        else
            g.Show(-1.0f);
    });
}

void DisplayOnHover::ForceHide() {
    // Also reached from the overlay's own click, which thereby switches the overlay off again.
    if (ClickThroughOverlay* overlay = ClickThroughOverlay::Shared()) overlay->SetActive(false);
    EachShown([](UIGroupManager& g) { g.Hide(0.0f); });
}

}  // namespace Velmora::UI
