#pragma once

#include "2_rules/fight/model/HexCellObject.h"

#include "1_foundation/definitions/BattleshipRoom.h"

namespace Velmora::Fight {

// One of the units through which a battleship stands on the grid and is hit there. Armoured and
// blocking; it stays on the grid at 0 life (the battleship's own life decides), shares one damage
// buffer with the other parts of its battleship, and turns sneak attacks into room heat.
class HcoBattleshipPart : public HexCellObject {
public:
    HcoBattleshipPart(PlayerStatus::Team _team, PlayerStatus::BattleshipRoom _room);
    static const FightObjectClass& StaticClass();
    const FightObjectClass& ObjectClass() const override { return StaticClass(); }
    HexCellObjectKind Kind() const override { return HexCellObjectKind::BattleshipPart; }

    PlayerStatus::BattleshipRoom BattleshipRoom() const { return battleshipRoom; }
    bool ShouldBeRemoved() const override { return State() == HcoState::beingRemoved; }
    std::string ToString() const override;
    bool IsProtectedAgainstBattleshipWeaponDamage() const override;
    void AddDamageLog(const IDamageSource* _source) override;
    bool TryAddHeat(float _amount, const IDamageSource* _source) override;

private:
    PlayerStatus::BattleshipRoom battleshipRoom;
};

}  // namespace Velmora::Fight
