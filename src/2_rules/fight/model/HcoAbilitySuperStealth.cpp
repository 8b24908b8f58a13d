/*
 * Changes only the length of the delay; hiding and revealing are inherited unchanged.
 */
#include "2_rules/fight/model/HcoAbilitySuperStealth.h"

#include "1_foundation/definitions/HcoAbilitySettings.h"

namespace Velmora::Fight {

float HcoAbilitySuperStealth::TimerDuration() const {
    return Settings().SuperStealthDelay();
}

}  // namespace Velmora::Fight
