/*
 * Carries an event dialog through the hub, from its first tag to the bridge's return to normal. A
 * start or resume passes through StartDialogWithSpecials, which leaves for a cutscene or runs the
 * starter, at once or when cinema mode is on. A generated outcome waits for cinema mode to go off,
 * then shows its panel; acknowledging it continues the dialog unless it holds a fight. The fight's
 * data arrives separately in OnFightGeneratedCb. Two values link the steps: the run's
 * CutsceneDialogId, set at the start and read at the end, and fightWasGenerated, which lasts until
 * a dialog ends with no successor.
 */
#include "7_shell/commandcenter/CommandCenterDialogHooks.h"

#include "7_shell/commandcenter/CommandCenterController.h"
#include "7_shell/commandcenter/CommandCenterMusic.h"
#include "7_shell/commandcenter/CommandCenterView.h"

#include "1_foundation/core/SceneNameExtensions.h"
#include "1_foundation/definitions/AchievementDatabase.h"
#include "1_foundation/definitions/BattleshipDefinition.h"
#include "1_foundation/definitions/DialogDefinition.h"
#include "1_foundation/definitions/Difficulty.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/OutcomeResult.h"
#include "1_foundation/definitions/POICategory.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "1_foundation/tools/Tag.h"
#include "1_foundation/ui/CinemaMode.h"
#include "2_rules/events/DialogChoiceController.h"
#include "2_rules/events/DialogModel.h"
#include "2_rules/events/IDialogFadeEffect.h"
#include "2_rules/navigation/NavigationContext.h"
#include "2_rules/navigation/NavigationSystem.h"
#include "2_rules/navigation/POI.h"
#include "2_rules/player/PlayerState.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/FightDescriptor.h"
#include "2_rules/playerstatus/TutorialController.h"
#include "2_rules/profile/SaveState.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/gamestate/RunState.h"
#include "4_game/root/RootScene.h"
#include "5_kit/rendering/MaterialSwitcher.h"
#include "6_screens/events/view/OutcomeResultUI.h"

#include <memory>
#include <optional>
#include <vector>

namespace Velmora::CommandCenter {

namespace {

constexpr float kDialogFadeFromBlack = 0.25f;

// Null when there is no navigation context, so a caller has one pointer to test.
Navigation::NavigationSystem* CurrentStarSystem() {
    return Navigation::NavigationContext::HasContext() ? Navigation::NavigationContext::Get().CurrentSystem()
                                                       : nullptr;
}

// Grants up to two achievements: the battleship's own at whatever difficulty, then the hard-run
// one. The difficulty check has to stay between them, or the first would be lost on easier runs. A
// missing definition or an empty id skips just that grant.
void AchieveBrokenBridge() {
    RunState* run = GameState::CurrentRunState();
    SaveState* profile = GameState::CurrentSaveState();
    if (run == nullptr || profile == nullptr) return;
    const std::shared_ptr<PlayerStatus::BattleshipState> battleship = RunState::PlayerBattleship();
    const Fight::BattleshipDefinition* definition =
        battleship != nullptr ? battleship->BattleshipDef() : nullptr;
    if (definition != nullptr && !definition->AchievementRunId().empty())
        profile->AchievementsModel().Achieve(definition->AchievementRunId());
    if (run->RunDifficulty() != Difficulty::Hard) return;
    const Definitions* definitions = GameConfig::Definitions();
    const Achievements::AchievementDatabase* achievements =
        definitions != nullptr ? definitions->Achievements() : nullptr;
    if (achievements != nullptr && !achievements->HardRunAchievement().empty())
        profile->AchievementsModel().Achieve(achievements->HardRunAchievement());
}

}  // namespace

// --- Dialog started or resumed

void CommandCenterDialogHooks::OnDialogStartedOrResumedCb(
    const std::function<void()>& _dialogStarterCallback) {
    // Copied because the parameter is a reference: the copy stays callable even if the steps below
    // replace the caller's function.
    const std::function<void()> starter = _dialogStarterCallback;
    Dialogs::DialogChoiceController* controller = hub.DialogController();
    const Dialogs::DialogDefinition* dialog = controller != nullptr ? controller->Definition() : nullptr;
    // Without a definition there are no tags to apply, but the starter still has to run.
    if (dialog == nullptr) {
        if (starter) starter();
        return;
    }
    const Dialogs::DialogModel* model = controller->CurrentDialog();
    StartDialogWithSpecials(*dialog, controller->CurrentDialogId(),
                            model != nullptr && model->DialogWillEnd(), starter);
}

// The order of the tag checks matters. The sun and broken-bridge tags act first, so they also take
// effect for a dialog that then leaves for a cutscene; the boss look, the letterbox and the music
// come after that exit and are skipped by it.
void CommandCenterDialogHooks::StartDialogWithSpecials(const Dialogs::DialogDefinition& _dialog,
                                                       const std::string& _dialogId, bool _willEnd,
                                                       const std::function<void()>& _starter) {
    const Dialogs::DialogDefinition* dialog = &_dialog;
    const std::string dialogId = _dialogId;
    const bool willEnd = _willEnd;
    const std::function<void()> starter = _starter;
    CommandCenterView* view = hub.View();

    if (dialog->HasTag(Tools::Tag("special=goto-sun"))) {
        PlayerStatus::PlayerState* player = GameState::PlayerState();
        // The initialized check comes before the POI is read. With no player or no current POI,
        // atSun ends up false and the sun's ambiance is forced.
        Navigation::POI* current =
            player != nullptr && player->CurrentPOIInitialized() ? player->CurrentPOI() : nullptr;
        const bool atSun = current != nullptr && current->Category() == Navigation::POICategory::Sun;
        if (!atSun) {
            // The stellar scene's move to the sun anchor comes with the stellar scene.
            if (Navigation::NavigationSystem* system = CurrentStarSystem()) {
                if (Navigation::POI* sun = system->Sun()) sun->ForceFolderAmbiance();
            }
        }
    }
    if (dialog->HasTag(Tools::Tag("special=brokencc"))) {
        if (view != nullptr) view->BrokeCommandCenter();
        // The run keeps its broken bridge: a continued run comes back to it.
        if (RunState* run = GameState::CurrentRunState()) {
            run->commandCenterBroken = true;
            GameState::ScheduleSave();
        }
        AchieveBrokenBridge();
    }
    if (dialog->HasSceneTag()) {
        const std::string value = dialog->GetTagValue(Tools::Tag("scene")).value_or("");
        // A value that matches no scene is logged and falls through, so the starter still runs on
        // the bridge. The music step at the end tests for the tag itself and stays out in that
        // case too.
        if (const std::optional<SceneName> scene = SceneNameExtensions::FromTag(value)) {
            // Stored before the mode switch, so it can already be read by whatever the switch sets
            // off. OnDialogEndedCb takes a non-empty id as a cutscene still to come and leaves the
            // music alone.
            if (RunState* run = GameState::CurrentRunState()) run->CutsceneDialogId = dialogId;
            hub.Modes().SwitchToCutscene(*scene);
            return;
        }
        Engine::PlatformLog::Assert("The Scene tag " + value + " doesn't exist");
    }
    const bool boss = dialog->IsBossDialog();
    if (boss) {
        // The handles may outlive their switchers, hence the null test. OnDialogEndedCb puts the
        // material back.
        for (const auto& handle : hub.holoMaterialSwitchers) {
            if (Rendering::MaterialSwitcher* holo = handle.Get()) holo->SetBossMaterial();
        }
    }
    // The id is searched for a substring: a boss dialog whose id contains "automated-battleship"
    // anywhere gets the boss holograms but no tint.
    if (boss && dialogId.find("automated-battleship") == std::string::npos && view != nullptr)
        view->TintCommandCenter({});
    UI::CinemaMode* cinema = hub.CinemaModeController();
    // Waiting makes sense only if an activation is about to happen. When cinema mode is already
    // on, or the dialog resumes on its closing line, the starter runs directly.
    if (dialog->HasStoryTag() && !willEnd && cinema != nullptr && !cinema->IsActivated()) {
        // The dialog begins once the letterbox is in.
        auto pending = std::make_shared<Engine::Subscription>();
        *pending = cinema->OnCinemaModeActivated.Subscribe([pending, starter] {
            // Makes the handler fire once; otherwise a later activation would start this dialog
            // again.
            pending->Reset();
            if (starter) starter();
        });
        // Called after subscribing, so an activation reported during this very call is not missed.
        cinema->ActivateCinemaMode(true);
    } else if (starter) {
        starter();
    }
    // Not tied to the letterbox: a story dialog may get its music before its starter has run. A
    // dialog about to end keeps the current music.
    if (!willEnd && !dialog->HasSceneTag()) {
        CommandCenterMusic& music = hub.Music();
        music.PlayMusic(music.SelectAppropriateMusicMoodAtStart(*dialog));
    }
}

// A dialog with a scene tag gets no fade here. A missing controller or definition does not prevent
// the fade.
void CommandCenterDialogHooks::OnDialogStarted() {
    Dialogs::DialogChoiceController* controller = hub.DialogController();
    const Dialogs::DialogDefinition* dialog = controller != nullptr ? controller->Definition() : nullptr;
    if (dialog != nullptr && dialog->HasSceneTag()) return;
    FadeFromBlack();
}

// Loops over a copy of the list because effects add and remove themselves as they are built and
// destroyed, which would invalidate the iterators of the live list. The empty callback means
// nothing here waits for the fades.
void CommandCenterDialogHooks::FadeFromBlack() {
    // The effects answer at once when the screen is already clear.
    for (Dialogs::IDialogFadeEffect* effect :
         std::vector<Dialogs::IDialogFadeEffect*>(Dialogs::DialogFadeEffects::All()))
        effect->FadeFromBlack(kDialogFadeFromBlack, {});
}

// --- Dialog ended

void CommandCenterDialogHooks::OnDialogEndedCb() {
    Dialogs::DialogChoiceController* controller = hub.DialogController();
    const Dialogs::DialogDefinition* dialog = controller != nullptr ? controller->Definition() : nullptr;
    // The chain goes on only when the definition has trigger values and the controller has a next
    // id; failing either, this was the last dialog.
    const bool chainEnds = controller == nullptr || dialog == nullptr ||
                           dialog->GetDialogTriggerValues().empty() || controller->NextDialogId().empty();
    const RunState* run = GameState::CurrentRunState();
    const bool cutscenePending = run != nullptr && !run->CutsceneDialogId.empty();
    // Three cases: a pending cutscene keeps the music as it is, the last dialog of a chain picks
    // its closing mood, and otherwise just the event's own music is reset.
    if (!cutscenePending) {
        CommandCenterMusic& music = hub.Music();
        if (chainEnds && dialog != nullptr) {
            music.PlayMusic(music.SelectAppropriateMusicMoodAtEnd(*dialog));
        } else {
            music.ResetEventsSpecificsMusic();
        }
    }
    // Done after every dialog, boss or not, so no record of the boss look is needed.
    for (const auto& handle : hub.holoMaterialSwitchers) {
        if (Rendering::MaterialSwitcher* holo = handle.Get()) holo->ResetMaterial();
    }
    if (!GameState::IsInScene(SceneName::Navigation)) hub.LightenCommandCenter();
    UI::CinemaMode* cinema = hub.CinemaModeController();
    const std::string dialogId = controller != nullptr ? controller->CurrentDialogId() : std::string();
    // The subscription has to be made before DeactivateCinemaMode below, whose event it waits for.
    if (cinema != nullptr && dialogId.find("intro") != std::string::npos) {
        // After the opening dialog, touch and pad players are shown how to steer the map.
        auto pending = std::make_shared<Engine::Subscription>();
        // A handle rather than a reference, since the letterbox may finish closing after the hub
        // is gone; Get then returns null and the refresh is skipped.
        Engine::ObjectHandle<CommandCenterController> self(hub);
        *pending = cinema->OnCinemaModeDeactivated.Subscribe([self, pending] {
            pending->Reset();
            if (Tools::PlatformOverride::IsMobile() || Tools::PlatformOverride::IsConsole())
                TutorialController::TryStartTutorial("navigation_control", 0.25f, false);
            if (CommandCenterController* live = self.Get())
                live->RefreshPlayerBattleshipStateUIAndResources();
        });
    }
    if (cinema != nullptr) cinema->DeactivateCinemaMode(true);
    // An officer still away comes back at the end of the event.
    if (CommandCenterView* view = hub.View()) view->RetrieveOfficerFromMission(true);
    hub.RefreshPlayerBattleshipStateUIAndResources();
    // Between chained dialogs the flag survives. If dialog A generates a fight and leads to B,
    // FightWasGenerated stays true when A ends and is cleared when B ends without a successor.
    if (chainEnds) {
        fightWasGenerated = false;
        FadeFromBlack();
    }
}

// --- Outcomes and the fight they generate

void CommandCenterDialogHooks::OnFightGeneratedCb(const std::string& _fightData) {
    // Stores the fight on the player first, then chooses how to go on: a victory panel in confined
    // mode, fight mode in the exploration scene, or a logged message elsewhere. The descriptor is
    // therefore set in all three cases.
    PlayerStatus::PlayerState* player = GameState::PlayerState();
    RunState* run = GameState::CurrentRunState();
    if (player == nullptr || run == nullptr) return;
    Navigation::POI* poi = player->CurrentPOIInitialized() ? player->CurrentPOI() : nullptr;
    // The current POI's randomizer is preferred as the parent; the run's own serves when there is
    // no POI.
    Tools::SeededRandomizer randomizer =
        poi != nullptr ? poi->Randomizer().CreateChild(-1) : run->CurrentRunRandomizer().CreateChild(-1);
    player->SetCurrentFightDescriptor(
        std::make_shared<PlayerStatus::FightDescriptor>(randomizer, _fightData));
    // No fight is played here. An empty result is shown as a victory, and its acknowledgement
    // takes the same callback as a dialog outcome.
    if (Root::RootScene::GameInConfinedMode()) {
        if (Outcomes::OutcomeResultUI* panel = hub.OutcomeResultUI()) {
            hub.AwaitOutcomeAcknowledged(*panel, [this](const Outcomes::OutcomeResult& _result) {
                OnDialogOutcomeAcknowledgedCb(_result);
            });
            panel->Init(Outcomes::OutcomeResult(), Outcomes::OutcomeContext::FightVictory);
        }
        return;
    }
    const SceneName scene = GameState::MainScene();
    if (scene != SceneName::Exploration) {
        Engine::PlatformLog::Assert("Fight not handled for scene other than exploration for the moment " +
                                    std::string(SceneNameExtensions::ToString(scene)));
        return;
    }
    hub.Modes().SwitchTo(HubMode::Fight);
}

void CommandCenterDialogHooks::OnDialogOutcomeGeneratedCb(const Outcomes::OutcomeResult& _outcome) {
    // Only ever raised here, so a later outcome without a fight does not erase an earlier one.
    if (_outcome.HasGeneratedFight()) fightWasGenerated = true;
    UI::CinemaMode* cinema = hub.CinemaModeController();
    // The panel waits until cinema mode is off. The outcome is captured by value because the
    // reference ends with this call, while `this` is captured bare, so these hooks must still
    // exist when the event fires.
    if (cinema != nullptr && cinema->IsActivated()) {
        auto pending = std::make_shared<Engine::Subscription>();
        *pending = cinema->OnCinemaModeDeactivated.Subscribe([this, pending, _outcome] {
            pending->Reset();
            hub.RefreshPlayerBattleshipStateUIAndResources();
            DisplayDialogOutcome(_outcome);
        });
        cinema->DeactivateCinemaMode(true);
        return;
    }
    DisplayDialogOutcome(_outcome);
}

void CommandCenterDialogHooks::DisplayDialogOutcome(const Outcomes::OutcomeResult& _outcome) {
    Outcomes::OutcomeContext context = Outcomes::OutcomeContext::EventOutcome;
    if (_outcome.HasGeneratedFight()) {
        Dialogs::DialogChoiceController* dialog = hub.DialogController();
        Dialogs::DialogModel* model = dialog != nullptr ? dialog->CurrentDialog() : nullptr;
        if (model != nullptr) {
            // An entry bookmarked "ambush" gives "ambush_return". If the definition has no such
            // bookmark, the player's stored one is left untouched.
            const std::string bookmark = model->CurrentEntryBookmark() + "_return";
            // The dialog resumes there once the fight is won.
            if (model->CurrentClonedDefinition().BookmarkExists(bookmark)) {
                if (PlayerStatus::PlayerState* player = GameState::PlayerState())
                    player->dialogBookmark = bookmark;
            }
        }
        context = Outcomes::OutcomeContext::PrepareToFight;
    }
    Outcomes::OutcomeResultUI* panel = hub.OutcomeResultUI();
    if (panel == nullptr) return;
    // Registered before Init fills the panel, so no acknowledgement can come ahead of its
    // listener.
    hub.AwaitOutcomeAcknowledged(
        *panel, [this](const Outcomes::OutcomeResult& _result) { OnDialogOutcomeAcknowledgedCb(_result); });
    panel->Init(_outcome, context);
}

void CommandCenterDialogHooks::OnDialogOutcomeAcknowledgedCb(const Outcomes::OutcomeResult& _outcome) {
    // With a fight the dialog waits: the fight mode follows the fight the run has raised.
    if (_outcome.HasGeneratedFight()) return;
    if (Dialogs::DialogChoiceController* dialog = hub.DialogController()) dialog->Continue(true);
}

}  // namespace Velmora::CommandCenter
