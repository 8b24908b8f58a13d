#pragma once

namespace Velmora::Fight {
class IBattleshipTopViz;
}

namespace Velmora::Space {

// What the command centre asks of the star system shown behind its glass around a fight: placing
// the fight's rig beside the system view, one step of the camera's move between the two views,
// and the object shown in front of the point of interest. The star system registers itself while
// it is loaded; without one the command centre skips these steps.
class IStellarSystem {
public:
    virtual ~IStellarSystem() = default;
    virtual void MoveFightToSystemView() = 0;
    // `_towardsFight` from 0 (the system view) to 1 (the fight view), whichever way the camera goes.
    virtual void ApplyFightCameraTransition(float _towardsFight) = 0;
    // The defeated enemy's top view stays in front of the point of interest after a won fight.
    virtual void UseAsForegroundObject(Fight::IBattleshipTopViz& _topViz) = 0;
    virtual void HideFrontObject() = 0;
    // The hyperspace jump the star map plays: into the space between systems as the move starts,
    // out of it once the new system is entered.
    virtual void MoveIntoInterstice() {}
    virtual void MoveFromInterstice() {}

    static IStellarSystem* Get() { return Slot(); }
    // The loaded star system, or none (tests reset it so).
    static void Set(IStellarSystem* _system) { Slot() = _system; }

private:
    static IStellarSystem*& Slot() {
        static IStellarSystem* instance = nullptr;
        return instance;
    }
};

}  // namespace Velmora::Space
