#pragma once

#include "definitions/BattleshipRoom.h"

namespace Velmora::Fight {

class DeployableOfficer;

// What an officer seated in a support dock does for the room that dock serves, through the
// officer's timed action: a delay to fill, whether it fills on its own, and the action when full.
// The base acts on nothing; each room's actions derive from it.
class OfficerAction {
public:
    OfficerAction(DeployableOfficer& _officer, PlayerStatus::BattleshipRoom _room) : officer(_officer), room(_room) {}
    OfficerAction(const OfficerAction&) = delete;
    OfficerAction& operator=(const OfficerAction&) = delete;
    virtual ~OfficerAction() = default;

    virtual float GetActionDelay() const { return 0.0f; }
    virtual bool HasAutoAction() const { return false; }
    virtual float ActionTimer() const { return actionTimer; }
    virtual void SetActionTimer(float _timer) { actionTimer = _timer; }
    virtual bool CanDoTimedAction() const { return false; }
    virtual bool CanUpdateTimedAction() const { return true; }
    virtual void DoTimedAction() {}
    virtual void Update(float) {}
    // The officer leaves the room (undeployed, or its action replaced).
    virtual void OnOfficerNotReady() {}
    // The officer's readiness may have changed (seated, room recovering from a critical effect).
    virtual void RefreshReadyness() {}

    DeployableOfficer& Officer() const { return officer; }
    PlayerStatus::BattleshipRoom Room() const { return room; }

private:
    DeployableOfficer& officer;
    PlayerStatus::BattleshipRoom room;
    float actionTimer = 0.0f;
};

}  // namespace Velmora::Fight
