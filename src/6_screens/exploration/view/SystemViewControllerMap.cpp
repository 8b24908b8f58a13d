// The system view's map and refuel panel: opening and closing the holographic system map,
// choosing a destination on it, and the sun's refuel panel.
#include "6_screens/exploration/view/SystemViewController.h"

#include "6_screens/exploration/view/ISystemViewHost.h"
#include "6_screens/exploration/view/RefuellingPanel.h"
#include "6_screens/exploration/view/SystemViewFsmListener.h"
#include "6_screens/exploration/view/SystemViz.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/NavigationAlertLevel.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/UIGroupManager.h"
#include "2_rules/navigation/NavigationContext.h"
#include "2_rules/navigation/NavigationSystem.h"
#include "2_rules/navigation/POI.h"
#include "2_rules/player/PlayerState.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/gamestate/RunState.h"

#include <string>

namespace Velmora::Exploration {

namespace {

using Tools::Internationalization::i18n;

Navigation::POI* CurrentMapPoi() {
    return Navigation::NavigationContext::HasContext() ? Navigation::NavigationContext::Get().CurrentPOI()
                                                       : nullptr;
}

}  // namespace

// With no map this returns before subscribing, which leaves mapPoiClicked inactive;
// SetupMapAndRefuelFromPoi reads that as a sign to try again. A missing player still initialises
// the map, with a null system.
void SystemViewController::InitSystemMap() {
    SystemViz* map = systemNavigationViz.Get();
    if (map == nullptr) return;
    const PlayerStatus::PlayerState* player = GameState::PlayerState();
    map->Init(player != nullptr ? player->CurrentSystem() : nullptr);
    mapPoiClicked.Reset();
    mapPoiClicked =
        map->OnPoiClicked.Subscribe([this](Navigation::POI* _poi) { OnSystemNavigationPoiClickedCb(_poi); });
    // Assigned rather than subscribed, so running this again replaces the handler instead of
    // adding a second one.
    map->onCloseRequested = [this] { CancelPOINavigationClickedCb(); };
}

void SystemViewController::SetupMapAndRefuelFromPoi(Navigation::POI* _poi) {
    // The hub may hand the map over after the flow's start state ran.
    if (SystemViz* map = systemNavigationViz.Get(); map != nullptr && !mapPoiClicked.Active())
        InitSystemMap();
    // The panel receives the point even when it is null. The map's points are refreshed after the
    // late initialisation above, so a map that has just arrived is already set up.
    if (RefuellingPanel* panel = RefuelPanel.Get()) panel->Init(_poi);
    if (SystemViz* map = systemNavigationViz.Get()) map->RefreshPois();
}

void SystemViewController::LockRefuelDuringEvent() {
    if (RefuellingPanel* panel = RefuelPanel.Get()) panel->RefreshState(true);
}

// Tests the condition itself instead of relying on the button being hidden, since other callers
// can reach it too. The setter's refresh then opens the map.
void SystemViewController::ShowSystemNavigation() {
    if (!CanNavigateBetweenPOI()) return;
    SetNavigationPoiButtonsDisplayed(true);
    localNavigationCloseWithExitButton = false;
}

void SystemViewController::CancelPOINavigationClickedCb() {
    SetNavigationPoiButtonsDisplayed(false);
    localNavigationCloseWithExitButton = true;
}

// The map is closed before the flow is asked to move, so the flow finds
// navigationPoiButtonsDisplayed already false. With no flow, the click only closes the map.
void SystemViewController::OnSystemNavigationPoiClickedCb(Navigation::POI* _poi) {
    SetNavigationPoiButtonsDisplayed(false);
    if (SystemViewFsmListener* flow = explorationControllerBehaviour.Get())
        flow->TryMoveBetweenPOI(_poi, true);
}

void SystemViewController::RefreshRefuelPanelState() {
    RefuellingPanel* panel = RefuelPanel.Get();
    if (panel == nullptr) return;
    const Navigation::POI* poi = CurrentMapPoi();
    // The null test has to stay ahead of the calls on poi, as && stops at the first false. A point
    // that can generate fuel still gets no panel while it is Hostile.
    const bool shown = userCanAct && !UIHidden() && !navigationPoiButtonsDisplayed && poi != nullptr &&
                       !selectingDropable && poi->CanGenerateFuel() && !upgradeIsShown && !shopIsShown &&
                       poi->AlertLevel() != Navigation::NavigationAlertLevel::Hostile;
    if (shown) {
        // The state is set before Show, so the panel appears with its current content.
        panel->RefreshState(false);
        panel->Show();
    } else {
        panel->Hide();
    }
}

// Handles both directions: with the flag set it fills and shows the map, otherwise it closes a map
// that is still up. Without a map, neither the overlay nor the lighting is touched.
void SystemViewController::RefreshPOINavigationButtonsState() {
    SystemViz* map = systemNavigationViz.Get();
    if (map == nullptr) return;
    UI::UIGroupManager* overlay = poiNavigationButtonsHolder.Get();
    ISystemViewHost* host = SystemViewHost::Get();
    if (navigationPoiButtonsDisplayed) {
        SetAllowHoverOnHero(false);
        // Refreshed ahead of Show, so the map opens with its points up to date.
        map->RefreshPois();
        if (host != nullptr) host->DarkenCommandCenter();
        // Every refresh while the map is open replays its appearance.
        map->Show();
        if (Engine::UIText* text = sectorName.Get()) {
            const RunState* run = GameState::CurrentRunState();
            const Configuration* configuration = GameConfig::Configuration();
            // Either number falls back to "?" when its source is missing. In sector 2 of a
            // configured 5 the label receives "2" and "5"; with no run it receives "?" and "5".
            // The arguments alternate name and value.
            const std::string index = run != nullptr ? std::to_string(run->SectorNumber()) : "?";
            const std::string max = configuration != nullptr
                                        ? std::to_string(configuration->MaxSectorNumberForAllPlayMode())
                                        : "?";
            text->SetText(i18n::t("velx.exploration.nextSectorOverlay.label",
                                  {"SECTOR_INDEX", index, "SECTOR_MAX", max}));
        }
        if (Engine::UIText* text = systemName.Get()) {
            const PlayerStatus::PlayerState* player = GameState::PlayerState();
            const Navigation::NavigationSystem* system =
                player != nullptr ? player->CurrentSystem() : nullptr;
            // Without a player or a current system, the title is still written, with "unknown" as
            // the name.
            const std::string name = system != nullptr ? system->VisibleName() : "unknown";
            text->SetText(i18n::t("velx.navigation.systemHover.title", {"NAME", name}));
        }
        if (overlay != nullptr) overlay->Show(-1.0f);
        return;
    }
    // The overlay's state tells a real closing from a refresh with the map already closed. The
    // first refresh after the flag drops finds it visible and goes on; the next finds it hiding
    // and stops here, so the closing is not repeated.
    if (overlay == nullptr || overlay->IsHiddenOrHidding()) return;
    overlay->Hide(0.0f);
    // An event in progress keeps the command centre dark after the map closes; EndEventDialog
    // lightens it later.
    if (!EventInProgress && host != nullptr) host->LightenCommandCenter();
    const bool restoreHover = localNavigationCloseWithExitButton;
    map->Hide([this, restoreHover] {
        // Looked up again because the hide may finish later, when the map pointer captured at the
        // start could be stale.
        if (SystemViz* shown = systemNavigationViz.Get()) shown->RefreshPois();
        if (restoreHover) SetAllowHoverOnHero(true);
    });
}

}  // namespace Velmora::Exploration
