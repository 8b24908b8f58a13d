/*
 * Builds the neutral turret as a squadron unit whose definition is looked up by fixed id during
 * construction, so the lookup must be registered first.
 */
#include "2_rules/fight/model/HcoTurret.h"

#include "2_rules/fight/model/HcoSquadronFactory.h"

namespace Velmora::Fight {

HcoTurret::HcoTurret(std::string_view _name)
    : HcoSquadron(_name, PlayerStatus::Team::all, HcoSquadronFactory::FindDefinition(DEFINITION_ID), false,
                  -1.0f) {
    // Runs after the base constructor, so these values replace whatever it set.
    SetHasAbilityToMove(false);
    isTakingSpace = isBlocking = true;
    absorbDamages = false;
    if (SkirmishWeapon() != nullptr) SkirmishWeapon()->SetFireWhenPossible(false);
}

const FightObjectClass& HcoTurret::StaticClass() {
    static const FightObjectClass turretClass{"HcoTurret", &HcoSquadron::StaticClass()};
    return turretClass;
}

}  // namespace Velmora::Fight
