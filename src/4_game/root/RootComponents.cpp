/*
 * Calls the Register method of each root type, which has to be done before a layout or graph
 * naming one of them is read.
 */
#include "4_game/root/RootComponents.h"

#include "4_game/root/LoadScreenAction.h"
#include "4_game/root/ReloadingScreenController.h"
#include "4_game/root/RootScene.h"
#include "4_game/root/RootSceneFsmListener.h"
#include "4_game/root/RunSeedConfig.h"
#include "4_game/root/SceneHolder.h"

namespace Velmora::Root {

void RootComponents::Register() {
    RootScene::Register();
    RootSceneFsmListener::Register();
    RunSeedConfig::Register();
    ReloadingScreenController::Register();
    SceneHolder::Register();
    LoadScreenAction::Register();
}

}  // namespace Velmora::Root
