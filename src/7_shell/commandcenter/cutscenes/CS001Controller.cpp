/*
 * Drives the intro with a stage number, skipNumber, and one stored end callback. Start picks one
 * of four paths: the recap after a restart, the chapter-five opening, a delayed jump to the menu
 * point, or full playback. At the menu point PauseForMenu gives the menu an answer function, which
 * either resumes the timeline or goes straight to the start action. Skip moves the stage from 0 to
 * 1 to 2 and then ends the intro, and the dialog's completion ends it through the same
 * OnDialogEndedCallback. Objects named in the layout are looked up at each use, and a missing one
 * just drops its step.
 */
#include "7_shell/commandcenter/cutscenes/CS001Controller.h"

#include "7_shell/commandcenter/cutscenes/IAwakeningSequence.h"

#include "1_foundation/engine/Button.h"
#include "1_foundation/engine/ChildLookup.h"
#include "1_foundation/engine/Ease.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/TimelinePlayer.h"
#include "1_foundation/engine/Transform.h"
#include "1_foundation/engine/UIParticles.h"
#include "1_foundation/engine/WaitForEndOfFrame.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "1_foundation/tools/WwiseEventBehaviour.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "2_rules/events/DialogController.h"
#include "2_rules/profile/SaveState.h"
#include "2_rules/profile/StoryProgression.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/gamestate/IntroCutsceneFlags.h"
#include "4_game/root/RootScene.h"
#include "5_kit/rendering/FadingImageEffects.h"

#include <memory>
#include <vector>

namespace Velmora::Cutscenes {

namespace {

using Tools::Audio::WwiseEventLinkNames;
using Tools::Audio::WwiseEventLinks;

constexpr int kDelayedSkipFrames = 5;
// The intro's dialog draws from its own sequence, as every cutscene's does: the same on every play,
// with or without a run.
constexpr int kIntroDialogSeed = 42;
constexpr const char* kLogContext = "Intro";

}  // namespace

// --- The process-wide flags

bool CS001Controller::IsFromChapterFour() {
    // The three flags live in IntroCutsceneFlags and not in the controller, so a value set before
    // this controller exists is still there when its Start reads it.
    return IntroCutsceneFlags::isFromChapterFour;
}
void CS001Controller::SetFromChapterFour(bool _value) {
    IntroCutsceneFlags::isFromChapterFour = _value;
}
bool CS001Controller::IsFromRestartAndRecap() {
    return IntroCutsceneFlags::isFromRestartAndRecap;
}
void CS001Controller::SetFromRestartAndRecap(bool _value) {
    IntroCutsceneFlags::isFromRestartAndRecap = _value;
}
// A one-shot request: the next resume from the menu chooses the dialog again and clears the flag.
bool CS001Controller::RefreshDialog() {
    return IntroCutsceneFlags::refreshDialog;
}
void CS001Controller::SetRefreshDialog(bool _value) {
    IntroCutsceneFlags::refreshDialog = _value;
}

// --- Set-up

CS001Controller::CS001Controller(const CS001Controller& _other)
    : ComponentOf(_other),
      startFadeDuration(_other.startFadeDuration),
      skipButtonName(_other.skipButtonName),
      crystalName(_other.crystalName),
      crystalParticlesName(_other.crystalParticlesName),
      rigEventHandlerName(_other.rigEventHandlerName),
      musicEventName(_other.musicEventName) {}

// Only names are stored here. Find resolves them later, so reading needs none of the objects to
// exist yet.
void CS001Controller::Read(Engine::FieldReader& _fields) {
    _fields.Read("startFadeDuration", startFadeDuration);
    _fields.Read("skipButton", skipButtonName);
    _fields.Read("crystal", crystalName);
    _fields.Read("crystalParticles", crystalParticlesName);
    _fields.Read("rigEventHandler", rigEventHandlerName);
    _fields.Read("musicEvent", musicEventName);
}

// Searches below the controller's own object only. Callers must test for null, which stands for a
// layout without that object.
Engine::GameObject* CS001Controller::Find(const std::string& _name) const {
    return Engine::FindDescendant(gameObject(), _name);
}

// Falls back to a search when the handle set in Awake is empty, which also covers calls made
// before Awake. The result of that search is not kept, as the method is const.
Engine::TimelinePlayer* CS001Controller::PlayableDirector() const {
    if (Engine::TimelinePlayer* player = playableDirector.Get()) return player;
    return gameObject().GetComponentInChildren<Engine::TimelinePlayer>(true);
}

// The sequence is known only by its interface, so each component of the object is cast in turn and
// the first that implements it is used.
IAwakeningSequence* CS001Controller::RigEventHandler() const {
    Engine::GameObject* object = Find(rigEventHandlerName);
    if (object == nullptr) return nullptr;
    for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
        if (auto* sequence = dynamic_cast<IAwakeningSequence*>(object->GetComponentAt(i))) return sequence;
    }
    return nullptr;
}

Engine::Button* CS001Controller::SkipButton() const {
    Engine::GameObject* object = Find(skipButtonName);
    return object != nullptr ? object->GetComponent<Engine::Button>() : nullptr;
}

const std::vector<Engine::ObjectHandle<Rendering::FadingImageEffects>>&
CS001Controller::FadingImageEffectsControllers() {
    // The flag is set before the search, so an empty result is remembered too and the assertion
    // below fires at most once per controller. Scenes loaded after the first call are not
    // searched.
    if (!fadesLookedUp) {
        fadesLookedUp = true;
        fadingImageEffectsControllers.clear();
        for (Engine::Scene* scene : Engine::SceneManager::LoadedScenes()) {
            for (std::size_t i = 0; i < scene->RootCount(); ++i) {
                std::vector<Rendering::FadingImageEffects*> found;
                scene->GetRoot(i)->GetComponentsInChildren(found, true);
                for (Rendering::FadingImageEffects* effect : found)
                    fadingImageEffectsControllers.emplace_back(*effect);
            }
        }
        if (fadingImageEffectsControllers.empty())
            Engine::PlatformLog::Assert("There should be at least one fading ImageEffect On Scene(s)",
                                        kLogContext);
    }
    // The list holds handles, and an effect may be destroyed after the lookup, so callers test
    // Get() on each entry.
    return fadingImageEffectsControllers;
}

std::string CS001Controller::ChapterRecapDialog() {
    const SaveState* profile = GameState::CurrentSaveState();
    if (profile == nullptr) return INTRODUCTION_DIALOG;
    return profile->StoryProgression().GetStoryRecapDialogIdLocalizer(GameState::CurrentChapterNumber());
}

void CS001Controller::SetSkipInteractable(bool _interactable) {
    if (Engine::Button* button = SkipButton()) button->interactable = _interactable;
}

void CS001Controller::ShowSkipButton() {
    if (Engine::GameObject* object = Find(skipButtonName)) object->SetActive(true);
}

void CS001Controller::HideSkipButton() {
    if (Engine::GameObject* object = Find(skipButtonName)) object->SetActive(false);
}

void CS001Controller::SetMusicEnabled(bool _enabled) {
    Engine::GameObject* object = Find(musicEventName);
    if (object == nullptr) return;
    if (auto* music = object->GetComponent<Tools::Audio::WwiseEventBehaviour>()) music->SetEnabled(_enabled);
}

// Turns the screen black in zero seconds and, when that fade reports its end, clears it over
// startFadeDuration. This hides the jump in the timeline that Skip makes.
void CS001Controller::FadeBlackThenClear() {
    const float duration = startFadeDuration;
    for (const auto& handle : FadingImageEffectsControllers()) {
        Rendering::FadingImageEffects* effect = handle.Get();
        if (effect == nullptr) continue;
        // The callback can run after this loop has ended, so it captures its own copy of the
        // handle and the duration by value, not the loop's reference or the controller, and tests
        // the effect again.
        Engine::ObjectHandle<Rendering::FadingImageEffects> kept = handle;
        effect->FadeToBlack(
            0.0f,
            [kept, duration] {
                if (Rendering::FadingImageEffects* fade = kept.Get())
                    fade->FadeFromBlack(duration, {}, Engine::Ease::InQuad);
            },
            Engine::Ease::OutQuad, true);
    }
}

// --- Life

void CS001Controller::Awake() {
    if (Engine::TimelinePlayer* player = gameObject().GetComponentInChildren<Engine::TimelinePlayer>(true))
        playableDirector = Engine::ObjectHandle<Engine::TimelinePlayer>(*player);
    // Silent until Start reaches full playback, the one path here that enables it. The recap,
    // chapter-five and returning-player paths leave it disabled.
    SetMusicEnabled(false);
}

void CS001Controller::OnDestroy() {
    // Both subscriptions hold lambdas with a raw pointer to this controller, so they must be
    // dropped before it is gone.
    skipClicked.Reset();
    dialogEnded.Reset();
}

void CS001Controller::Start() {
    // The scene's dialog screen has made its controller by now.
    if (Engine::Button* button = SkipButton()) skipClicked = button->onClick.Subscribe([this] { Skip(); });
    if (auto* dialogs = gameObject().GetComponentInChildren<Dialogs::DialogController>(true)) {
        // The fixed seed must be in place before the dialog draws its first number, or the
        // sequence would differ between plays.
        dialogs->OverwriteRandomizer(std::make_shared<Tools::SeededRandomizer>(kIntroDialogSeed, 0));
        dialogEnded = dialogs->OnDialogCompletedEvent().Subscribe([this] { OnDialogEndedCallback(); });
    }
    skipNumber = 0;
    IIntroMainMenu* menu = MainMenu();
    // Tested first, so a restart wins even when the chapter-five conditions hold as well. The flag
    // is cleared later, in the callback given to HideBlackScreen.
    if (menu != nullptr && IntroCutsceneFlags::isFromRestartAndRecap) {
        RestartAndRecap();
        return;
    }
    // Both conditions are needed: a first chapter-five start without the chapter-four flag goes on
    // to the tests below.
    if (menu != nullptr && menu->IsPlayerFirstChapterFiveStart() && IntroCutsceneFlags::isFromChapterFour) {
        ChapterFiveSpecitics();
        return;
    }
    // Confined mode runs without a root scene, so there is no black screen to hide.
    const bool rootExists = !Root::RootScene::GameInConfinedMode();
    if (menu != nullptr && !menu->IsPlayerFirstStart()) {
        if (rootExists) Root::RootScene::HideBlackScreen({});
        // Stage 0 makes the delayed Skip jump to the menu point at 89.63 s instead of playing the
        // travelling shot.
        DelayedSkip(0);
        return;
    }
    // Full playback, reached on the very first start or when there is no menu at all.
    if (rootExists) Root::RootScene::HideBlackScreen({});
    SetMusicEnabled(true);
    SetSkipInteractable(true);
    if (Engine::TimelinePlayer* player = PlayableDirector()) player->Play();
    ShowSkipButton();
    const float duration = startFadeDuration;
    // The fade here starts from black directly, without the step to black of FadeBlackThenClear,
    // because no jump in the timeline has to be covered.
    for (const auto& handle : FadingImageEffectsControllers()) {
        if (Rendering::FadingImageEffects* effect = handle.Get())
            effect->FadeFromBlack(duration, {}, Engine::Ease::InQuad);
    }
}

void CS001Controller::DelayedSkip(int _skipNumber) {
    // A routine needs an active, enabled controller; otherwise nothing is scheduled and the stage
    // stays as it is.
    if (IsActiveAndEnabled()) StartRoutine(DelayedSkipRoutine(_skipNumber));
}

Engine::Routine CS001Controller::DelayedSkipRoutine(int _skipNumber) {
    for (int i = 0; i < kDelayedSkipFrames; ++i) co_await Engine::WaitForEndOfFrame();
    // The timeline is started before the skip, because StageTwoSkip only moves its time and relies
    // on it already playing.
    if (Engine::TimelinePlayer* player = PlayableDirector()) player->Play();
    // Set after the wait, right before Skip reads it: with the time still near zero, 0 leads to
    // the menu point and 1 straight to StageTwoSkip.
    skipNumber = _skipNumber;
    Skip();
}

// --- The skip button

void CS001Controller::Skip() {
    IIntroMainMenu* menu = MainMenu();
    // Without a menu there is no menu point to stop at, so a skip at any stage ends the intro.
    if (menu == nullptr) {
        OnDialogEndedCallback();
        return;
    }
    Engine::TimelinePlayer* player = PlayableDirector();
    // A missing player counts as time 0, which leaves the choice below to skipNumber alone.
    const double time = player != nullptr ? player->Time() : 0.0;
    // The first two stages need both the right number and a time before their target, so a skip
    // never moves the timeline backwards. At 50 s with stage 0 it jumps to 89.63 s; at 100 s with
    // stage 1 it jumps to 120 s.
    if (time < MENU_TIME && skipNumber == 0) {
        FadeBlackThenClear();
        WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::IntroVerticalTravellingSkip, &gameObject());
        SetSkipInteractable(false);
        skipNumber = 1;
        if (player != nullptr) {
            player->Pause();
            // Manual mode keeps game time from moving the timeline while the menu is up, and
            // Evaluate applies the new time although the player is paused. UnPauseFromMenu has to
            // switch back to GameTime.
            player->SetTimeUpdateMode(Engine::TimelineUpdateMode::Manual);
            player->SetTime(MENU_TIME);
            player->Evaluate();
        }
        HideSkipButton();
        // The dialog is chosen now, long before it is told. If the choice goes stale while the
        // menu is open, the refreshDialog flag makes the resume choose again.
        if (IAwakeningSequence* rig = RigEventHandler())
            rig->SetDialogueId(menu->IsPlayerFirstStart() ? INTRODUCTION_DIALOG : ChapterRecapDialog());
        return;
    }
    if (time < DIALOGUE_TIME && skipNumber == 1) {
        StageTwoSkip();
        return;
    }
    // The last stage has no time limit: the dialog may run for as long as the player likes, and a
    // skip ends it at any moment.
    if (skipNumber == 2) OnDialogEndedCallback();
}

// Brings the scene to the state it would have when the dialog begins: the time at 120 s, the
// awakening sequence completed, and the crystal and its particles gone.
void CS001Controller::StageTwoSkip() {
    WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::AwakeningDialogAnimationSkip, &gameObject());
    if (Engine::TimelinePlayer* player = PlayableDirector()) player->SetTime(DIALOGUE_TIME);
    if (IAwakeningSequence* rig = RigEventHandler()) rig->SkipToComplete();
    if (Engine::GameObject* particles = Find(crystalParticlesName)) {
        std::vector<Engine::UIParticles*> motes;
        particles->GetComponentsInChildren(motes, true);
        // The particle fields are stopped while their object is still active, and only then is it
        // switched off.
        for (Engine::UIParticles* field : motes) field->Stop(true);
        particles->SetActive(false);
    }
    if (Engine::GameObject* crystal = Find(crystalName)) crystal->SetActive(false);
    HideSkipButton();
    // From here the next Skip ends the intro.
    skipNumber = 2;
}

// --- The menu point

void CS001Controller::PauseForMenu() {
    IIntroMainMenu* menu = MainMenu();
    // With no menu to show, the timeline is not paused and runs on into the awakening; only the
    // sound link is triggered.
    if (menu == nullptr) {
        WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::AwakeningDialogSceneNewGame, &gameObject());
        return;
    }
    if (Engine::TimelinePlayer* player = PlayableDirector()) player->Pause();
    SetSkipInteractable(false);
    HideSkipButton();
    const SaveState* profile = GameState::CurrentSaveState();
    // A missing profile counts as a run not won, which leads to the answer that resumes the
    // timeline.
    const bool wonLastRun = profile != nullptr && profile->hasWonLastRun;
    Engine::ObjectHandle<CS001Controller> self(*this);
    IIntroMainMenu::StartCallback answer;
    // After a won run the player goes straight on without the awakening, except on the first
    // chapter-five start, which has a dialog of its own to tell.
    if (!wonLastRun || menu->IsPlayerFirstChapterFiveStart()) {
        // The menu may keep the answer for longer than this controller lives, so it holds a handle
        // and does nothing once the controller is gone.
        answer = [self](std::function<void()> _action) {
            if (CS001Controller* intro = self.Get()) intro->UnPauseFromMenu(std::move(_action));
        };
    } else {
        answer = [self](std::function<void()> _action) {
            if (CS001Controller* intro = self.Get()) intro->DirectToRunCusto(std::move(_action));
        };
    }
    // The second argument tells whether the menu point was reached by a skip: the stage is 1 after
    // a jump and still 0 when the shot played through.
    menu->DelayedInitialization(std::move(answer), skipNumber != 0);
}

void CS001Controller::UnPauseFromMenu(std::function<void()> _action) {
    // Kept for the end of the dialog; OnDialogEndedCallback runs it then, not now.
    onEndCallback = std::move(_action);
    IIntroMainMenu* menu = MainMenu();
    Engine::ObjectHandle<CS001Controller> self(*this);
    const auto resume = [self] {
        CS001Controller* intro = self.Get();
        if (intro == nullptr) return;
        // The refresh comes before the timeline resumes, so the sequence has its new dialog before
        // it plays on.
        if (IntroCutsceneFlags::refreshDialog) {
            intro->RefreshStartingDialog();
            IntroCutsceneFlags::refreshDialog = false;
        }
        WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::AwakeningDialogSceneNewGame,
                                          &intro->gameObject());
        if (Engine::TimelinePlayer* player = intro->PlayableDirector()) {
            // Undoes the Manual mode set by Skip; without this the resumed timeline would not
            // advance with game time.
            player->SetTimeUpdateMode(Engine::TimelineUpdateMode::GameTime);
            player->Resume();
        }
        IIntroMainMenu* shown = intro->MainMenu();
        // A returning player gets the button back at stage 1, so the next click jumps to the
        // dialog. On the very first start it stays hidden, as PauseForMenu left it.
        if (shown != nullptr && !shown->IsPlayerFirstStart()) {
            intro->SetSkipInteractable(true);
            intro->skipNumber = 1;
            intro->ShowSkipButton();
        }
    };
    if (menu == nullptr) {
        resume();
        return;
    }
    menu->Hide(resume);
}

// Neither resumes the timeline nor stores an end callback: the action runs as soon as the menu
// reports itself hidden, or at once without a menu.
void CS001Controller::DirectToRunCusto(std::function<void()> _action) {
    IIntroMainMenu* menu = MainMenu();
    if (menu == nullptr) {
        if (_action) _action();
        return;
    }
    menu->Hide([action = std::move(_action)] {
        if (action) action();
    });
}

void CS001Controller::OnDialogEndedCallback() {
    if (onEndCallback) {
        // Runs a copy, because the action may replace onEndCallback or destroy this controller,
        // and either would destroy the function while it is running.
        const std::function<void()> action = onEndCallback;
        action();
        return;
    }
    // No stored callback means that no game was started from the menu, so the end leads back
    // there.
    Root::RootScene::TriggerEvent("exit-cutscene");
}

void CS001Controller::RefreshStartingDialog() {
    IAwakeningSequence* rig = RigEventHandler();
    IIntroMainMenu* menu = MainMenu();
    if (rig == nullptr) return;
    // The order matters: the very first start takes precedence over the first chapter-five start,
    // and without a menu the recap is used.
    if (menu != nullptr && menu->IsPlayerFirstStart()) {
        rig->SetDialogueId(INTRODUCTION_DIALOG);
    } else if (menu != nullptr && menu->IsPlayerFirstChapterFiveStart()) {
        rig->SetDialogueId(CHAPTER_FIVE_DIALOG);
    } else {
        rig->SetDialogueId(ChapterRecapDialog());
    }
}

// --- After a defeat, and after the chapter-four ending

void CS001Controller::RestartAndRecap() {
    IIntroMainMenu* menu = MainMenu();
    FadeBlackThenClear();
    SetSkipInteractable(false);
    if (IAwakeningSequence* rig = RigEventHandler())
        rig->SetDialogueId(menu != nullptr && menu->IsPlayerFirstStart() ? INTRODUCTION_DIALOG
                                                                         : ChapterRecapDialog());
    // The menu's answer is never asked for on this path, so the end callback is set here. It looks
    // the menu up when it runs instead of keeping a pointer that could go stale.
    onEndCallback = [] {
        if (IIntroMainMenu* shown = IntroMainMenu::Get()) shown->StartGame();
    };
    WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::IntroVerticalTravellingSkip, &gameObject());
    if (menu != nullptr) menu->ActivateMenuMusic(true);
    WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::AwakeningDialogSceneNewGame, &gameObject());
    // Starting at stage 1 passes over the menu point: after the wait the timeline goes straight to
    // 120 s.
    DelayedSkip(1);
    // Cleared in the callback, after Start has chosen its path by it. The lambda captures nothing,
    // so it does not depend on this controller still existing.
    Root::RootScene::HideBlackScreen([] { IntroCutsceneFlags::isFromRestartAndRecap = false; });
}

// Takes the same route as RestartAndRecap, but with the fixed chapter-five dialog, and clears the
// chapter-four flag instead.
void CS001Controller::ChapterFiveSpecitics() {
    IIntroMainMenu* menu = MainMenu();
    FadeBlackThenClear();
    SetSkipInteractable(false);
    if (IAwakeningSequence* rig = RigEventHandler()) rig->SetDialogueId(CHAPTER_FIVE_DIALOG);
    onEndCallback = [] {
        if (IIntroMainMenu* shown = IntroMainMenu::Get()) shown->StartGame();
    };
    DelayedSkip(1);
    WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::IntroVerticalTravellingSkip, &gameObject());
    if (menu != nullptr) menu->ActivateMenuMusic(true);
    WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::AwakeningDialogSceneNewGame, &gameObject());
    Root::RootScene::HideBlackScreen([] { IntroCutsceneFlags::isFromChapterFour = false; });
}

}  // namespace Velmora::Cutscenes
