// The command centre around the event dialogs told on the bridge: the specials named by a dialog's
// tags, the boss look, the cinema mode of story dialogs, the music moods and the fade from black.
#include "7_shell/commandcenter/CommandCenterController.h"

#include "7_shell/commandcenter/CommandCenterView.h"

#include "1_foundation/core/SceneNameExtensions.h"
#include "1_foundation/definitions/AchievementDatabase.h"
#include "1_foundation/definitions/BattleshipDefinition.h"
#include "1_foundation/definitions/DialogDefinition.h"
#include "1_foundation/definitions/Difficulty.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/NavigationAlertLevel.h"
#include "1_foundation/definitions/POICategory.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/tools/Tag.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "1_foundation/ui/CinemaMode.h"
#include "2_rules/events/DialogChoiceController.h"
#include "2_rules/events/DialogModel.h"
#include "2_rules/events/IDialogFadeEffect.h"
#include "2_rules/navigation/NavigationContext.h"
#include "2_rules/navigation/NavigationSystem.h"
#include "2_rules/navigation/POI.h"
#include "2_rules/player/PlayerState.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/TutorialController.h"
#include "2_rules/profile/SaveState.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/gamestate/RunState.h"
#include "4_game/root/RootScene.h"

#include <algorithm>
#include <cctype>
#include <memory>

namespace Velmora::CommandCenter {

namespace {

using Tools::Audio::WwiseEventLinkNames;
using Tools::Audio::WwiseEventLinks;

constexpr float kDialogFadeFromBlack = 0.25f;

Navigation::NavigationSystem* CurrentStarSystem() {
    return Navigation::NavigationContext::HasContext() ? Navigation::NavigationContext::Get().CurrentSystem()
                                                       : nullptr;
}

// The scene a "scene" tag names: "-" read as "_", compared with the lower-case member names.
std::optional<SceneName> SceneOfTag(const std::string& _value) {
    std::string wanted = _value;
    std::replace(wanted.begin(), wanted.end(), '-', '_');
    for (int value = 0; value <= static_cast<int>(SceneName::CS006_Earth_Ending); ++value) {
        const auto scene = static_cast<SceneName>(value);
        std::string name(SceneNameExtensions::ToString(scene));
        if (name.empty()) continue;
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char _c) { return static_cast<char>(std::tolower(_c)); });
        if (name == wanted) return scene;
    }
    return std::nullopt;
}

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

void CommandCenterController::OnDialogStartedOrResumedCb(
    const std::function<void()>& _dialogStarterCallback) {
    const std::function<void()> starter = _dialogStarterCallback;
    Dialogs::DialogChoiceController* controller = DialogController();
    const Dialogs::DialogDefinition* dialog = controller != nullptr ? controller->Definition() : nullptr;
    if (dialog == nullptr) {
        if (starter) starter();
        return;
    }
    const Dialogs::DialogModel* model = controller->CurrentDialog();
    StartDialogWithSpecials(*dialog, controller->CurrentDialogId(),
                            model != nullptr && model->DialogWillEnd(), starter);
}

void CommandCenterController::StartDialogWithSpecials(const Dialogs::DialogDefinition& _dialog,
                                                      const std::string& _dialogId, bool _willEnd,
                                                      const std::function<void()>& _starter) {
    const Dialogs::DialogDefinition* dialog = &_dialog;
    const std::string dialogId = _dialogId;
    const bool willEnd = _willEnd;
    const std::function<void()> starter = _starter;
    CommandCenterView* view = View();

    if (dialog->HasTag(Tools::Tag("special=goto-sun"))) {
        PlayerStatus::PlayerState* player = GameState::PlayerState();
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
        if (const std::optional<SceneName> scene = SceneOfTag(value)) {
            if (RunState* run = GameState::CurrentRunState()) run->CutsceneDialogId = dialogId;
            modeSwitch.SwitchToCutscene(*scene);
            return;
        }
        Engine::PlatformLog::Assert("The Scene tag " + value + " doesn't exist");
    }
    const bool boss = dialog->IsBossDialog();
    if (boss) {
        for (const auto& handle : holoMaterialSwitchers) {
            if (Rendering::MaterialSwitcher* holo = handle.Get()) holo->SetBossMaterial();
        }
    }
    if (boss && dialogId.find("automated-battleship") == std::string::npos && view != nullptr)
        view->TintCommandCenter({});
    UI::CinemaMode* cinema = cinemaModeController.Get();
    if (dialog->HasStoryTag() && !willEnd && cinema != nullptr && !cinema->IsActivated()) {
        // The dialog begins once the letterbox is in.
        auto pending = std::make_shared<Engine::Subscription>();
        *pending = cinema->OnCinemaModeActivated.Subscribe([pending, starter] {
            pending->Reset();
            if (starter) starter();
        });
        cinema->ActivateCinemaMode(true);
    } else if (starter) {
        starter();
    }
    if (!willEnd && !dialog->HasSceneTag()) PlayMusic(SelectAppropriateMusicMoodAtStart(*dialog));
}

void CommandCenterController::OnDialogStarted() {
    Dialogs::DialogChoiceController* controller = DialogController();
    const Dialogs::DialogDefinition* dialog = controller != nullptr ? controller->Definition() : nullptr;
    if (dialog != nullptr && dialog->HasSceneTag()) return;
    FadeFromBlack();
}

void CommandCenterController::FadeFromBlack() {
    // The effects answer at once when the screen is already clear.
    for (Dialogs::IDialogFadeEffect* effect :
         std::vector<Dialogs::IDialogFadeEffect*>(Dialogs::DialogFadeEffects::All()))
        effect->FadeFromBlack(kDialogFadeFromBlack, {});
}

// --- Dialog ended

void CommandCenterController::OnDialogEndedCb() {
    Dialogs::DialogChoiceController* controller = DialogController();
    const Dialogs::DialogDefinition* dialog = controller != nullptr ? controller->Definition() : nullptr;
    const bool chainEnds = controller == nullptr || dialog == nullptr ||
                           dialog->GetDialogTriggerValues().empty() || controller->NextDialogId().empty();
    const RunState* run = GameState::CurrentRunState();
    const bool cutscenePending = run != nullptr && !run->CutsceneDialogId.empty();
    if (!cutscenePending) {
        if (chainEnds && dialog != nullptr) {
            PlayMusic(SelectAppropriateMusicMoodAtEnd(*dialog));
        } else {
            ResetEventsSpecificsMusic();
        }
    }
    for (const auto& handle : holoMaterialSwitchers) {
        if (Rendering::MaterialSwitcher* holo = handle.Get()) holo->ResetMaterial();
    }
    if (!GameState::IsInScene(SceneName::Navigation)) LightenCommandCenter();
    UI::CinemaMode* cinema = cinemaModeController.Get();
    const std::string dialogId = controller != nullptr ? controller->CurrentDialogId() : std::string();
    if (cinema != nullptr && dialogId.find("intro") != std::string::npos) {
        // After the opening dialog, touch and pad players are shown how to steer the map.
        auto pending = std::make_shared<Engine::Subscription>();
        Engine::ObjectHandle<CommandCenterController> self(*this);
        *pending = cinema->OnCinemaModeDeactivated.Subscribe([self, pending] {
            pending->Reset();
            if (Tools::PlatformOverride::IsMobile() || Tools::PlatformOverride::IsConsole())
                TutorialController::TryStartTutorial("navigation_control", 0.25f, false);
            if (CommandCenterController* hub = self.Get()) hub->RefreshPlayerBattleshipStateUIAndResources();
        });
    }
    if (cinema != nullptr) cinema->DeactivateCinemaMode(true);
    // An officer still away comes back at the end of the event.
    if (CommandCenterView* view = View()) view->RetrieveOfficerFromMission(true);
    RefreshPlayerBattleshipStateUIAndResources();
    if (chainEnds) {
        fightWasGenerated = false;
        FadeFromBlack();
    }
}

// --- Music moods

WwiseEventLinkNames CommandCenterController::MusicMoodAtStart(const MusicFacts& _facts) {
    if (_facts.boss && _facts.fightWasGenerated)
        return _facts.finalSector ? WwiseEventLinkNames::MusicMood_Event_Story_Solemn_Calm
                                  : WwiseEventLinkNames::Mus_Battle_Boss_Victory;
    if (_facts.boss)
        return _facts.finalSector ? WwiseEventLinkNames::Mus_Battle_Boss_Story_PreFight
                                  : WwiseEventLinkNames::Mus_Battle_Boss_PreFight;
    if (_facts.story) return StoryMusicFromTag(_facts.musicTag);
    return MusicFromAlertLevel(_facts.hostileSystem);
}

WwiseEventLinkNames CommandCenterController::StoryMusicFromTag(const std::string& _value) {
    if (_value == "solemn-calm") return WwiseEventLinkNames::MusicMood_Event_Story_Solemn_Calm;
    if (_value == "solemn-intense") return WwiseEventLinkNames::MusicMood_Event_Story_Solemn_Intense;
    return WwiseEventLinkNames::MusicMood_Event_Story_Plot;
}

WwiseEventLinkNames CommandCenterController::MusicFromAlertLevel(bool _hostileSystem) {
    return _hostileSystem ? WwiseEventLinkNames::CommandCenterMusicHostile
                          : WwiseEventLinkNames::CommandCenterMusicNormal;
}

CommandCenterController::MusicFacts CommandCenterController::MusicFactsOf(
    const Dialogs::DialogDefinition& _dialog) const {
    MusicFacts facts;
    facts.boss = _dialog.IsBossDialog();
    facts.fightWasGenerated = fightWasGenerated;
    const RunState* run = GameState::CurrentRunState();
    facts.finalSector = run != nullptr && run->IsLastSectorOfChapter();
    facts.story = _dialog.HasStoryTag();
    const Navigation::NavigationSystem* system = CurrentStarSystem();
    facts.hostileSystem =
        system != nullptr && system->AlertLevel() == Navigation::NavigationAlertLevel::Hostile;
    facts.musicTag = _dialog.GetTagValue(Tools::Tag(WwiseEventLinks::MUSIC_TAG)).value_or("");
    return facts;
}

WwiseEventLinkNames CommandCenterController::SelectAppropriateMusicMoodAtStart(
    const Dialogs::DialogDefinition& _dialog) {
    const MusicFacts facts = MusicFactsOf(_dialog);
    if (!facts.boss && !facts.story) return GetMusicFromAlertLevel();
    return MusicMoodAtStart(facts);
}

WwiseEventLinkNames CommandCenterController::SelectAppropriateMusicMoodAtEnd(
    const Dialogs::DialogDefinition& _dialog) {
    ResetEventsSpecificsMusic();
    shouldResetMusicAtMove = false;
    const MusicFacts facts = MusicFactsOf(_dialog);
    if (facts.boss && facts.fightWasGenerated) {
        // The victory music plays on until the next move between points.
        shouldResetMusicAtMove = true;
        return facts.finalSector ? WwiseEventLinkNames::MusicMood_Event_Story_Solemn_Calm
                                 : WwiseEventLinkNames::Mus_Battle_Boss_Victory;
    }
    return GetMusicFromAlertLevel();
}

WwiseEventLinkNames CommandCenterController::GetStoryMusicFromTag(
    const Dialogs::DialogDefinition& _dialog) const {
    return StoryMusicFromTag(MusicFactsOf(_dialog).musicTag);
}

WwiseEventLinkNames CommandCenterController::GetMusicFromAlertLevel() {
    ResetEventsSpecificsMusic();
    const Navigation::NavigationSystem* system = CurrentStarSystem();
    return MusicFromAlertLevel(system != nullptr &&
                               system->AlertLevel() == Navigation::NavigationAlertLevel::Hostile);
}

void CommandCenterController::ResetEventsSpecificsMusic() {
    PlayMusic(WwiseEventLinkNames::EventStoryEnd);
    PlayMusic(WwiseEventLinkNames::EventNormalEnd);
}

void CommandCenterController::PlayMusic(WwiseEventLinkNames _link) {
    WwiseEventLinks::TriggerNamedLink(_link, &gameObject());
}

}  // namespace Velmora::CommandCenter
