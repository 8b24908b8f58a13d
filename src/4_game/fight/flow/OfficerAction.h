#pragma once

#include "1_foundation/definitions/BattleshipRoom.h"
#include "1_foundation/definitions/OfficerAbilityType.h"

namespace Velmora::Fight {

class BattleshipStateForFight;
class DeployableOfficer;
class IFightBattleship;

// What an officer seated in a support dock does for the room that dock serves, through the
// officer's timed action: a delay to fill, whether it fills on its own, and the action when full.
// A critical effect in the room takes the timer over: the officer repairs it first (one effect per
// repair time), and the room's own action waits with its timer meanwhile. While the officer is
// ready (no critical effect in its room, no damaged hull, its dock not recovering) the room's
// passive bonuses are on; each room's actions derive from this base, which acts on nothing else.
class OfficerAction {
public:
    OfficerAction(DeployableOfficer& _officer, PlayerStatus::BattleshipRoom _room)
        : officer(_officer), room(_room) {}
    OfficerAction(const OfficerAction&) = delete;
    OfficerAction& operator=(const OfficerAction&) = delete;
    virtual ~OfficerAction() = default;

    // The timed action as the officer's deployable drives it.
    virtual float GetActionDelay() const;
    virtual bool HasAutoAction() const { return MustRepair(); }
    virtual float ActionTimer() const;
    virtual void SetActionTimer(float _timer);
    virtual bool CanDoTimedAction() const { return MustRepair() || CanDoRoomAction(); }
    virtual bool CanUpdateTimedAction() const { return MustRepair() || CanUpdateRoomAction(); }
    virtual void DoTimedAction();
    // Every frame: the readiness is refreshed.
    virtual void Update(float _deltaTime);
    // The officer is ready for the room's passives, or stopped being (also when leaving the room).
    virtual void OnOfficerReady() {}
    virtual void OnOfficerNotReady() {}
    virtual void RefreshReadyness();

    // The room's own action.
    virtual bool CanDoRoomAction() const { return false; }
    virtual bool CanUpdateRoomAction() const { return true; }
    virtual float GetRoomActionDelay() const { return 0.0f; }
    virtual void DoRoomAutoAction() {}

    // A critical effect of any kind in the action's room.
    bool MustRepair() const;
    // A damages critical effect in the hull room.
    bool HasHullDamages() const;
    bool IsReady() const;
    bool IsInitialized() const { return isInitialized; }

    DeployableOfficer& Officer() const { return officer; }
    PlayerStatus::BattleshipRoom Room() const { return room; }
    InfoPanels::OfficerAbilityType AbilityType() const;
    // The officer's battleship in the fight in progress, or null.
    IFightBattleship* Battleship() const;
    // The same when it is the full battleship of a fight (its parts, hull and critical effects).
    BattleshipStateForFight* FightBattleship() const;

protected:
    bool isInitialized = false;

private:
    DeployableOfficer& officer;
    PlayerStatus::BattleshipRoom room;
    float actionTimer = 0.0f;
};

}  // namespace Velmora::Fight
