/*
 * Carries a sun's refuel from the click to the finished display. Init has to come first: it binds
 * the point, the upgrade model and the subscriptions that the other steps read. A click rolls the
 * fuel, credits the player and the run, asks for a save, then fills the base gauge and the upgrade
 * gauge in turn; the end of that chain plays the sounds and refreshes the texts. The point is held
 * weakly and locked anew in each step, so one that has gone is met as null.
 */
#include "6_screens/exploration/view/RefuellingPanel.h"

#include "6_screens/exploration/view/RefuelGauges.h"

#include "1_foundation/definitions/ColorsConfiguration.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/OutcomeContext.h"
#include "1_foundation/definitions/OutcomeItemType.h"
#include "1_foundation/definitions/UpgradeConfiguration.h"
#include "1_foundation/definitions/UpgradeType.h"
#include "1_foundation/engine/Button.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/MouseFeedback.h"
#include "1_foundation/ui/UIGroupManager.h"
#include "2_rules/navigation/POI.h"
#include "2_rules/player/PlayerState.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/UpgradeItem.h"
#include "2_rules/playerstatus/UpgradeModel.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/gamestate/RunState.h"
#include "6_screens/space/NeonCube.h"
#include "6_screens/space/StellarSystemController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Velmora::Exploration {

namespace {

using Tools::Audio::WwiseEventLinkNames;
using Tools::Audio::WwiseEventLinks;
using Tools::Internationalization::i18n;

// Clamping keeps each channel within two hex digits, so six digits and the terminator fit the
// buffer. A channel of 0.5 becomes 127.5, rounds to 128 and prints as 80. Alpha is left out.
std::string HexOf(Engine::Color _color) {
    auto byte = [](float _v) { return static_cast<int>(std::lround(std::clamp(_v, 0.0f, 1.0f) * 255.0f)); };
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02X%02X%02X", byte(_color.r), byte(_color.g), byte(_color.b));
    return buffer;
}

// The base table of the sun's roll. The configuration hands its base table only to its readers, so
// it is read the way the loader fills it.
RefuelPercents BaseRefuelPercentsOf(const UpgradeConfiguration& _upgrades) {
    UpgradeConfiguration copy = _upgrades;
    RefuelPercents base;
    auto reader = [&base](std::string_view _name, auto& _value) {
        // Fields of other types cannot be assigned to base, so the branch has to be dropped at
        // compile time; the name then picks one table among those of the right type. Without a
        // match, base keeps its defaults.
        if constexpr (std::is_same_v<std::decay_t<decltype(_value)>, RefuelPercents>) {
            if (_name == "baseRefuelPercents") base = _value;
        }
    };
    copy.Visit(reader);
    return base;
}

// The additional table of a refuel level from 1: entry level - 1, the nearest entry past the end,
// and weights that roll 0 for an empty table.
RefuelPercents AdditionalRefuelPercentsOf(const UpgradeConfiguration& _upgrades, int _level) {
    const std::vector<RefuelPercents>& table = _upgrades.AdditionalRefuelPercentsByLevel();
    if (table.empty()) return RefuelPercents{1.0f, 0.0f, 0.0f, 0.0f};
    // Level 1 reads entry 0. With three entries, level 5 gives index 4, clamped to 2, the last
    // one.
    const int index = std::clamp(_level - 1, 0, static_cast<int>(table.size()) - 1);
    return table[static_cast<std::size_t>(index)];
}

Engine::Color NegativeColor() {
    const Configuration* configuration = GameConfig::Configuration();
    return configuration != nullptr ? configuration->ColorsConfiguration().DefaultNegative()
                                    : Engine::Color{1.0f, 0.3f, 0.3f, 1.0f};
}

}  // namespace

// Fields missing from this list start from the defaults in the class, so a new field that copies
// should carry has to be added here.
RefuellingPanel::RefuellingPanel(const RefuellingPanel& _other)
    : ComponentOf(_other),
      uIGroupManager(_other.uIGroupManager),
      rechargeFuelInfo(_other.rechargeFuelInfo),
      rechargeFuelButton(_other.rechargeFuelButton),
      normalScavengeGauge(_other.normalScavengeGauge),
      upgradeScavengeGauge(_other.upgradeScavengeGauge),
      alreadyDepletedOverlay(_other.alreadyDepletedOverlay) {}

void RefuellingPanel::Awake() {
    if (Engine::Button* button = rechargeFuelButton.Get())
        buttonClicked = button->onClick.Subscribe([this] { RechargeFuelButtonClick(); });
}

void RefuellingPanel::OnDestroy() {
    // Both handlers capture this panel, so they are dropped when it is destroyed.
    levelUpgraded.Reset();
    buttonClicked.Reset();
    if (computingSequence.IsActive()) computingSequence.Kill();
}

void RefuellingPanel::Init(Navigation::POI* _poi) {
    // Awake may not have run yet or may have found no button. The check keeps a single
    // subscription, so one press does not run the handler twice.
    if (!buttonClicked.Active()) {
        if (Engine::Button* button = rechargeFuelButton.Get())
            buttonClicked = button->onClick.Subscribe([this] { RechargeFuelButtonClick(); });
    }
    wasClicked = false;
    fillCompleted = false;
    if (Engine::GameObject* overlay = alreadyDepletedOverlay.Get()) overlay->SetActive(false);
    linkedPoi = _poi != nullptr ? _poi->weak_from_this() : std::weak_ptr<Navigation::POI>();
    // Read once, at binding: it tells a sun that was spent earlier from one spent by a click on
    // this panel, and RefreshState words the two differently.
    canDisplayAlreadyDepletedPanel = _poi != nullptr && _poi->HasGeneratedFuel();
    const auto battleship = RunState::PlayerBattleship();
    upgradeModel = battleship != nullptr ? battleship->UpgradeModel() : nullptr;
    RefreshGauges();
    // Dropped even when there is no new model, so that upgrades of an earlier model no longer
    // reach the panel.
    levelUpgraded.Reset();
    if (upgradeModel != nullptr) {
        levelUpgraded = upgradeModel->OnLevelUpgraded().Subscribe([this](PlayerStatus::UpgradeItem& _item) {
            if (_item.Type() != PlayerStatus::UpgradeType::Refuel) return;
            // The new level can bring the upgrade gauge into use, so the ranges are set first and
            // fuel already found is then drawn into them.
            RefreshGauges();
            ResetToGeneratedFuel();
        });
    }
    ResetToGeneratedFuel();
}

// Without a battleship the level counts as 0, which leaves the base gauge alone.
int RefuellingPanel::RefuelLevel() const {
    return upgradeModel != nullptr ? upgradeModel->GetUpgradeCurrentLevel(PlayerStatus::UpgradeType::Refuel)
                                   : 0;
}

void RefuellingPanel::RefreshGauges() {
    const int level = RefuelLevel();
    const RefuelGaugeSetups setups = GaugeSetupsForRefuelLevel(level);
    NeonUnit* normal = normalScavengeGauge.Get();
    NeonUnit* upgrade = upgradeScavengeGauge.Get();
    if (upgrade != nullptr) {
        upgrade->gameObject().SetActive(true);
        // FillGauge goes by this flag, not by the object's active state, when it decides whether
        // to animate the upgrade share.
        upgrade->Deactivated = !setups.upgrade.active;
        if (setups.upgrade.active) {
            upgrade->Init(setups.upgrade.minFuel, setups.upgrade.maxFuel, true);
        } else {
            upgrade->gameObject().SetActive(false);
        }
    }
    if (normal != nullptr) normal->Init(setups.normal.minFuel, setups.normal.maxFuel, false);
    const Configuration* configuration = GameConfig::Configuration();
    // The ranges set above stand without a configuration; just the sizing by chances is skipped.
    if (configuration == nullptr) return;
    const UpgradeConfiguration& upgrades = configuration->UpgradeConfiguration();
    if (normal != nullptr) normal->SetSizeFromPercent(BaseRefuelPercentsOf(upgrades));
    if (upgrade != nullptr && level >= 1)
        upgrade->SetSizeFromPercent(AdditionalRefuelPercentsOf(upgrades, level));
}

// Redraws a past roll at once and with an empty callback, so no sound plays and OnFillCompleted
// does not run. An unused sun leaves the gauges as RefreshGauges set them.
void RefuellingPanel::ResetToGeneratedFuel() {
    const std::shared_ptr<Navigation::POI> poi = linkedPoi.lock();
    if (poi == nullptr || !poi->HasGeneratedFuel()) return;
    const VisualFuel visual = ComputeVisualFuel(poi->GeneratedFuel(), poi->FuelGeneratedByUpgrade());
    FillGauge(visual.normal, visual.upgrade, {}, true);
}

// Chains the gauges: the upgrade gauge starts when the base one reports its end, and the caller's
// callback goes to the last gauge in use. If a gauge is missing or deactivated its step is passed
// over, and the callback still gets its turn.
void RefuellingPanel::FillGauge(int _normal, int _upgrade, std::function<void()> _callback, bool _instant) {
    NeonUnit* normal = normalScavengeGauge.Get();
    Engine::ObjectHandle<NeonUnit> upgradeHandle = upgradeScavengeGauge;
    // Captures a handle instead of a pointer, since the upgrade gauge may be destroyed while the
    // base one is filling. The callback is moved out when used, so this lambda is good for one
    // call.
    auto afterNormal = [upgradeHandle, _upgrade, _instant, callback = std::move(_callback)]() mutable {
        NeonUnit* upgrade = upgradeHandle.Get();
        if (upgrade != nullptr && !upgrade->Deactivated) {
            upgrade->AnimateFuelGeneration(_upgrade, _instant, std::move(callback));
        } else if (callback) {
            callback();
        }
    };
    if (normal != nullptr) {
        normal->AnimateFuelGeneration(_normal, _instant, std::move(afterNormal));
    } else {
        afterNormal();
    }
}

void RefuellingPanel::RechargeFuelButtonClick() {
    const std::shared_ptr<Navigation::POI> poi = linkedPoi.lock();
    if (poi == nullptr || poi->Category() != Navigation::POICategory::Sun) {
        Engine::PlatformLog::Assert("the Recharge fuel button should only be available on the sun");
        return;
    }
    // A second press while the first fill runs finds the fuel already fixed.
    if (poi->HasGeneratedFuel()) return;
    const int generated = poi->GenerateFuel();
    const auto battleship = RunState::PlayerBattleship();
    // Cleared after GenerateFuel, so the roll still runs with the flag as it was.
    if (battleship != nullptr) battleship->hasUpgradedFuel = false;
    // The fuel is granted now, with the click that fixes it; the fill only shows it.
    if (PlayerStatus::PlayerState* player = GameState::PlayerState())
        player->UpdateFromSunRefuelRolls(generated);
    if (RunState* run = GameState::CurrentRunState())
        run->CreateSimpleOutcomeAndApply(Outcomes::OutcomeContext::SunRefuel, Outcomes::OutcomeItemType::Fuel,
                                         generated);
    // The spent sun and the fuel it gave are kept together.
    GameState::ScheduleSave();
    // The split affects the display alone, as the full amount is already granted. Four units with
    // one from the upgrade show as 3 and 1.
    const VisualFuel visual = ComputeVisualFuel(generated, poi->FuelGeneratedByUpgrade());
    // Disabled here because RefreshState, which hides the button of a spent sun, waits for the end
    // of the fill.
    if (Engine::Button* button = rechargeFuelButton.Get()) button->interactable = false;
    wasClicked = true;
    fillCompleted = false;
    FillGauge(
        visual.normal, visual.upgrade, [this, generated] { OnFillCompleted(generated); }, false);
}

// Last link of the fill started by a click. The first sound depends on whether the sun gave at
// least one unit; the shutdown sound and the flush follow either way.
void RefuellingPanel::OnFillCompleted(int _generatedFuel) {
    fillCompleted = true;
    WwiseEventLinks::TriggerNamedLink(_generatedFuel >= 1 ? WwiseEventLinkNames::RefuelSuccess
                                                          : WwiseEventLinkNames::NeoNNoRefuel);
    WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::NeoNCubeShutdown);
    FlushSunCube();
    RefreshState(false);
}

void RefuellingPanel::FlushSunCube() {
    // The neon cube stands on the space scene's middle-ground object: without a space scene loaded
    // (a headless screen test) there is no cube to flush.
    Space::StellarSystemController* system = Space::StellarSystemController::Instance();
    if (system == nullptr) return;
    Engine::GameObject* middle = system->MiddleObject();
    // A missing scene is accepted quietly, but a loaded scene without its middle object or cube is
    // reported as a set-up error.
    if (middle == nullptr) {
        Engine::PlatformLog::Assert(
            "When clicked on Recharge fuel, the system controller should have a poiMiddleObject set");
        return;
    }
    NeonCube* cube = middle->GetComponentInChildren<NeonCube>(true);
    if (cube == nullptr) {
        Engine::PlatformLog::Assert(
            "When clicked on Recharge fuel, the system controller should have a Neo N cube for "
            "poiMiddleObject");
        return;
    }
    cube->FlushNeoNCube();
}

// Derives the button, text and overlay from the point's present state, so it can be called
// repeatedly after Init. _forceLock disables the button without hiding it.
void RefuellingPanel::RefreshState(bool _forceLock) {
    const std::shared_ptr<Navigation::POI> poi = linkedPoi.lock();
    const bool generated = poi != nullptr && poi->HasGeneratedFuel();
    Engine::Button* button = rechargeFuelButton.Get();
    if (button != nullptr)
        button->interactable = !_forceLock && poi != nullptr && poi->CanGenerateFuel() && !generated;
    Engine::UIText* info = rechargeFuelInfo.Get();
    if (generated && info != nullptr) {
        // This test has to come first: a sun spent before Init shows the general text whatever it
        // gave, and the two result texts are left for one spent since then.
        if (canDisplayAlreadyDepletedPanel) {
            info->SetText(i18n::t("velx.exploration.navigationPanel.fuelDepleted.label"));
        } else if (poi->GeneratedFuel() < 1) {
            info->SetText("<color=#" + HexOf(NegativeColor()) + ">" +
                          i18n::t("velx.ui.miniSystem.rechargeFuelButton.labelDepletedNeoN") + "</color>");
        } else {
            const std::string amount = std::to_string(poi->GeneratedFuel());
            info->SetText(i18n::t("velx.ui.miniSystem.rechargeFuelButton.labelAfterRecharge",
                                  {"rechargedFuel", amount}));
        }
    }
    if (button != nullptr) {
        // Remembered before the change, so the cursor is reset just when the button goes from
        // shown to hidden. A button vanishing under the pointer could otherwise leave its text and
        // cursor behind.
        const bool wasShown = button->gameObject().ActiveSelf();
        button->gameObject().SetActive(!generated);
        if (wasShown && generated) {
            if (UI::MouseFeedback* cursor = UI::MouseFeedback::Instance()) cursor->ResetTextAndCursor();
        }
    }
    if (info != nullptr) info->gameObject().SetActive(generated);
    // The overlay marks a sun found already spent; after a click on this panel the result stays
    // uncovered.
    if (Engine::GameObject* overlay = alreadyDepletedOverlay.Get())
        overlay->SetActive(canDisplayAlreadyDepletedPanel && !wasClicked);
}

void RefuellingPanel::Show() {
    if (UI::UIGroupManager* group = uIGroupManager.Get()) group->Show(-1.0f);
}

void RefuellingPanel::Hide() {
    if (UI::UIGroupManager* group = uIGroupManager.Get()) group->InstantHide(false, false);
}

}  // namespace Velmora::Exploration
