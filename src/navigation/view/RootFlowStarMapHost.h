#pragma once

#include "navigation/view/IStarMapHost.h"

#include "engine/ObjectHandle.h"

#include <vector>

namespace Velmora::Engine {
class GameObject;
}

namespace Velmora::Navigation {

// The star map's host while the game has no command centre: entering a system makes Exploration
// the main screen, sends the root flow "explorationEnter" and shows the system view's stand-in
// object when the screen names one. There is no glass, no stellar scene and no dialog to wait for.
class RootFlowStarMapHost : public IStarMapHost {
public:
    void SetSystemViewMode(Callback _onShown) override;
    void SetNavigationMode() override;
    void LightenCommandCenter(Callback _onDone) override;
    void MoveIntoInterstice() override {}
    void MoveFromInterstice() override {}
    bool HasDialogActiveOrPending() const override { return false; }
    bool TryStartingStoryDialog(Callback /*_onCompleted*/) override { return false; }
    void RefreshStarMapButton() override {}
    bool IsStarMapButtonActive() const override { return locks.empty(); }
    void LockStarMap(const void* _lock) override;
    void UnlockStarMap(const void* _lock) override;
    void RefreshPlayerBattleshipStateUIAndResources() override {}
    void RefreshOfficerHoverActivation() override {}
    bool RefuelBlockedByPropagation() const override { return refuelBlocked; }
    void SetRefuelBlockedByPropagation(bool _blocked) override { refuelBlocked = _blocked; }
    bool IsInGameMenuOpen() const override;

    // The object shown in place of the system view (none shows nothing).
    void SetSystemViewStandIn(Engine::GameObject* _object);

private:
    Engine::ObjectHandle<Engine::GameObject> systemViewStandIn;
    bool refuelBlocked = false;
    std::vector<const void*> locks;
};

}  // namespace Velmora::Navigation
