#pragma once

#include "7_shell/commandcenter/cutscenes/IIntroMainMenu.h"

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Routine.h"
#include "1_foundation/engine/Subscription.h"

#include <functional>
#include <string>
#include <vector>

namespace Velmora::Engine {
class Button;
class GameObject;
class TimelinePlayer;
}  // namespace Velmora::Engine

namespace Velmora::Rendering {
class FadingImageEffects;
}

namespace Velmora::Cutscenes {

class IAwakeningSequence;

// The intro behind the main menu. Its timeline opens on a long vertical travelling shot and pauses
// at the menu point (89.63 s), where the menu is shown; once the player starts a game it resumes
// into the awakening scene (from 120 s), whose animation sequence ends in a dialog (the
// introduction on the very first start, the chapter's story recap later, a dialog of its own on the
// first start of chapter five), and that dialog's end starts the run. A returning player jumps to
// the menu point after five frames; the skip button has three stages (to the menu point, to the
// dialog, past the dialog). Played alone (the menu's "Replay the intro"), every skip and the end go
// back to the menu with "exit-cutscene".
//
// Layout fields, names of objects below it: "skipButton", "crystal", "crystalParticles",
// "rigEventHandler" (the object whose component plays the awakening sequence), "musicEvent"; and
// "startFadeDuration" (seconds, default 1). The skip button's click is its skip, and the end of
// the dialog told by the dialog controller below it is the end of the intro.
class CS001Controller : public Engine::ComponentOf<CS001Controller> {
public:
    static constexpr double MENU_TIME = 89.63;
    static constexpr double DIALOGUE_TIME = 120.0;
    static constexpr const char* INTRODUCTION_DIALOG = "introduction_localizer";
    static constexpr const char* CHAPTER_FIVE_DIALOG = "dididod-tells-the-truth_localizer";

    // The process-wide flags (IntroCutsceneFlags).
    static bool IsFromChapterFour();
    static void SetFromChapterFour(bool _value);
    static bool IsFromRestartAndRecap();
    static void SetFromRestartAndRecap(bool _value);
    static bool RefreshDialog();
    static void SetRefreshDialog(bool _value);

    float startFadeDuration = 1.0f;
    int skipNumber = 0;
    std::string skipButtonName = "SkipButton";
    std::string crystalName = "Crystal";
    std::string crystalParticlesName = "CrystalParticles";
    std::string rigEventHandlerName = "RigAnimationEventHandler";
    std::string musicEventName = "MusicEvent";

    CS001Controller() = default;
    // A copy takes the settings, none of the life.
    CS001Controller(const CS001Controller& _other);

    void Skip();
    // The timeline has reached the menu point (its pauser was enabled).
    void PauseForMenu();
    // The end of the intro's dialog, and the last skip stage.
    void OnDialogEndedCallback();
    // The menu's two answers to the player's start, given its start-game action.
    void DirectToRunCusto(std::function<void()> _action);
    void UnPauseFromMenu(std::function<void()> _action);
    void RefreshStartingDialog();
    void ShowSkipButton();
    void HideSkipButton();
    void DelayedSkip(int _skipNumber);

    Engine::TimelinePlayer* PlayableDirector() const;
    IAwakeningSequence* RigEventHandler() const;
    IIntroMainMenu* MainMenu() const { return IntroMainMenu::Get(); }
    Engine::Button* SkipButton() const;
    // The full-screen fades of the loaded scenes, looked up on first use.
    const std::vector<Engine::ObjectHandle<Rendering::FadingImageEffects>>& FadingImageEffectsControllers();
    // The recap dialog of the current chapter ("introduction_localizer" without a profile).
    static std::string ChapterRecapDialog();

    void Read(Engine::FieldReader& _fields) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void RestartAndRecap();
    void ChapterFiveSpecitics();
    void FadeBlackThenClear();
    void SetSkipInteractable(bool _interactable);
    void SetMusicEnabled(bool _enabled);
    void StageTwoSkip();
    Engine::Routine DelayedSkipRoutine(int _skipNumber);
    Engine::GameObject* Find(const std::string& _name) const;

    Engine::ObjectHandle<Engine::TimelinePlayer> playableDirector;
    std::vector<Engine::ObjectHandle<Rendering::FadingImageEffects>> fadingImageEffectsControllers;
    bool fadesLookedUp = false;
    std::function<void()> onEndCallback;
    Engine::Subscription skipClicked;
    Engine::Subscription dialogEnded;
};

}  // namespace Velmora::Cutscenes
