/*
 * Builds a panel with two exclusive pages under one container and switches between them. Show and
 * Hide both call Build first, which creates the children once, so the panel works before or after
 * Awake. Show picks the page, works out which alert text applies and opens the container; ShowNext
 * and ShowPrev just compute a page and hand it to Show. Opening takes a lock on the star map
 * through StarMapHost, and Hide or OnDestroy gives it back.
 */
#include "6_screens/navigation/view/CaptionAndAlertInfo.h"

#include "6_screens/navigation/view/StarMapHost.h"
#include "6_screens/navigation/view/StarMapStyle.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/TextRenderer.h"
#include "1_foundation/tools/i18n.h"
#include "2_rules/navigation/NavigationModel.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/gamestate/RunState.h"
#include "5_kit/widgets/Palette.h"

namespace Velmora::Navigation {

using Widgets::Palette;

namespace {

using Tools::Internationalization::i18n;

void SetActive(Engine::GameObject* _object, bool _active) {
    if (_object != nullptr && _object->ActiveSelf() != _active) _object->SetActive(_active);
}

}  // namespace

CaptionAndAlertInfo::CaptionAndAlertInfo(const CaptionAndAlertInfo& _other) : ComponentOf(_other) {}

void CaptionAndAlertInfo::Awake() {
    Build();
}

void CaptionAndAlertInfo::Build() {
    if (container != nullptr) return;
    container = &gameObject().CreateChild("Container");
    StarMapStyle::Panel(*container, "Background", 5.0f, 1.2f, 60);
    captionInfo = &StarMapStyle::Text(*container, "CaptionInfo", {}, 14.0f, Palette::TEXT,
                                      Engine::TextAlignment::Center, 61)
                       .gameObject();
    captionInfo->GetComponent<Engine::TextRenderer>()->SetText(i18n::t("velx.navigation.legend"));
    alertInfo = &container->CreateChild("AlertInfo");
    Engine::TextRenderer& incoming = StarMapStyle::Text(*alertInfo, "IncomingAlert", {}, 15.0f, Palette::TEXT,
                                                        Engine::TextAlignment::Center, 61);
    incoming.SetText(i18n::t("velx.navigation.counter.incoming.description"));
    incomingAlert = &incoming.gameObject();
    Engine::TextRenderer& there = StarMapStyle::Text(*alertInfo, "ThereAlert", {}, 15.0f,
                                                     StarMapStyle::AlertColor(NavigationAlertLevel::Hostile),
                                                     Engine::TextAlignment::Center, 61);
    there.SetText(i18n::t("velx.navigation.counter.there"));
    thereAlert = &there.gameObject();
    container->SetActive(false);
}

void CaptionAndAlertInfo::Show(CaptionAndAlertInfoType _caption) {
    Build();
    // Turning a page while the panel is open must not take the lock again, so it is taken only on
    // the step from closed to open.
    if (!container->ActiveSelf() && !locking) {
        StarMapHost::Get().LockStarMap(this);
        locking = true;
    }
    SetActive(alertInfo, false);
    SetActive(captionInfo, false);
    displayedInfo = _caption;
    if (_caption == CaptionAndAlertInfoType::caption) {
        SetActive(captionInfo, true);
    } else if (_caption == CaptionAndAlertInfoType::alert) {
        SetActive(alertInfo, true);
        const Configuration* configuration = GameConfig::Configuration();
        const int turns = configuration != nullptr
                              ? configuration->NavigationConfiguration().turnsBeforeHostileAtEntrance
                              : 3;
        RunState* run = GameState::CurrentRunState();
        const NavigationModel* model = run != nullptr ? run->CurrentSectorNavigationModel() : nullptr;
        // Turns left before the hostile arrival. With a limit of 3, turn 1 gives 2 and shows the
        // incoming text, while turn 3 gives 0 and shows the other; a missing run or model counts
        // as turn 0.
        const int k = turns - (model != nullptr ? model->CurrentTurn() : 0);
        SetActive(incomingAlert, k > 0);
        SetActive(thereAlert, k < 1);
    }
    SetActive(container, true);
}

void CaptionAndAlertInfo::ShowNext() {
    // The modulus is the number of real pages, so caption (1) gives 2 % 2 = 0, the alert page, and
    // LastDontUse is not reached.
    Show(static_cast<CaptionAndAlertInfoType>((static_cast<int>(displayedInfo) + 1) % 2));
}

void CaptionAndAlertInfo::ShowPrev() {
    const int previous = static_cast<int>(displayedInfo) - 1;
    // Stepping back from alert (0) gives -1, which wraps to the last page, caption.
    Show(previous < 0 ? CaptionAndAlertInfoType::caption : static_cast<CaptionAndAlertInfoType>(previous));
}

void CaptionAndAlertInfo::Hide() {
    Build();
    SetActive(container, false);
    StarMapHost::Get().UnlockStarMap(this);
    locking = false;
}

bool CaptionAndAlertInfo::IsOpen() const {
    return container != nullptr && container->ActiveSelf();
}

// Reads the page's own flag. Hide switches off just the container, so this can stay true on a
// closed panel; IsOpen tells whether it is open.
bool CaptionAndAlertInfo::AlertPageShown() const {
    return alertInfo != nullptr && alertInfo->ActiveSelf();
}

bool CaptionAndAlertInfo::CaptionPageShown() const {
    return captionInfo != nullptr && captionInfo->ActiveSelf();
}

bool CaptionAndAlertInfo::IncomingAlertShown() const {
    return incomingAlert != nullptr && incomingAlert->ActiveSelf();
}

bool CaptionAndAlertInfo::ThereAlertShown() const {
    return thereAlert != nullptr && thereAlert->ActiveSelf();
}

void CaptionAndAlertInfo::OnDestroy() {
    // A panel destroyed while open would otherwise leave the star map locked under a pointer that
    // no longer names a live object.
    if (locking) StarMapHost::Get().UnlockStarMap(this);
    locking = false;
}

}  // namespace Velmora::Navigation
