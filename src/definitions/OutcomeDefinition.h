#pragma once

#include "definitions/GenericDefinition.h"
#include "events/OutcomeContext.h"
#include "events/OutcomeResult.h"

namespace Velmora::Tools {
class SeededRandomizer;
}

namespace Velmora::Outcomes {

// An outcome: what an event, a fight or an expedition gives. Its item generators come with the
// outcome model; until then an outcome gives no items and is worth no scrap.
class OutcomeDefinition : public GenericDefinition {
public:
    std::string_view ClassName() const override { return "OutcomeDefinition"; }

    // A new result with the context and this outcome's id, holding the generated items.
    OutcomeResult ComputeResult(Tools::SeededRandomizer& _randomizer, OutcomeContext _outcomeContext) const;
    // Σ of the generators' average scrap values for the sector.
    float GetAverageEquivalentScrapValue(int _sector) const;

    template <class V>
    void Visit(V& _v) {
        VisitDefinition(_v);
    }
};

}  // namespace Velmora::Outcomes
