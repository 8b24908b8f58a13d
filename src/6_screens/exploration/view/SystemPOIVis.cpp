/*
 * Fills the card of one point of interest and keeps its colours and warning panels in step with
 * the alert level of the point's system. InitFromPoi swaps the subscription, hides the card,
 * writes its parts, shows it again and then calls OnAlertChangedCb for the first colours. Later
 * changes reach the same callback through the subscription, which captures `this` and so is
 * dropped on each new point and on destruction.
 */
#include "6_screens/exploration/view/SystemPOIVis.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Graphic.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/UIGroupManager.h"
#include "2_rules/navigation/NavigationSystem.h"
#include "2_rules/navigation/NavigationThreatLevelExtensions.h"
#include "2_rules/navigation/POI.h"
#include "2_rules/navigation/POICategoryExtensions.h"

#include <string>

namespace Velmora::Exploration {

namespace {

using Tools::Internationalization::i18n;

// Read from the configuration at each call, with a fixed fallback so that the card also works
// before a configuration exists.
float FadeIn() {
    const Configuration* configuration = GameConfig::Configuration();
    return configuration != nullptr ? configuration->TimingsConfiguration().FadeInDefault() : 0.15f;
}

float FadeOut() {
    const Configuration* configuration = GameConfig::Configuration();
    return configuration != nullptr ? configuration->TimingsConfiguration().FadeOutDefault() : 0.25f;
}

void SetShown(const Engine::ObjectHandle<Engine::Graphic>& _graphic, bool _shown) {
    if (Engine::Graphic* graphic = _graphic.Get()) graphic->gameObject().SetActive(_shown);
}

void ShowPanel(const Engine::ObjectHandle<UI::UIGroupManager>& _panel, bool _shown) {
    UI::UIGroupManager* panel = _panel.Get();
    if (panel == nullptr) return;
    if (_shown) {
        panel->Show(0.0f, FadeIn());
    } else {
        panel->Hide(0.0f, FadeOut());
    }
}

}  // namespace

// Only the handles to the parts are listed. The subscription's callback is bound to the source's
// `this`, so a copy has to get its own through InitFromPoi.
SystemPOIVis::SystemPOIVis(const SystemPOIVis& _other)
    : ComponentOf(_other),
      uiGroupManager(_other.uiGroupManager),
      poiNameText(_other.poiNameText),
      poiImperialNameText(_other.poiImperialNameText),
      poiTypeText(_other.poiTypeText),
      anomalyPresence(_other.anomalyPresence),
      stationPresence(_other.stationPresence),
      suspiciousPanel(_other.suspiciousPanel),
      hostilePanel(_other.hostilePanel) {}

void SystemPOIVis::InitFromPoi(Navigation::POI* _poi) {
    // Comes first so that the old system cannot recolour the card, even when the new point is null
    // or has no parent system.
    alertChanged.Reset();
    linkedPoi = _poi != nullptr ? _poi->weak_from_this() : std::weak_ptr<Navigation::POI>();
    Navigation::NavigationSystem* system = _poi != nullptr ? _poi->ParentSystem() : nullptr;
    if (system != nullptr)
        alertChanged = system->OnAlertChanged.Subscribe(
            [this](Navigation::NavigationSystem* _system) { OnAlertChangedCb(_system); });

    // Hides the old card at once, so its texts do not change in view. With a null point the card
    // simply stays hidden.
    if (UI::UIGroupManager* card = uiGroupManager.Get()) card->InstantHide(false, false);
    if (_poi == nullptr) return;
    if (Engine::UIText* name = poiNameText.Get()) name->SetText(_poi->VisibleName());
    if (Engine::UIText* type = poiTypeText.Get())
        type->SetText(Navigation::POICategoryExtensions::GeneratePOItypeDescription(_poi->Category(), *_poi));
    // The flag is enough for the mark; GetShop, which generates a pending shop, is not called
    // here.
    SetShown(stationPresence, _poi->HasShopFlag());
    SetShown(anomalyPresence, _poi->HasExpedition());

    if (Engine::UIText* imperial = poiImperialNameText.Get()) {
        const std::optional<std::string> imperialName = _poi->ImperialName();
        // An absent name and an empty one are treated alike: the text is hidden, so the label
        // never stands without a name after it.
        const bool shown = imperialName.has_value() && !imperialName->empty();
        imperial->gameObject().SetActive(shown);
        if (shown) imperial->SetText(i18n::t("velx.imperialname.label") + " " + *imperialName);
    }

    if (UI::UIGroupManager* card = uiGroupManager.Get()) card->Show(0.0f, FadeIn());
    // The subscription only tells of later changes, so the present level is applied by hand.
    OnAlertChangedCb(system);
}

void SystemPOIVis::OnAlertChangedCb(Navigation::NavigationSystem* _system) {
    // Without a system, the colours and both warning panels stay as they are.
    if (_system == nullptr) return;
    const Navigation::NavigationAlertLevel level = _system->AlertLevel();
    if (Engine::UIText* type = poiTypeText.Get())
        type->color = Navigation::NavigationThreatLevelExtensions::GetColor(level);
    // Takes the first image found under this object as the card's ground, so the order of the
    // hierarchy matters: another image placed ahead of it would get the tint instead.
    if (Engine::UIImage* ground = gameObject().GetComponentInChildren<Engine::UIImage>(true))
        ground->color = Navigation::NavigationThreatLevelExtensions::GetDarkColorWithAlpha(level, 0.5f);
    // The level is a single value, so at most one panel is shown; any level other than these two
    // hides both.
    ShowPanel(suspiciousPanel, level == Navigation::NavigationAlertLevel::Suspicious);
    ShowPanel(hostilePanel, level == Navigation::NavigationAlertLevel::Hostile);
}

void SystemPOIVis::OnDestroy() {
    alertChanged.Reset();
}

}  // namespace Velmora::Exploration
