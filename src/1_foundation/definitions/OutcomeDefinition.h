#pragma once

#include "1_foundation/definitions/GenericDefinition.h"
#include "1_foundation/definitions/OutcomeContext.h"
#include "1_foundation/definitions/OutcomeItemGenerator.h"
#include "1_foundation/definitions/OutcomeResult.h"

#include <span>
#include <vector>

namespace Velmora::Tools {
class SeededRandomizer;
}

namespace Velmora::Outcomes {

// An outcome as authored: a list of item generators rolled in order. Computing it against the run
// in progress gives a result whose ids are the definition's id; its average scrap worth for a sector
// values filters of outcomes, turns and dialog paths.
class OutcomeDefinition : public GenericDefinition {
public:
    OutcomeDefinition() = default;
    OutcomeDefinition(const OutcomeDefinition& _other);
    OutcomeDefinition& operator=(const OutcomeDefinition& _other);

    std::string_view ClassName() const override { return "OutcomeDefinition"; }
    void OnAfterLoad() override;

    std::span<const OutcomeItemGenerator> OutcomeItems() const { return outcomeItems; }
    // Appends a generator owned by this definition (content made by code).
    void AddGenerator(OutcomeItemGenerator _generator);

    // A new result with the context and this outcome's id, holding the generated items in order
    // (stacking kinds merged).
    OutcomeResult ComputeResult(Tools::SeededRandomizer& _randomizer, OutcomeContext _outcomeContext) const;
    // Σ of the generators' average scrap values for the sector.
    float GetAverageEquivalentScrapValue(int _sector) const;

    template <class V>
    void Visit(V& _v) {
        VisitDefinition(_v);
        _v("outcomeItems", outcomeItems);
    }

private:
    void AdoptGenerators();

    std::vector<OutcomeItemGenerator> outcomeItems;
};

}  // namespace Velmora::Outcomes
