/*
 * Takes the ability's timer length from SuperStealthDelay in its settings.
 */
#include "fight/model/HcoAbilitySuperStealth.h"

#include "definitions/HcoAbilitySettings.h"

namespace Velmora::Fight {

float HcoAbilitySuperStealth::TimerDuration() const { return Settings().SuperStealthDelay(); }

}  // namespace Velmora::Fight
