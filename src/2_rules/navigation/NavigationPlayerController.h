#pragma once

namespace Velmora::Navigation {

class NavigationSystem;

// The movement of the player's battleship between systems: the fuel of a jump is charged when it
// starts and the player's system changes when it ends.
class NavigationPlayerController {
public:
    void StartMoving();
    void FinalizeMovementTo(NavigationSystem* _system);
    bool HasFuel() const;
};

}  // namespace Velmora::Navigation
