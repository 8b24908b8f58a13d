#pragma once

#include "2_rules/playerstatus/CriticalEffectType.h"
#include "2_rules/playerstatus/IBattleshipStateForFight.h"

#include "1_foundation/definitions/BattleshipRoom.h"

namespace Velmora::Fight {

class HexCell;
class IFleetMember;

// What the docks, deployables and the battlefield ask of a battleship in a fight beyond its state
// and side: where its squadrons leave and return (the main cell of its first hull part), the
// radius of the zone around that cell in which squadrons appear, its critical effects, and the
// fleet member its weapons fire for.
class IFightBattleship : public PlayerStatus::IBattleshipStateForFight {
public:
    // The main cell of the battleship's first part, or null.
    virtual HexCell* DeployCell() const = 0;
    virtual int GetDeploymentGabaritSize() const = 0;
    virtual bool HasCriticalEffect(CriticalEffectType _type, PlayerStatus::BattleshipRoom _room) const = 0;
    virtual IFleetMember* FleetMember() = 0;
};

}  // namespace Velmora::Fight
