/*
 * Carries out the developer cheats by fetching the live game objects at each call, testing them
 * for null and forwarding one change to them. Fight cheats mostly go through the battlefield or
 * the builder of the running fight, run cheats through the run or player state, and switches
 * through the configuration. Officers, squadrons and weapons are packed into an outcome result
 * that ApplyToRun hands to the run, whereas a generated outcome goes to the hub's panel. Between
 * calls the code itself keeps two things: the special officer index and the selector refresh
 * function.
 */
#include "7_shell/frontend/debug/DebugShortcutEffects.h"

#include "1_foundation/core/SceneName.h"
#include "1_foundation/definitions/BattleshipWeaponDefinition.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/GenericDatabase.h"
#include "1_foundation/definitions/OfficerDefinition.h"
#include "1_foundation/definitions/OutcomeResult.h"
#include "1_foundation/definitions/SquadronConfiguration.h"
#include "1_foundation/definitions/SquadronDefinition.h"
#include "1_foundation/engine/DateTime.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/StateMachineGraph.h"
#include "1_foundation/engine/UnseededRandom.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "2_rules/fight/model/HcoSquadron.h"
#include "2_rules/fight/model/HexCell.h"
#include "2_rules/options/DisplayOptions.h"
#include "2_rules/options/PlayerPrefsTools.h"
#include "2_rules/player/PlayerState.h"
#include "2_rules/playerstatus/BattleshipLife.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/IBattleshipStateForFight.h"
#include "2_rules/playerstatus/TutorialController.h"
#include "2_rules/profile/AchievementManager.h"
#include "2_rules/profile/SaveState.h"
#include "3_services/platform/CloudSaveManager.h"
#include "3_services/platform/RatingManager.h"
#include "4_game/fight/admirals/player/IHexCellUI.h"
#include "4_game/fight/admirals/player/Raycaster.h"
#include "4_game/fight/flow/Battlefield.h"
#include "4_game/fight/flow/DeployableSquadron.h"
#include "4_game/fight/flow/Dock.h"
#include "4_game/fight/flow/FightController.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/gamestate/RunState.h"
#include "4_game/root/RootScene.h"
#include "6_screens/events/view/OutcomeResultUI.h"
#include "6_screens/exploration/view/SystemViewController.h"
#include "6_screens/exploration/view/SystemViewFsmListener.h"
#include "6_screens/fight/hud/CriticalUIManager.h"
#include "7_shell/commandcenter/CommandCenterController.h"
#include "7_shell/frontend/debug/DebugShortcuts.h"

#include <algorithm>
#include <string>

namespace Velmora::Platform {

namespace {

constexpr std::string_view kLogContext = "Debug";
// EarnNextSpecialOfficer wraps at this count, which is fixed here and not read from the database;
// with fewer tagged officers the surplus numbers grant nothing.
constexpr int kSpecialOfficerCount = 13;

// While the player may act in a system, the system view shows or hides its selector at once.
void RefreshSystemViewSelector() {
    // Each step may yield null, as when no system view exists or its flow has no current state, so
    // the chain is tested link by link.
    Exploration::SystemViewController* view = Exploration::SystemViewController::Instance();
    Exploration::SystemViewFsmListener* flow = view != nullptr ? view->Flow() : nullptr;
    const Engine::FsmStateRecord* state = flow != nullptr ? flow->CurrentState() : nullptr;
    if (state != nullptr && state->name == "AwaitingAction") view->RefreshDebugEventSelector();
}

// ToggleEventSelection calls this after flipping the flag. It starts out on the function above,
// and SetEventSelectorRefresh can replace it or set it to null.
void (*eventSelectorRefresh)() = &RefreshSystemViewSelector;

Configuration* Config() {
    return GameConfig::Configuration();
}

// Gives the battleship of the current run, with no battlefield needed, unlike FightBattleship
// below. The pointer comes from get, so callers do not own it, and they must expect null.
PlayerStatus::BattleshipState* PlayerBattleshipState() {
    if (!GameState::HasBattleship()) return nullptr;
    return RunState::PlayerBattleship().get();
}

// Goes through the battlefield, so it reaches either side's battleship, and yields null when there
// is no battlefield or that side has no battleship.
PlayerStatus::BattleshipState* FightBattleship(PlayerStatus::Team _team) {
    Fight::Battlefield* battlefield = Fight::Battlefield::Instance();
    if (battlefield == nullptr) return nullptr;
    PlayerStatus::IBattleshipStateForFight* battleship = battlefield->GetBattleship(_team);
    return battleship != nullptr ? &battleship->BattleshipState() : nullptr;
}

// The builder of a fight in progress, none otherwise.
Fight::FightBuilder* FightInProgress() {
    // Both objects can exist while the fight is in another state, so the state is compared as
    // well; otherwise QuickWin or GameOver could be called outside a running fight.
    Fight::FightController* controller = Fight::FightController::Instance();
    Fight::Battlefield* battlefield = Fight::Battlefield::Instance();
    if (controller == nullptr || battlefield == nullptr) return nullptr;
    if (battlefield->CurrentFightState() != Fight::Battlefield::FightState::InProgress) return nullptr;
    return &controller->Builder();
}

void ApplyToRun(const Outcomes::OutcomeResult& _result) {
    // Without a run the result is dropped silently, and callers do not learn whether it was
    // applied.
    if (RunState* run = GameState::CurrentRunState()) run->ApplyOutcome(_result);
}

}  // namespace

// Hands out a reference to a function-local static, so the value lasts for the whole process and
// can be set from outside as well as advanced by EarnNextSpecialOfficer.
int& DebugShortcutEffects::SpecialOfficerIndex() {
    static int index = 0;
    return index;
}

void DebugShortcutEffects::SetEventSelectorRefresh(void (*_refresh)()) {
    eventSelectorRefresh = _refresh;
}

// --- General

void DebugShortcutEffects::DeleteSave() {
    GameState::DeleteSave();
}

void DebugShortcutEffects::ResetEverything() {
    // The save is deleted before the state is loaded anew, and the return to the menu comes last,
    // after preferences and achievements have been reset too.
    GameState::DeleteSave();
    GameState::LoadFromFiles(nullptr);
    PlayerStatus::PlayerPrefsTools::DeleteAllUserPreferences();
    Achievements::AchievementManager::LockAllAchievements();
    Root::RootScene::EndRunAndRestart(RunState::GameOverType::returnToMenu, false);
}

void DebugShortcutEffects::ToggleAllowAllResolution() {
    PlayerStatus::DisplayOptions::SetAllowAllResolution(!PlayerStatus::DisplayOptions::AllowAllResolution());
}

void DebugShortcutEffects::ToggleNavTeleport() {
    if (Configuration* configuration = Config()) configuration->ToggleNavTeleport();
}

void DebugShortcutEffects::ToggleEventSelection() {
    Configuration* configuration = Config();
    if (configuration == nullptr) return;
    // The flag flips before the refresh is called, so whatever the refresh reads from the
    // configuration is already the new value.
    configuration->SetDebugEventSelectionIsVisible(!configuration->DebugEventSelectionIsVisible());
    if (eventSelectorRefresh != nullptr) eventSelectorRefresh();
}

void DebugShortcutEffects::GoToSector(int _sector) {
    if (RunState* run = GameState::CurrentRunState()) run->NextSector(_sector);
}

// The sign picks the operation and the callee gets a positive amount: 2 adds 2, -3 removes 3, and
// 0 does neither.
void DebugShortcutEffects::ChangeInhibitedFights(int _delta) {
    PlayerStatus::BattleshipState* battleship = PlayerBattleshipState();
    if (battleship == nullptr) return;
    if (_delta > 0) battleship->AddInhibitedFights(_delta);
    if (_delta < 0) battleship->RemoveInhibitedFights(-_delta);
}

// Run and profile are set independently, so the profile's chapter changes even without a run. Only
// in the menu is the change saved here and the menu restarted; elsewhere the game carries on with
// the new number.
void DebugShortcutEffects::SetChapter(int _chapter) {
    if (RunState* run = GameState::CurrentRunState()) run->SetChapterNumber(_chapter);
    SaveState* profile = GameState::CurrentSaveState();
    if (profile != nullptr) profile->SetChapterNumber(_chapter);
    if (GameState::MainScene() == SceneName::Menu) {
        // Saving comes before the restart, so the new chapter is already stored when the run ends.
        GameState::ImmediateSave();
        Root::RootScene::EndRunAndRestart(RunState::GameOverType::returnToMenu, false);
    }
}

// --- Fight

void DebugShortcutEffects::QuickVictory() {
    if (Fight::FightBuilder* builder = FightInProgress()) builder->QuickWin();
}

void DebugShortcutEffects::QuickDefeat() {
    if (Fight::FightBuilder* builder = FightInProgress()) builder->GameOver();
}

void DebugShortcutEffects::KillAllUnits(PlayerStatus::Team _team) {
    // Unlike the quick victory and defeat, this needs just a battlefield, not a fight in progress.
    if (Fight::Battlefield* battlefield = Fight::Battlefield::Instance()) battlefield->DestroyAllUnits(_team);
}

void DebugShortcutEffects::AddCritical(PlayerStatus::Team _team) {
    // The panels are gathered from the root objects of the loaded scenes and filtered by side in a
    // second pass, so no battlefield is consulted.
    std::vector<Fight::CriticalUIManager*> panels;
    for (Engine::Scene* scene : Engine::SceneManager::LoadedScenes())
        for (std::size_t i = 0; i < scene->RootCount(); ++i)
            scene->GetRoot(i)->GetComponentsInChildren(panels);
    for (Fight::CriticalUIManager* panel : panels)
        if (panel->Team() == _team) panel->AddCritical();
}

void DebugShortcutEffects::ToggleFpsCounter() {
    if (DebugShortcuts* layer = DebugShortcuts::Instance()) layer->ToggleFpsCounter();
}

void DebugShortcutEffects::ClearCriticals(PlayerStatus::Team _team) {
    if (Fight::Battlefield* battlefield = Fight::Battlefield::Instance())
        battlefield->ClearAllCriticalsFor(_team);
}

void DebugShortcutEffects::ToggleInvincibility(bool _justForPlayer) {
    // The flag lives in the configuration, yet this cheat flips it only while a battlefield
    // exists.
    if (Fight::Battlefield::Instance() == nullptr) return;
    if (Configuration* configuration = Config()) configuration->ToggleInvincibility(_justForPlayer);
}

void DebugShortcutEffects::LoseHullBar(PlayerStatus::Team _team) {
    PlayerStatus::BattleshipState* battleship = FightBattleship(_team);
    // The life object is tested separately, since having a battleship does not guarantee that it
    // has one.
    if (battleship != nullptr && battleship->BattleshipLife() != nullptr)
        battleship->BattleshipLife()->DestroyHullPart();
}

void DebugShortcutEffects::AddSquadronUnderPointer(PlayerStatus::Team _team) {
    Fight::Battlefield* battlefield = Fight::Battlefield::Instance();
    Fight::Raycaster* raycaster = Fight::Raycaster::Instance();
    if (battlefield == nullptr || raycaster == nullptr) return;
    // The pointer may hover over nothing, or over an element without a cell; both end the cheat
    // before a squadron is made.
    Fight::IHexCellUI* hovered = raycaster->CurrentHoveredCell();
    Fight::HexCell* cell = hovered != nullptr ? hovered->Cell() : nullptr;
    if (cell == nullptr) return;
    // The configuration receives a one-element span over this local string, so key must outlive
    // both the configuration and the CreateSquadron call. A temporary in its place would leave the
    // span dangling.
    const std::string key = "drone-mk1";
    const Fight::SquadronConfiguration configuration(cell->Coords(), std::span<const std::string>(&key, 1));
    battlefield->CreateSquadron(configuration, _team, -1.0f);
}

void DebugShortcutEffects::LockSquadronDocks(PlayerStatus::Team _team) {
    PlayerStatus::BattleshipState* battleship = FightBattleship(_team);
    if (battleship == nullptr) return;
    for (const auto& dock : battleship->SquadronDocks()) {
        // The docks are held through a base type, and the lock timer is started on Fight::Dock, so
        // an entry of another type is passed over.
        auto* concrete = dynamic_cast<Fight::Dock*>(dock.get());
        if (concrete == nullptr) continue;
        // The lock is 6 on top of whatever remains: a dock with 2.5 left gets 8.5, while one at -1
        // gets 6 because a negative time counts as zero. Repeating the cheat therefore lengthens
        // the lock.
        concrete->StartLockTimer(true, std::max(0.0f, concrete->LockedTime()) + 6.0f);
    }
}

void DebugShortcutEffects::EmptyHangar(PlayerStatus::Team _team) {
    PlayerStatus::BattleshipState* battleship = FightBattleship(_team);
    const auto* deployables = battleship != nullptr ? battleship->DeployableSquadrons() : nullptr;
    if (deployables == nullptr) return;
    for (const auto& deployable : *deployables) {
        auto* squadron = dynamic_cast<Fight::DeployableSquadron*>(deployable.get());
        if (squadron == nullptr) continue;
        // A squadron that is not deployed has no unit to act on, so it is deployed first. The unit
        // is then fetched afresh and may still be null, in which case the entry is left as it is.
        if (squadron->Squadron() == nullptr) squadron->DeploySquadron();
        if (Fight::HcoSquadron* unit = squadron->GetHcoSquadron()) unit->SetLife(0.0f);
    }
}

// --- Run

void DebugShortcutEffects::ChangeScrap(int _delta) {
    // The delta is passed on with its sign, so a negative one takes scrap away; fuel and commandos
    // below work the same way.
    if (PlayerStatus::PlayerState* player = GameState::PlayerState()) player->ChangeScrap(_delta);
}

void DebugShortcutEffects::ChangeFuel(int _delta) {
    if (PlayerStatus::PlayerState* player = GameState::PlayerState()) player->ChangeFuel(_delta);
}

void DebugShortcutEffects::ChangeCommandos(int _delta) {
    if (PlayerStatus::PlayerState* player = GameState::PlayerState()) player->ChangeCommandos(_delta);
}

void DebugShortcutEffects::LockAllAchievements() {
    Achievements::AchievementManager::LockAllAchievements();
}

void DebugShortcutEffects::RepairHull() {
    // This uses the run's battleship, so a hull part can be repaired outside a fight, whereas
    // LoseHullBar needs a battlefield.
    PlayerStatus::BattleshipState* battleship = PlayerBattleshipState();
    if (battleship != nullptr && battleship->BattleshipLife() != nullptr)
        battleship->BattleshipLife()->RepairHullPart();
}

void DebugShortcutEffects::Outcome(std::string_view _outcomeId) {
    // A cheat's draws come from a source of its own (seed -1 draws a seed), never the run's.
    Tools::SeededRandomizer randomizer(-1, 0);
    Outcomes::OutcomeResult result =
        GameConfig::GenerateOutcome(_outcomeId, randomizer, Outcomes::OutcomeContext::Unknown);
    // The hub or its panel may be missing; the result is then discarded and the log line is the
    // only trace. Nothing here applies the outcome to the run.
    CommandCenter::CommandCenterController* hub = CommandCenter::CommandCenterController::Instance();
    Outcomes::OutcomeResultUI* panel = hub != nullptr ? hub->OutcomeResultUI() : nullptr;
    // The result is moved into the panel, so no later line may read it; the log message uses the
    // id instead.
    if (panel != nullptr) panel->Init(std::move(result), Outcomes::OutcomeContext::EventOutcome);
    Engine::PlatformLog::Write(Engine::LogType::Log,
                               "[Cheat Mode] Created outcome:" + std::string(_outcomeId), kLogContext);
}

void DebugShortcutEffects::EarnSpecialOfficer(int _n) {
    const auto* officers =
        GameConfig::GetDatabase<GenericDatabase<Fight::OfficerDefinition>>(DatabaseType::Officers);
    if (officers == nullptr) return;
    // count rises only for officers that carry the tag. If the first three keys are tagged,
    // untagged and tagged, an _n of 2 grants the third. A number below 1, or above the number of
    // matches, ends the loop without a grant.
    int count = 0;
    for (const std::string& key : officers->Keys()) {
        const Fight::OfficerDefinition* officer = officers->Item(key);
        if (officer == nullptr || !officer->HasTag("unlockable")) continue;
        if (++count != _n) continue;
        Outcomes::OutcomeResult result(Outcomes::OutcomeContext::Unknown);
        result.Add(Outcomes::OutcomeItemType::Officer, 1, officer->Id());
        ApplyToRun(result);
        return;
    }
}

void DebugShortcutEffects::EarnNextSpecialOfficer() {
    // The index starts at 0 while EarnSpecialOfficer counts from 1: 0 asks for officer 1, and 12
    // asks for officer 13 and then wraps to 0. It advances even when nothing was granted, since no
    // success is reported back.
    int& index = SpecialOfficerIndex();
    EarnSpecialOfficer(index + 1);
    index = (index + 1) % kSpecialOfficerCount;
}

void DebugShortcutEffects::EarnAllSquadrons() {
    const auto* squadrons =
        GameConfig::GetDatabase<GenericDatabase<Fight::SquadronDefinition>>(DatabaseType::Squadrons);
    if (squadrons == nullptr) return;
    // One result collects all the squadrons, so the run is changed by a single ApplyOutcome call
    // and not once per key; the weapons below are handled alike.
    Outcomes::OutcomeResult result(Outcomes::OutcomeContext::Unknown);
    for (const std::string& key : squadrons->Keys()) {
        // The squadron's cosmetic seed: no rule of the run depends on it.
        result.Add(Outcomes::OutcomeItemType::Squadron, 1, key,
                   std::to_string(Engine::UnseededRandom::Range(0, 999)));
    }
    ApplyToRun(result);
}

void DebugShortcutEffects::EarnAllWeapons() {
    const auto* weapons = GameConfig::GetDatabase<GenericDatabase<Fight::BattleshipWeaponDefinition>>(
        DatabaseType::BattleshipWeapons);
    if (weapons == nullptr) return;
    Outcomes::OutcomeResult result(Outcomes::OutcomeContext::Unknown);
    for (const std::string& key : weapons->Keys())
        result.Add(Outcomes::OutcomeItemType::BattleshipWeapon, 1, key);
    ApplyToRun(result);
}

void DebugShortcutEffects::ToggleHangarOverflow() {
    if (Configuration* configuration = Config()) configuration->ToggleHangarOverflowAllowed();
}

void DebugShortcutEffects::EverythingWithoutLimit() {
    EarnAllSquadrons();
    EarnAllWeapons();
    Configuration* configuration = Config();
    // The configuration is changed through a toggle, so the flag is tested first; otherwise a
    // second use would bring the limit back.
    if (configuration != nullptr && !configuration->HangarOverflowAllowed())
        configuration->ToggleHangarOverflowAllowed();
}

// --- Unlocks, profile, tutorial, platform

void DebugShortcutEffects::UnlockFirstLocked(UnlockKind _kind) {
    SaveState* profile = GameState::CurrentSaveState();
    // A current run is required for all three kinds, although only the officer is handed to it.
    if (profile == nullptr || !GameState::HasCurrentRunState()) return;
    PlayerStatus::UnlocksModel& unlocks = profile->UnlocksModel();
    // Returns the first key in list order that is unlockable and not yet unlocked, or an empty
    // string when none is left, which ends the cheat below without a save. The auto parameter lets
    // one lambda serve all three lists.
    auto firstLocked = [&unlocks](auto const& _keys) -> std::string {
        for (std::string_view key : _keys) {
            if (unlocks.IsUnlockable(key) && !unlocks.IsUnlocked(key)) return std::string(key);
        }
        return {};
    };
    std::string key;
    switch (_kind) {
        case UnlockKind::Officer:
            key = firstLocked(SaveState::UNLOCKABLE_OFFICERS);
            break;
        case UnlockKind::Battleship:
            key = firstLocked(SaveState::UNLOCKABLE_BATTLESHIPS);
            break;
        case UnlockKind::Skin:
            key = firstLocked(SaveState::UNLOCKABLE_VADAR_SKINS);
            break;
    }
    if (key.empty()) return;
    if (_kind == UnlockKind::Officer) {
        constexpr std::string_view prefix = "officer-";
        // The outcome takes the officer's id without the prefix: "officer-abc" becomes "abc", and
        // a key that lacks the prefix is used whole.
        std::string id = key.starts_with(prefix) ? key.substr(prefix.size()) : key;
        Outcomes::OutcomeResult result(Outcomes::OutcomeContext::Unknown);
        result.Add(Outcomes::OutcomeItemType::Officer, 1, id);
        ApplyToRun(result);
    } else {
        // Battleships and skins go straight into the profile's unlocks, stamped with the current
        // UTC time, while an officer goes to the run as an outcome.
        unlocks.AddUnlocked(key, Engine::DateTime::UtcNow());
    }
    GameState::ImmediateSave();
}

void DebugShortcutEffects::GrowSpecialOfficerClones() {
    SaveState* profile = GameState::CurrentSaveState();
    if (profile == nullptr) return;
    profile->UpdateSpecialOfficerGrowth({});
    // The profile is saved at once, here and in the reset below, so the change does not depend on
    // a later save.
    GameState::ImmediateSave();
}

void DebugShortcutEffects::ResetSpecialOfficerClones() {
    SaveState* profile = GameState::CurrentSaveState();
    if (profile == nullptr) return;
    profile->ResetSpecialOfficersGrowth();
    GameState::ImmediateSave();
}

void DebugShortcutEffects::StartExampleTutorial() {
    CommandCenter::TutorialController::TryStartTutorial("squadron_strong_against", 0.0f, true);
}

void DebugShortcutEffects::DisplayRatingPopup() {
    // Asking before the manager is initialised leaves a log line and makes no request.
    if (!RatingManager::Initialized()) {
        Engine::PlatformLog::Write(Engine::LogType::Log, "RatingManager not initialized", kLogContext);
        return;
    }
    RatingManager::RequestRating(true, {});
}

void DebugShortcutEffects::DeleteCloudSave() {
    // This concerns the cloud copy alone and needs a registered handler; the save that GameState
    // manages is deleted by DeleteSave.
    if (CloudSaveManager::HasHandler()) CloudSaveManager::DeleteSaveGame();
}

}  // namespace Velmora::Platform
