#pragma once

#include "4_game/fight/flow/auxsys/SideUnitsRules.h"

#include <string_view>

namespace Velmora::Fight {

// Every unit of the system's side takes less damage, and its battleship's hull takes a share of
// what the unit is dealt.
class DamagesBlanketRules : public SideUnitsRules {
public:
    static constexpr std::string_view BATTLESHIP_DAMAGE_BLANKET_KEY = "AuxSysBattleshipDamagesBlanket";
    static constexpr std::string_view BATTLESHIP_DAMAGE_BLANKET_BONUS_SUBKEY =
        "AuxSysBattleshipDamagesBlanketDamagesReduction";
    static constexpr std::string_view BATTLESHIP_DAMAGE_BLANKET_DAMAGES_SUBKEY =
        "AuxSysBattleshipDamagesBlanketDamagesBattleship";

    using SideUnitsRules::SideUnitsRules;

protected:
    void OnInitForFight() override { ListenToSide(true); }
    void OnCleanAfterFight() override;
    void OnHook(HexCellObject& _unit, Subscriptions& _subscriptions) override;
    void OnUnhook(HexCellObject& _unit) override;
};

}  // namespace Velmora::Fight
