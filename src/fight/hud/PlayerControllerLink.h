#pragma once

#include "fight/flow/IPlayerFightInput.h"

#include "engine/Component.h"
#include "engine/ObjectHandle.h"

namespace Velmora::Fight {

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

    // Links the controller of this object to the HUD (which may be missing).
    void Link(BattleshipStateUI* _hud);
    PlayerController* Controller() const { return controller.Get(); }

    // The fight scene's view of the player's input: the overlays are found by their components.
    void InitPlayerControllerForFight(Engine::GameObject* _weaponAreaOverlay,
                                      Engine::GameObject* _weaponDestinationAreaOverlay, Engine::GameObject* _pathOverlay,
                                      Engine::GameObject* _areaOverlay) override;
    void FightRelatedReset() override;
    void DeselectSelectable() override;

protected:
    void OnDestroy() override;

private:
    void Unlink();

    Engine::ObjectHandle<PlayerController> controller;
    Engine::ObjectHandle<BattleshipStateUI> hud;
    bool linked = false;
};

}  // namespace Velmora::Fight
