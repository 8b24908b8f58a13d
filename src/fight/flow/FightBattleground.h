#pragma once

namespace Velmora {
class BattlegroundDefinition;
}

namespace Velmora::Fight {

class Battlefield;

// Lays a battleground's obstacles and neutral structures out on the fight's grid when a fight is
// set up: its pattern items first (each at its cell, or within its dispersion shape, with its
// copies), then its randomly counted items on free cells away from the battleships' rows. Every
// item is built by the battleground item factory and registered with the battlefield. Draws come
// from the battlefield's randomizer. This is the one place fight set-up lays a battleground out.
class FightBattleground {
public:
    static void LayOut(const BattlegroundDefinition& _battleground, Battlefield& _battlefield);
};

}  // namespace Velmora::Fight
