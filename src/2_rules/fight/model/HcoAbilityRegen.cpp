/*
 * Adds a timed regeneration and an instant share of the maximum life; any state other than idle
 * sends the timer back.
 */
#include "2_rules/fight/model/HcoAbilityRegen.h"

#include "2_rules/fight/model/HexCellObject.h"

#include "1_foundation/definitions/HcoAbilitySettings.h"

namespace Velmora::Fight {

float HcoAbilityRegen::TimerDuration() const {
    return Settings().RegenDelay();
}

bool HcoAbilityRegen::ShouldResetTimer() const {
    return hco.State() != HcoState::idle;
}

void HcoAbilityRegen::Act() {
    hco.AddLifeRegen(this, Settings().RegenDuration(), false);
    // With an instant share of 0.1 and a maximum life of 200, the unit gains 20 at once.
    hco.SetLife(hco.Life() + Settings().RegenInstantPercent() * hco.LifeMax());
}

}  // namespace Velmora::Fight
