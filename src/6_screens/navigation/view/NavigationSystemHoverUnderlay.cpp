/*
 * Routes clicks and long presses landing on the layer behind the hover panel to the star map. Each
 * pointer position is resolved to a system view through the graph view given to SetGraphViz;
 * without a graph nothing is found and a click simply raises onClick. A long press runs in order:
 * ValidateLongPressStart remembers the system, the start call sets the cursor text, then either
 * End navigates to the remembered system or Cancel forgets it.
 */
#include "6_screens/navigation/view/NavigationSystemHoverUnderlay.h"

#include "6_screens/navigation/view/NavigationControllerBehaviour.h"
#include "6_screens/navigation/view/NavigationGraphViz.h"
#include "6_screens/navigation/view/NavigationSystemViz.h"

#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/MouseFeedback.h"
#include "2_rules/navigation/NavigationSystem.h"

namespace Velmora::Navigation {

namespace {

constexpr int PRIMARY_BUTTON = 0;

}  // namespace

NavigationSystemHoverUnderlay::NavigationSystemHoverUnderlay(const NavigationSystemHoverUnderlay& _other)
    : ComponentOf(_other) {}

void NavigationSystemHoverUnderlay::SetGraphViz(NavigationGraphViz* _graphViz) {
    graphViz = _graphViz;
}

NavigationSystemViz* NavigationSystemHoverUnderlay::GetSystemVizUnderPointer(Engine::Vector2 _screen) const {
    const NavigationGraphViz* graph = graphViz.Get();
    return graph != nullptr ? graph->GetSystemVizAtScreenPoint(_screen) : nullptr;
}

void NavigationSystemHoverUnderlay::OnPointerClick(Engine::Vector2 _screen, int _button) {
    if (NavigationSystemViz* system = GetSystemVizUnderPointer(_screen)) {
        system->OnPointerClick(_button);
        return;
    }
    onClick.Raise();
}

bool NavigationSystemHoverUnderlay::ValidateLongPressStart(Engine::Vector2 _screen, int _button) {
    if (_button != PRIMARY_BUTTON) return false;
    NavigationSystemViz* system = GetSystemVizUnderPointer(_screen);
    if (system == nullptr || system->SystemModel() == nullptr) return false;
    // A system that isn't hovered can't take the press unless it is of type Exit, which may be
    // pressed directly.
    if (!system->Hovered() && system->SystemModel()->Type() != SystemType::Exit) return false;
    NavigationControllerBehaviour* controller = NavigationControllerBehaviour::Instance();
    if (controller == nullptr || controller->CurrentStateStr() != "Idle") return false;
    // End uses this stored system and takes no pointer position, so the target stays the one under
    // the start of the press.
    longPressStartSystem = system;
    return NavigationControllerBehaviour::CanNavigateToSystem(*system->SystemModel());
}

void NavigationSystemHoverUnderlay::OnPointerLongPressStart() {
    if (UI::MouseFeedback* cursor = UI::MouseFeedback::Instance()) {
        cursor->SetLongPressActionText(
            Tools::Internationalization::i18n::t("velx.navigation.navigateToSystem.action"));
    }
}

void NavigationSystemHoverUnderlay::OnPointerLongPressCancel() {
    longPressStartSystem = nullptr;
}

void NavigationSystemHoverUnderlay::OnPointerLongPressEnd() {
    NavigationSystemViz* system = longPressStartSystem.Get();
    // Null when no press was validated or when Cancel has cleared it; no navigation is tried then.
    if (system == nullptr) return;
    if (NavigationControllerBehaviour* controller = NavigationControllerBehaviour::Instance()) {
        controller->TryNavigateToSystem(system);
    }
    longPressStartSystem = nullptr;
}

NavigationSystemViz* NavigationSystemHoverUnderlay::LongPressStartSystem() const {
    return longPressStartSystem.Get();
}

}  // namespace Velmora::Navigation
