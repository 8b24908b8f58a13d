#pragma once

#include "7_shell/frontend/MenuButtonController.h"
#include "7_shell/frontend/MenuRunStateUI.h"

#include "1_foundation/engine/Button.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/RoutineHandle.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/ui/GenericButton.h"
#include "1_foundation/ui/UIGroupManager.h"
#include "4_game/root/IGameMenu.h"

#include <string>
#include <utility>
#include <vector>

namespace Velmora::Widgets {
class ButtonHints;
}

namespace Velmora::FrontEnd {

// The in-run game menu, in the root scene: while a run is on screen its button shows and the
// display-menu action opens the panel, which stops time and offers the game back (G), options
// (O), the help of the screen shown, restarting the run (R), the main menu (M, the run is kept)
// and saving and quitting (Q). Closing it gives back the fight's time scale (paused, normal or
// fast), or 1 outside fights.
class GameMenu : public Engine::ComponentOf<GameMenu>, public Root::IGameMenu {
public:
    GameMenu() = default;
    GameMenu(const GameMenu& _other) : ComponentOf(_other) {}
    ~GameMenu() override;

    Engine::ObjectHandle<UI::UIGroupManager> panelMenu;
    Engine::ObjectHandle<UI::UIGroupManager> buttonsPanel;
    Engine::ObjectHandle<MenuButtonController> menuButton;
    Engine::ObjectHandle<Engine::Button> restartButton;
    Engine::ObjectHandle<Engine::UIText> difficultyText;
    Engine::ObjectHandle<Engine::UIText> versionID;
    Engine::ObjectHandle<MenuRunStateUI> menuRunStateUI;
    Engine::ObjectHandle<Engine::GameObject> debugShortcutsButton;
    Engine::ObjectHandle<Engine::GameObject> fightHelpButton;
    Engine::ObjectHandle<Engine::GameObject> navigationHelpButton;
    Engine::ObjectHandle<Engine::GameObject> expeditionHelpButton;
    // The hints below the shortcut keys: the buttons that move, press and go back to the game.
    Engine::ObjectHandle<Widgets::ButtonHints> buttonHints;

    // Root::IGameMenu
    void Activate() override;
    void Deactivate(bool _hideMenuButton) override;
    void Show() override;
    bool IsOpen() const override { return isOpen; }

    bool IsActive() const { return isActive; }
    float PreviousTimeScale() const { return previousTimeScale; }
    void Hide(bool _playsound, bool _resetTimeScale);
    void SaveAndQuit();
    void MainMenu();
    void Restart();
    void OpenOptionsMenu();
    void ReturnToGame();
    void OpenFightHelpFromButton();
    void OpenNavigationHelpFromButton();
    void OpenExpeditionHelpFromButton();
    void ShowDebugShortcut();
    void ShowDebugShortcuts();
    static void ReturnToMainMenu();

    static void Register();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Build();
    // Stacks the panel's shown buttons from the top, so the hidden ones leave no hole.
    void StackButtons();
    // Writes the menu's texts again when the language changed since they were written (the
    // options change it while the menu waits, open or closed).
    void RefreshTexts();
    void OnRestartConfirmPanelClosed(bool _confirmed);
    void RestoreTimeScaleFromFight();
    Engine::Routine DelayedReturnToGame();
    Engine::Routine SaveThenQuit();
    // The menu's way out once the game is saved.
    void Quit();

    Engine::ObjectHandle<Engine::GameObject> previouslySelectedObject;
    float previousTimeScale = 1.0f;
    bool isActive = false;
    bool isOpen = false;
    // The panel was hidden for the options screen and comes back when the menu is given back.
    bool panelAwayForOptions = false;
    Engine::RoutineHandle returning;
    Engine::RoutineHandle savingToQuit;
    std::vector<Engine::Subscription> clicks;
    // The panel's buttons, top first.
    std::vector<Engine::ObjectHandle<Engine::GameObject>> panelButtons;
    // The texts of the menu with their keys, and the language they were written in.
    std::vector<std::pair<Engine::ObjectHandle<Engine::UIText>, std::string>> texts;
    std::vector<std::pair<Engine::ObjectHandle<UI::GenericButton>, std::string>> buttonLabels;
    std::string textsLanguage;
};

}  // namespace Velmora::FrontEnd
