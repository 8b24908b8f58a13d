#pragma once

#include "2_rules/fight/model/HcoSquadron.h"

namespace Velmora::Fight {

// A neutral armed obstacle of team all; its melee weapon banks no charge.
class HcoTurret : public HcoSquadron {
public:
    static constexpr std::string_view DEFINITION_ID = "battleground-turret";
    explicit HcoTurret(std::string_view _name = {});
    static const FightObjectClass& StaticClass();
    const FightObjectClass& ObjectClass() const override { return StaticClass(); }
};

}  // namespace Velmora::Fight
