#pragma once

#include <functional>
#include <memory>

namespace Velmora::Fight {

class AbstractAdmiralController;
class AbstractDeployable;
class Dock;
class DockUI;

// The one door through which the HUD turns the player's clicks into orders: deploying a unit on a
// dock, undeploying a dock, activating a dock's unit, and the candidate chosen in a hangar. It
// sends them to the player's admiral controller when one is set (the player's fight controller),
// and otherwise to the flow's own admiral orders for the player's side. The HUD never changes a
// dock by itself.
class HudOrders {
public:
    using Deployable = std::shared_ptr<AbstractDeployable>;

    // The admiral the orders go to; null restores the flow's own player admiral.
    static void SetAdmiral(AbstractAdmiralController* _admiral);
    static AbstractAdmiralController& Admiral();

    // Starts deploying the unit on the dock when the dock can deploy.
    static bool DeployOnDock(const std::shared_ptr<Dock>& _dock, const Deployable& _deployable);
    // Starts undeploying the dock when it can undeploy; an officer's dock empties at once.
    static bool UndeployFromDock(const std::shared_ptr<Dock>& _dock);
    // A hangar's choice for the dock of `_dockUI`: deploys the unit when the dock and the unit can,
    // or, for an officer that may deploy, empties the dock at once and seats the officer.
    static bool OnDeployableCandidateSelection(const Deployable& _deployable, DockUI& _dockUI);
    // The main action on an occupied dock: an officer dock opens its candidates; another unit is
    // selected by the player's controller, which listens to `ActivateDockActionHook`.
    static void ActivateDockAction(DockUI& _dockUI, bool _cancelPreviousAction);
    // Clears the player's selection (the player's controller listens).
    static void DeselectSelectable();

    // Set by the player's fight controller: selecting a dock's unit and clearing the selection.
    static std::function<void(DockUI&, bool)>& ActivateDockActionHook();
    static std::function<void()>& DeselectHook();
    // Back to the flow's own admiral and no hooks (tests).
    static void Reset();
};

}  // namespace Velmora::Fight
