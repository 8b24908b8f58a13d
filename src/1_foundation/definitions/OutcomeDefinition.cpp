/*
 * Rolls an authored list of generators into a result, or sums their average worth, while keeping
 * every generator's owner pointer on the outcome that holds it. Copying, assigning, loading and
 * appending all end in AdoptGenerators, because a copied generator list must not go on naming the
 * outcome it came from.
 */
#include "1_foundation/definitions/OutcomeDefinition.h"

#include "1_foundation/tools/PoolList.h"

namespace Velmora::Outcomes {

// Declaring the copies suppresses implicit moves, so moving an outcome also copies it and comes
// through here.
OutcomeDefinition::OutcomeDefinition(const OutcomeDefinition& _other)
    : GenericDefinition(_other), outcomeItems(_other.outcomeItems) {
    AdoptGenerators();
}

OutcomeDefinition& OutcomeDefinition::operator=(const OutcomeDefinition& _other) {
    GenericDefinition::operator=(_other);
    outcomeItems = _other.outcomeItems;
    AdoptGenerators();
    return *this;
}

void OutcomeDefinition::OnAfterLoad() {
    AdoptGenerators();
}

void OutcomeDefinition::AddGenerator(OutcomeItemGenerator _generator) {
    outcomeItems.push_back(std::move(_generator));
    AdoptGenerators();
}

void OutcomeDefinition::AdoptGenerators() {
    for (OutcomeItemGenerator& generator : outcomeItems) generator.SetOwner(this);
}

OutcomeResult OutcomeDefinition::ComputeResult(Tools::SeededRandomizer& _randomizer,
                                               OutcomeContext _outcomeContext) const {
    OutcomeResult result(_outcomeContext, Id());
    // All generators draw from one randomizer, so their order decides which draws each one gets
    // for a given seed.
    for (const OutcomeItemGenerator& generator : outcomeItems) {
        const Tools::PoolList<OutcomeItem>::Ptr generated = Tools::PoolList<OutcomeItem>::Reserve();
        generator.FillWithGeneratedItems(*generated, _randomizer);
        result.Add(*generated);
        // The pool may hand the list out again, so it is released only after Add has read it.
        Tools::PoolList<OutcomeItem>::Free(generated);
    }
    return result;
}

float OutcomeDefinition::GetAverageEquivalentScrapValue(int _sector) const {
    float total = 0.0f;
    for (const OutcomeItemGenerator& generator : outcomeItems)
        total += generator.AverageEquivalentScrapValue(_sector);
    return total;
}

}  // namespace Velmora::Outcomes
