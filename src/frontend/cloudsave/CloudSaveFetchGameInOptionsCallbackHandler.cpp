/*
 * Reloads a cloud save fetched from the options menu, and leaves for the main menu only when
 * ReloadFetchedGame returns true; otherwise the menu and the run stay as they are.
 */
#include "frontend/cloudsave/CloudSaveFetchGameInOptionsCallbackHandler.h"

#include "frontend/cloudsave/CloudSaveFetchGameInMainMenuCallbackHandler.h"
#include "frontend/options/GameOptionsMenu.h"

#include "core/root/RootScene.h"

namespace Velmora::Frontend {

CloudSaveFetchGameInOptionsCallbackHandler::CloudSaveFetchGameInOptionsCallbackHandler(
    GameOptionsMenu& _optionsMenu)
    : optionsMenu(&_optionsMenu) {}

void CloudSaveFetchGameInOptionsCallbackHandler::OnValidFetchedGameCb() {
    if (CloudSaveFetchGameInMainMenuCallbackHandler::ReloadFetchedGame()) BackToMainMenu();
}

void CloudSaveFetchGameInOptionsCallbackHandler::BackToMainMenu() {
    // The menu is held through a handle, so a null one is skipped and the run still ends.
    if (GameOptionsMenu* menu = optionsMenu.Get()) menu->Hide(true);
    Root::RootScene::EndRunAndMainMenu(RunState::GameOverType::returnToMenu);
}

}  // namespace Velmora::Frontend
