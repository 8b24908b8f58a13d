// The system view's operations around the forge screen of a point of interest. The forge and the
// shop share the one "shop shown" flag: opening either sets it, closing either clears it.

#include "6_screens/exploration/view/SystemViewController.h"

#include "6_screens/infopanels/OmniForgeView.h"

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/ui/UIGroupManager.h"
#include "2_rules/navigation/NavigationContext.h"
#include "2_rules/navigation/NavigationSystem.h"
#include "2_rules/navigation/POI.h"

#include <memory>

namespace Velmora::Exploration {

namespace {

Navigation::POI* ForgePoiHere() {
    return Navigation::NavigationContext::HasContext() ? Navigation::NavigationContext::Get().CurrentPOI()
                                                       : nullptr;
}

// The point's forge, shared with the point that owns it; none when the point has no forge.
std::shared_ptr<OmniForge> SharedForgeOf(Navigation::POI& _poi) {
    OmniForge* forge = _poi.Forge();
    const Navigation::NavigationSystem* system = _poi.ParentSystem();
    if (forge == nullptr || system == nullptr) return nullptr;
    for (const std::shared_ptr<Navigation::POI>& poi : system->PointsOfInterest())
        if (poi.get() == &_poi) return std::shared_ptr<OmniForge>(poi, forge);
    return nullptr;
}

}  // namespace

void SystemViewController::OpenForgeUIFromButton() {
    InfoPanels::OmniForgeView* screen = omniForgeView.Get();
    Navigation::POI* poi = ForgePoiHere();
    if (screen == nullptr || poi == nullptr) return;
    std::shared_ptr<OmniForge> forge = SharedForgeOf(*poi);
    if (forge == nullptr) return;
    screen->AttachTo(std::move(forge), false);
    forgeCloseRequested = screen->OnCloseRequested.Subscribe([this] { CloseForgeUIFromButton(); });
    screen->InitList();
    screen->Show();
    ToggleShopStatus();
}

void SystemViewController::CloseForgeUIFromButton() {
    InfoPanels::OmniForgeView* screen = omniForgeView.Get();
    if (screen == nullptr || !screen->IsShown()) return;
    forgeCloseRequested.Reset();
    screen->Hide();
    ToggleShopStatus();
}

void SystemViewController::CloseForgeUI() {
    const bool wasShown = shopIsShown;
    forgeCloseRequested.Reset();
    if (InfoPanels::OmniForgeView* screen = omniForgeView.Get()) screen->Hide();
    shopIsShown = false;
    if (wasShown) SetAllowHoverOnHero(true);
    RefreshSystemView();
}

void SystemViewController::OpenForgeFromInput() {
    if (shopIsShown || upgradeIsShown || !userCanAct || selectingDropable || navigationPoiButtonsDisplayed)
        return;
    const Navigation::POI* poi = ForgePoiHere();
    if (poi == nullptr || !poi->HasForge()) return;
    const UI::UIGroupManager* actions = poiActionbuttons.Get();
    if (actions != nullptr && actions->IsHiddenOrHidding()) return;
    OpenForgeUIFromButton();
}

}  // namespace Velmora::Exploration
