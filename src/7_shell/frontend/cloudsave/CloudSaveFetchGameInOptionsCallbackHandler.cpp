/*
 * Reloads the save files through the main menu handler's static function and, once they have
 * loaded, closes the options menu and ends the run.
 */
#include "7_shell/frontend/cloudsave/CloudSaveFetchGameInOptionsCallbackHandler.h"

#include "7_shell/frontend/cloudsave/CloudSaveFetchGameInMainMenuCallbackHandler.h"
#include "7_shell/frontend/options/GameOptionsMenu.h"

#include "4_game/root/RootScene.h"

namespace Velmora::Frontend {

CloudSaveFetchGameInOptionsCallbackHandler::CloudSaveFetchGameInOptionsCallbackHandler(
    GameOptionsMenu& _optionsMenu)
    : optionsMenu(&_optionsMenu) {}

void CloudSaveFetchGameInOptionsCallbackHandler::OnValidFetchedGameCb() {
    if (CloudSaveFetchGameInMainMenuCallbackHandler::ReloadFetchedGame()) BackToMainMenu();
}

void CloudSaveFetchGameInOptionsCallbackHandler::BackToMainMenu() {
    // The menu may be gone by the time the fetch answers; the return to the main menu goes ahead
    // without it.
    if (GameOptionsMenu* menu = optionsMenu.Get()) menu->Hide(true);
    Root::RootScene::EndRunAndMainMenu(RunState::GameOverType::returnToMenu);
}

}  // namespace Velmora::Frontend
