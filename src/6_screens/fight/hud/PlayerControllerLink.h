#pragma once

#include "4_game/fight/flow/IPlayerFightInput.h"

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"

#include <memory>

namespace Velmora::Fight {

class BattlefieldUI;
class BattleshipStateUI;
class PlayerController;

// Joins the player's fight controller (on the same object) to the player's battleship HUD and to
// the fight scene while it exists: the HUD's orders go to the controller, a click on a dock's unit
// selects it through the controller, the controller reads the HUD's dock buttons, and the fight
// scene sets the controller up for each fight with the overlays it draws on.
class PlayerControllerLink : public Engine::ComponentOf<PlayerControllerLink>, public IPlayerFightInput {
public:
    PlayerControllerLink() = default;
    // A copy is linked to nothing.
    PlayerControllerLink(const PlayerControllerLink& _other) : ComponentOf<PlayerControllerLink>(_other) {}
    ~PlayerControllerLink() override;

    // Links the controller of this object to the HUD and to the fight view hub (either may be
    // missing): the hub follows the controller's state and clears its selection at a fight's end.
    void Link(BattleshipStateUI* _hud, BattlefieldUI* _hub = nullptr);
    PlayerController* Controller() const { return controller.Get(); }

    // The fight scene's view of the player's input: the overlays are found by their components.
    void InitPlayerControllerForFight(Engine::GameObject* _weaponAreaOverlay,
                                      Engine::GameObject* _weaponDestinationAreaOverlay,
                                      Engine::GameObject* _pathOverlay,
                                      Engine::GameObject* _areaOverlay) override;
    void FightRelatedReset() override;
    void DeselectSelectable() override;

protected:
    void OnDestroy() override;

private:
    void Unlink();

    Engine::ObjectHandle<PlayerController> controller;
    Engine::ObjectHandle<BattleshipStateUI> hud;
    Engine::ObjectHandle<BattlefieldUI> hub;
    // The hub watches the controller through this: it reads as gone once the link ends.
    std::shared_ptr<int> lifetime;
    bool linked = false;
};

}  // namespace Velmora::Fight
