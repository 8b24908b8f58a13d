/*
 * Builds results from the context and this outcome's id alone, and values an outcome at zero scrap
 * in every sector.
 */
#include "definitions/OutcomeDefinition.h"

namespace Velmora::Outcomes {

OutcomeResult OutcomeDefinition::ComputeResult(Tools::SeededRandomizer& _randomizer,
                                               OutcomeContext _outcomeContext) const {
    (void)_randomizer;
    // No value is drawn, so the caller's random sequence stays where it was.
    return OutcomeResult(_outcomeContext, Id());
}

float OutcomeDefinition::GetAverageEquivalentScrapValue(int _sector) const {
    (void)_sector;
    return 0.0f;
}

}  // namespace Velmora::Outcomes
