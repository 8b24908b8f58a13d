#pragma once

namespace Velmora::Engine {
class GameObject;
}

namespace Velmora::Fight {

// The player's command input as the fight scene drives it: its set-up for a fight with the
// overlays it draws on (any may be missing), its reset at the end of a fight and the clearing of
// its selection. The player's controller registers itself with the fight scene
// (FightController::SetPlayerInput) while it exists.
class IPlayerFightInput {
public:
    virtual ~IPlayerFightInput() = default;

    virtual void InitPlayerControllerForFight(Engine::GameObject* _weaponAreaOverlay,
                                              Engine::GameObject* _weaponDestinationAreaOverlay,
                                              Engine::GameObject* _pathOverlay,
                                              Engine::GameObject* _areaOverlay) = 0;
    virtual void FightRelatedReset() = 0;
    virtual void DeselectSelectable() = 0;
};

}  // namespace Velmora::Fight
