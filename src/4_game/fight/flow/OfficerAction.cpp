/*
 * Holds what officer actions share across rooms: the choice between repairing a critical effect
 * and doing the room's own work. The delay, timer and action methods each ask MustRepair() afresh,
 * so they change over together when an effect appears or goes. Repair progress is stored in the
 * battleship by room, while the room's own progress stays in this object.
 */
#include "4_game/fight/flow/OfficerAction.h"

#include "4_game/fight/flow/Battlefield.h"
#include "4_game/fight/flow/BattleshipStateForFight.h"
#include "4_game/fight/flow/DeployableOfficer.h"
#include "4_game/fight/flow/Dock.h"

namespace Velmora::Fight {

namespace {

constexpr CriticalEffectType allTypes[] = {CriticalEffectType::damages, CriticalEffectType::breach,
                                           CriticalEffectType::fire};

}  // namespace

IFightBattleship* OfficerAction::Battleship() const {
    Battlefield* battlefield = Battlefield::Instance();
    if (battlefield == nullptr) return nullptr;
    // Also null when the side has no battleship or one of another kind, so callers must check.
    return dynamic_cast<IFightBattleship*>(battlefield->GetBattleship(officer.DeployableTeam()));
}

BattleshipStateForFight* OfficerAction::FightBattleship() const {
    return dynamic_cast<BattleshipStateForFight*>(Battleship());
}

InfoPanels::OfficerAbilityType OfficerAction::AbilityType() const {
    return officer.EffectiveOfficerAbilityType();
}

bool OfficerAction::MustRepair() const {
    const IFightBattleship* battleship = Battleship();
    if (battleship == nullptr) return false;
    for (CriticalEffectType type : allTypes) {
        if (battleship->HasCriticalEffect(type, room)) return true;
    }
    return false;
}

bool OfficerAction::HasHullDamages() const {
    const IFightBattleship* battleship = Battleship();
    return battleship != nullptr &&
           battleship->HasCriticalEffect(CriticalEffectType::damages, PlayerStatus::BattleshipRoom::Hull);
}

bool OfficerAction::IsReady() const {
    const Dock* dock = officer.LinkedFightDock();
    // Hull damage is tested apart from MustRepair() because it stops readiness in every room, not
    // just in the hull.
    return !MustRepair() && dock != nullptr && !dock->IsRecoveringFromCritical() && !HasHullDamages();
}

float OfficerAction::ActionTimer() const {
    // With the room's own timer at 2, a breach makes this return the repair timer; once the breach
    // is gone, the 2 is still there.
    if (MustRepair()) {
        if (const BattleshipStateForFight* battleship = FightBattleship())
            return battleship->GetRepairTimerForRoom(room);
    }
    return actionTimer;
}

void OfficerAction::SetActionTimer(float _timer) {
    if (MustRepair()) {
        if (BattleshipStateForFight* battleship = FightBattleship()) {
            battleship->SetRepairTimerForRoom(room, _timer);
            return;
        }
    }
    actionTimer = _timer;
}

float OfficerAction::GetActionDelay() const {
    return MustRepair() ? officer.RepairTime() : GetRoomActionDelay();
}

void OfficerAction::DoTimedAction() {
    BattleshipStateForFight* battleship = FightBattleship();
    if (battleship == nullptr) return;
    if (MustRepair()) {
        // No type is given, so an effect of any kind qualifies, but only in this room.
        battleship->RemoveCriticalEffect(std::nullopt, room);
    } else if (HasAutoAction()) {
        DoRoomAutoAction();
    }
}

void OfficerAction::Update(float) {
    if (Battlefield::Instance() != nullptr) RefreshReadyness();
}

void OfficerAction::RefreshReadyness() {
    if (IsReady()) {
        // The hook runs on each refresh while ready, not just on a change, so overrides must
        // tolerate repeats. The flag is set afterwards, which lets a hook recognise its first
        // call.
        OnOfficerReady();
        isInitialized = true;
    } else {
        OnOfficerNotReady();
        isInitialized = false;
    }
}

}  // namespace Velmora::Fight
