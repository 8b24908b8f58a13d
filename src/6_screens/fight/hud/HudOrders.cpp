#include "6_screens/fight/hud/HudOrders.h"

#include "6_screens/fight/hud/DockUI.h"

#include "4_game/fight/admirals/player/IHexCellUI.h"
#include "4_game/fight/admirals/player/IHexGabaritUI.h"
#include "4_game/fight/admirals/player/IHexPathUI.h"
#include "4_game/fight/admirals/player/PlayerController.h"
#include "4_game/fight/flow/AbstractAdmiralController.h"
#include "4_game/fight/flow/DeployableOfficer.h"
#include "4_game/fight/flow/Dock.h"

namespace Velmora::Fight {

namespace {

// The flow's own orders for the player's side, until the player's fight controller is set.
class FlowPlayerAdmiral : public AbstractAdmiralController {
public:
    PlayerStatus::Team Team() const override { return PlayerStatus::Team::player; }
};

AbstractAdmiralController*& AdmiralSlot() {
    static AbstractAdmiralController* admiral = nullptr;
    return admiral;
}

}  // namespace

void HudOrders::SetAdmiral(AbstractAdmiralController* _admiral) {
    AdmiralSlot() = _admiral;
}

AbstractAdmiralController& HudOrders::Admiral() {
    if (AdmiralSlot() != nullptr) return *AdmiralSlot();
    static FlowPlayerAdmiral flow;
    return flow;
}

bool HudOrders::DeployOnDock(const std::shared_ptr<Dock>& _dock, const Deployable& _deployable) {
    if (!_dock || !_deployable || !_dock->CanDeploy()) return false;
    // The dock's own unit coming home is sent out again: the admiral's deploy order only takes
    // units that sit in no dock.
    if (_dock->CurrentDeployable() == _deployable.get()) {
        _dock->StartDeploying(_deployable, false, true);
        return true;
    }
    return Admiral().TryDeployFromDock(_deployable, _dock, true);
}

bool HudOrders::UndeployFromDock(const std::shared_ptr<Dock>& _dock) {
    if (!_dock || !_dock->CanUnDeploy()) return false;
    // The player's fight controller undeploys it itself, and the selection goes with the dock's
    // unit (a squadron being launched from the dock would stay selected once gone otherwise).
    if (auto* player = dynamic_cast<PlayerController*>(&Admiral())) {
        player->UndeployFromDock(_dock);
        return true;
    }
    if (!Admiral().TryUndeploy(_dock)) return false;
    if (_dock->GetDeployableType() == DeployableType::officer && _dock->State() == DockState::undeploying) {
        _dock->FinalizeUndeploying();
    }
    return true;
}

bool HudOrders::OnDeployableCandidateSelection(const Deployable& _deployable, DockUI& _dockUI) {
    const std::shared_ptr<Dock> dock = _dockUI.DockHandle();
    if (!dock || !_deployable) return false;
    if (dock->CanDeploy() && _deployable->CanDeploy()) return DeployOnDock(dock, _deployable);
    const auto* officer = dynamic_cast<const DeployableOfficer*>(_deployable.get());
    if (officer != nullptr && officer->CanDirectDeploy()) {
        if (dock->CurrentDeployable() != nullptr) {
            dock->StartUndeploying();
            dock->FinalizeUndeploying();
        }
        return DeployOnDock(dock, _deployable);
    }
    return false;
}

void HudOrders::ActivateDockAction(DockUI& _dockUI, bool _cancelPreviousAction) {
    if (_dockUI.DockHandle() && _dockUI.DockHandle()->GetDeployableType() == DeployableType::officer) {
        _dockUI.ShowCandidates(true);
        return;
    }
    if (ActivateDockActionHook()) ActivateDockActionHook()(_dockUI, _cancelPreviousAction);
}

void HudOrders::DeselectSelectable() {
    if (DeselectHook()) DeselectHook()();
}

std::function<void(DockUI&, bool)>& HudOrders::ActivateDockActionHook() {
    static std::function<void(DockUI&, bool)> hook;
    return hook;
}

std::function<void()>& HudOrders::DeselectHook() {
    static std::function<void()> hook;
    return hook;
}

void HudOrders::Reset() {
    AdmiralSlot() = nullptr;
    ActivateDockActionHook() = nullptr;
    DeselectHook() = nullptr;
}

}  // namespace Velmora::Fight
