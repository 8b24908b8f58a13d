/*
 * Wires the PlayerController on the same object to the battleship HUD, the static HUD orders, the
 * fight controller's input slot and the fight view hub. Link sets all of these up and Unlink takes
 * them down; Link begins with an Unlink, so it can be called again with another HUD or hub. The
 * fight scene then calls in through the input interface, and each of those calls is passed to the
 * controller if it still exists. The hooks hold object handles instead of this, and look their
 * targets up at each call.
 */
#include "6_screens/fight/hud/PlayerControllerLink.h"

#include "6_screens/fight/hud/BattleshipStateUI.h"
#include "6_screens/fight/hud/HudOrders.h"

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "4_game/fight/admirals/player/IHexCellUI.h"
#include "4_game/fight/admirals/player/IHexGabaritUI.h"
#include "4_game/fight/admirals/player/IHexPathUI.h"
#include "4_game/fight/admirals/player/PlayerController.h"
#include "4_game/fight/flow/FightController.h"
#include "6_screens/fight/view/BattlefieldUI.h"

namespace Velmora::Fight {

namespace {

// Looks only at the object itself. A missing overlay and an overlay without the component both
// give null, which is passed on to the controller as it is.
template <typename T>
T* Find(Engine::GameObject* _object) {
    return _object != nullptr ? _object->GetComponent<T>() : nullptr;
}

}  // namespace

PlayerControllerLink::~PlayerControllerLink() {
    Unlink();
}

void PlayerControllerLink::Link(BattleshipStateUI* _hud, BattlefieldUI* _hub) {
    Unlink();
    PlayerController* own = gameObject().GetComponent<PlayerController>();
    // The earlier link is already gone at this point, so a missing controller leaves the component
    // linked to nothing.
    if (own == nullptr) {
        Engine::PlatformLog::Assert("PlayerControllerLink needs a PlayerController on its object");
        return;
    }
    controller = own;
    hud = _hud;
    linked = true;
    own->SetPlayerBattleshipStateUi(_hud);
    // The hangars' choices reach the controller through the HUD's orders.
    own->SetDeployableCandidatesPanels({});
    HudOrders::SetAdmiral(own);
    // Translates the HUD's DockUI into the IDockUI the controller works with, by asking the panel
    // for it. The order is dropped if the controller or the HUD has been destroyed, or if the
    // panel has no input for that dock.
    HudOrders::ActivateDockActionHook() = [controllerHandle = controller, hudHandle = hud](DockUI& _dockUI,
                                                                                           bool _cancel) {
        PlayerController* player = controllerHandle.Get();
        const BattleshipStateUI* panel = hudHandle.Get();
        if (player == nullptr || panel == nullptr) return;
        if (IDockUI* button = panel->InputOf(_dockUI)) player->ActivateDockAction(*button, _cancel);
    };
    HudOrders::DeselectHook() = [controllerHandle = controller] {
        if (PlayerController* player = controllerHandle.Get()) player->DeselectSelectable();
    };
    FightController::SetPlayerInput(this);
    hub = _hub;
    if (_hub != nullptr) {
        // The aliasing shared_ptr points at the controller but counts references on this int, so
        // the hub never owns or deletes the component. A fresh int for each link keeps pointers
        // from an earlier link expired.
        lifetime = std::make_shared<int>(0);
        _hub->SetPlayerController(std::shared_ptr<AbstractAdmiralController>(lifetime, own));
        _hub->deselectPlayerSelection = [controllerHandle = controller] {
            if (PlayerController* player = controllerHandle.Get()) player->DeselectSelectable();
        };
    }
}

void PlayerControllerLink::Unlink() {
    // OnDestroy and the destructor both come here, and the flag makes the second call do nothing.
    // The flag is needed beside the handle: the controller may be destroyed first, and the static
    // slots must still be cleared then.
    if (!linked) return;
    linked = false;
    if (PlayerController* own = controller.Get()) own->SetPlayerBattleshipStateUi(nullptr);
    HudOrders::Reset();
    FightController::SetPlayerInput(nullptr);
    // The hub is told to let go before the handles are reset below, since its own handle is what
    // reaches it.
    if (BattlefieldUI* view = hub.Get()) {
        view->SetPlayerController({});
        view->deselectPlayerSelection = nullptr;
    }
    lifetime.reset();
    hub.Reset();
    controller.Reset();
    hud.Reset();
}

void PlayerControllerLink::OnDestroy() {
    Unlink();
}

void PlayerControllerLink::InitPlayerControllerForFight(Engine::GameObject* _weaponAreaOverlay,
                                                        Engine::GameObject* _weaponDestinationAreaOverlay,
                                                        Engine::GameObject* _pathOverlay,
                                                        Engine::GameObject* _areaOverlay) {
    PlayerController* player = controller.Get();
    // Before Link, after Unlink or once the controller is destroyed, there is nothing to set up
    // and the overlays are ignored.
    if (player == nullptr) return;
    player->InitPlayerControllerForFight(Find<IHexGabaritUI>(_weaponAreaOverlay),
                                         Find<IHexGabaritUI>(_weaponDestinationAreaOverlay),
                                         Find<IHexPathUI>(_pathOverlay), Find<IHexGabaritUI>(_areaOverlay));
}

void PlayerControllerLink::FightRelatedReset() {
    if (PlayerController* player = controller.Get()) player->FightRelatedReset();
}

void PlayerControllerLink::DeselectSelectable() {
    if (PlayerController* player = controller.Get()) player->DeselectSelectable();
}

}  // namespace Velmora::Fight
