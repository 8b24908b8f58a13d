#pragma once

#include "2_rules/fight/model/IDamageSource.h"
#include "4_game/fight/flow/auxsys/SideUnitsRules.h"

namespace Velmora::Fight {

class HexCell;

// A unit of the system's side whose shield drops either strikes the enemies around it (every
// enemy within the configured radius takes the configured damage, a cell's damage absorber taking
// it for the cell) or turns invincible for a moment. Each unit then stays immune to the effect for
// the cooldown, whatever system would give it. The system itself is the source of the blast.
class ShieldDownRules : public SideUnitsRules, public IDamageSource {
public:
    enum class Effect { Damages, Invincibility };

    ShieldDownRules(PlayerStatus::AuxiliarySystem& _system, BattleshipStateForFight& _battleship,
                    Effect _effect);

    // The blast pierces no armour, is buffered like any hit and always takes a shield charge.
    bool IsAbleToPierceArmor() const override { return false; }
    bool NoFieldDamage() const override { return false; }
    bool NoBuffer() const override { return false; }
    float HeatFactor() const override { return 1.0f; }
    float HeatAdditional() const override { return 0.0f; }
    bool ForceShieldBlast() const override { return true; }

protected:
    void OnInitForFight() override { ListenToSide(true); }
    void OnCleanAfterFight() override;
    void OnHook(HexCellObject& _unit, Subscriptions& _subscriptions) override;

private:
    void OnShieldLostCb(HexCellObject& _unit);
    void StrikeCell(HexCell& _cell, const HexCellObject& _unit);
    void Strike(HexCellObject& _target);

    Effect effect;
};

}  // namespace Velmora::Fight
