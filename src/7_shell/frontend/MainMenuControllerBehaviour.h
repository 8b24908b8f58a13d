#pragma once

#include "7_shell/frontend/AbstractMenuRunStateUI.h"
#include "7_shell/frontend/chapters/ChapterSelectionUI.h"
#include "7_shell/frontend/chapters/ChapterTimeline.h"

#include "1_foundation/core/BetaInformationLevel.h"
#include "1_foundation/core/FsmListenerBehaviour.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/ui/GenericButton.h"
#include "1_foundation/ui/InputContext.h"
#include "1_foundation/ui/UIGroupManager.h"
#include "3_services/platform/ICloudSaveFetchGameCallbackHandler.h"
#include "7_shell/commandcenter/cutscenes/IIntroMainMenu.h"

#include <functional>
#include <memory>

namespace Velmora::FrontEnd {

class MobileVersionBanner;

// The main menu, from which the player enters every run: a new run (with the lost-run warning
// when one is in progress), continuing the run in progress (with the run-upgrade warnings), the
// chapter selection, options, credits, the intro and quitting; the version id, two achievement
// badges and, beside the continue button, the summary of the run in progress. It starts and
// resumes runs only through the root scene, then tells its own state machine ("startGame",
// "continueGame"). The menu is covered by a black screen at first and becomes usable once its
// fade-in is past a quarter. Without a root scene (a developer running the menu alone) it starts
// up at once and skips the unlock popup and the data disclaimer.
class MainMenuControllerBehaviour
    : public Engine::ComponentOf<MainMenuControllerBehaviour, Core::FsmListenerBehaviour>,
      public Cutscenes::IIntroMainMenu {
public:
    using StartCallback = std::function<void(std::function<void()>)>;

    MainMenuControllerBehaviour();
    MainMenuControllerBehaviour(const MainMenuControllerBehaviour& _other);
    ~MainMenuControllerBehaviour() override;

    // --- Layout (built by the menu itself when the layout leaves them unset)
    Engine::ObjectHandle<UI::UIGroupManager> blackScreen;
    Engine::ObjectHandle<ChapterSelectionUI> chapterPanel;
    Engine::ObjectHandle<ChapterTimeline> chapterTimeline;
    Engine::ObjectHandle<UI::UIGroupManager> uiControl;
    Engine::ObjectHandle<Engine::GameObject> title;
    Engine::ObjectHandle<Engine::GameObject> clickBlocker;
    Engine::ObjectHandle<Engine::GameObject> musicEvent;
    Engine::ObjectHandle<Engine::UIText> versionID;
    Engine::ObjectHandle<Engine::GameObject> achievementAllEasyNormal;
    Engine::ObjectHandle<Engine::GameObject> achievementAllHard;
    Engine::ObjectHandle<UI::InputContext> buttonZoneInputContext;
    Engine::ObjectHandle<Engine::GameObject> buttonZone;
    Engine::ObjectHandle<Engine::GameObject> introButton;
    Engine::ObjectHandle<UI::GenericButton> continueGameButton;
    Engine::ObjectHandle<UI::GenericButton> newRunButton;
    Engine::ObjectHandle<UI::GenericButton> chapterButton;
    Engine::ObjectHandle<MobileVersionBanner> mobileVersionBanner;
    Engine::ObjectHandle<AbstractMenuRunStateUI> menuRunStateUI;
    float menuScale = 1.0f;
    float menuAnchoredY = 0.0f;
    float titleScale = 1.0f;

    // --- Buttons and panels
    void StartGameButtonClick();
    void ContinueGameButtonClick(bool _skipRunStateDisplay);
    void OnChapterButtonClicked();
    void OnOptionsButtonClicked();
    void OnCreditsButtonClicked();
    void CinematicButtonClick();
    void OnQuitButtonClicked();
    void HideBlackScreen();

    // --- Used by the intro cutscene, which reaches the menu through IntroMainMenu while it lives
    void DelayedInitialization(StartCallback _callback, bool _launchMusic) override;
    void Hide(std::function<void()> _callback) override;
    void StartGame() override;
    void ActivateMenuMusic(bool _activate) override;
    bool IsPlayerFirstStart() const override;
    bool IsPlayerFirstChapterFiveStart() const override;

    Core::BetaInformationLevel RequiredBetaInfo() const { return requiredBetaInfo; }
    bool ClickBlockerOn() const;

    // The cloud save is fetched at most once per process.
    static bool CloudSaveChecked();
    static void ResetCloudSaveChecked();

    std::string ListenerTypeName() const override { return "MainMenuControllerBehaviour"; }
    void Read(Engine::FieldReader& _fields) override;
    static void Register();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    class CloudFetchHandler;

    void Build();
    // Stacks the shown buttons of the column from its top, so a hidden one leaves no hole.
    void StackButtons();
    void Initialize();
    void CompleteInitialization(StartCallback _callback);
    void OnMenuTransitioning(float _progress, UI::UIGroupManagerState _state);
    void OnGooglePlayGamesRequestPanelClosed(bool _confirmed);
    void PerformStartGameCheck();
    void PrepareStartGame();
    void RefreshChapter();
    void ContinueGame();
    void OnContinueButtonHovered(bool _hovered);
    void OnChapterResetCb();
    void SetClickBlocker(bool _on);
    // The start-up of a menu whose intro is missing.
    void StartWithoutIntro();
    // The menu's own space backdrop, hidden while the intro plays behind the menu.
    void SetBackdropShown(bool _shown);
    static Core::BetaInformationLevel GetRunBetaInformationLevel();

    StartCallback onStartCallback;
    Core::BetaInformationLevel requiredBetaInfo = Core::BetaInformationLevel::None;
    std::unique_ptr<CloudFetchHandler> cloudFetchHandler;
    std::vector<Engine::Subscription> buttonClicks;
    Engine::Subscription continueHover;
    Engine::Subscription chapterSelected;
    Engine::Subscription chapterReset;
    Engine::Subscription transitioning;
    Engine::Subscription hideSubscription;
    bool runUsesIntro = false;
    bool waitingForIntro = false;
};

}  // namespace Velmora::FrontEnd
