#include "navigation/view/RootFlowStarMapHost.h"

#include "navigation/view/NavigationControllerBehaviour.h"

#include "core/SceneName.h"
#include "core/gamestate/GameState.h"
#include "core/root/RootScene.h"
#include "engine/GameObject.h"
#include "navigation/NavigationContext.h"
#include "navigation/POI.h"

#include <algorithm>

namespace Velmora::Navigation {

void RootFlowStarMapHost::SetSystemViewMode(Callback _onShown) {
    if (NavigationControllerBehaviour* map = NavigationControllerBehaviour::Instance()) map->HideNavigation();
    GameState::SetCurrentScene(SceneName::Exploration, true);
    Root::RootScene::TriggerEvent("explorationEnter");
    if (Engine::GameObject* standIn = systemViewStandIn.Get()) standIn->SetActive(true);
    if (_onShown) _onShown();
}

void RootFlowStarMapHost::SetNavigationMode() {
    // Already on the map there is nothing to leave, and going on would mark the current point's
    // event as processed.
    if (GameState::IsInScene(SceneName::Navigation)) return;
    if (Engine::GameObject* standIn = systemViewStandIn.Get()) standIn->SetActive(false);
    // The stand-in plays no event: leaving it passes over the event waiting where the player is.
    if (POI* poi = NavigationContext::Get().CurrentPOI(); poi != nullptr && poi->HasEvent())
        poi->EventProcessed();
    GameState::SetCurrentScene(SceneName::Navigation, true);
    if (NavigationControllerBehaviour* map = NavigationControllerBehaviour::Instance()) map->ShowNavigation();
}

void RootFlowStarMapHost::LightenCommandCenter(Callback _onDone) {
    if (_onDone) _onDone();
}

bool RootFlowStarMapHost::IsInGameMenuOpen() const {
    return Root::RootScene::MenuIsOpen();
}

void RootFlowStarMapHost::LockStarMap(const void* _lock) {
    // A lock is an address used only as an identity. Each is held once however often it is asked
    // for, so one unlock releases it, while locks of other holders keep the button inactive.
    if (std::find(locks.begin(), locks.end(), _lock) == locks.end()) locks.push_back(_lock);
}

void RootFlowStarMapHost::UnlockStarMap(const void* _lock) {
    std::erase(locks, _lock);
}

void RootFlowStarMapHost::SetSystemViewStandIn(Engine::GameObject* _object) {
    systemViewStandIn = _object;
}

}  // namespace Velmora::Navigation
