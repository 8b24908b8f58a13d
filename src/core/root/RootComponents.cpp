/*
 * Gathers component registration in a single call that forwards to each listed class's own
 * Register(), which for RootScene is where its registry name is given.
 */
#include "core/root/RootComponents.h"

#include "core/root/LoadScreenAction.h"
#include "core/root/ReloadingScreenController.h"
#include "core/root/RootScene.h"
#include "core/root/RootSceneFsmListener.h"
#include "core/root/RunSeedConfig.h"
#include "core/root/SceneHolder.h"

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
