#pragma once

#include "1_foundation/definitions/GenericDefinition.h"

#include <string>
#include <vector>

namespace Velmora::Fight::AI {

// The character of one enemy admiral: how aggressive and how careful it is, and how often it acts.
// It names its combat behaviours, in order, by the ids of the behaviour assets the enemy AI ships.
class AIConfig : public GenericDefinition {
public:
    std::string_view ClassName() const override { return "AIConfig"; }

    float Agressivity() const { return agressivity; }
    float Cautiousness() const { return cautiousness; }
    float IntervalBetweenActions() const { return intervalBetweenActions; }
    const std::vector<std::string>& CombatBehaviours() const { return combatBehaviours; }

    template <class V>
    void Visit(V& _v) {
        VisitDefinition(_v);
        _v("agressivity", agressivity);
        _v("cautiousness", cautiousness);
        _v("intervalBetweenActions", intervalBetweenActions);
        _v("combatBehaviours", combatBehaviours);
    }

private:
    float agressivity = 0.0f;
    float cautiousness = 0.0f;
    float intervalBetweenActions = 0.0f;
    std::vector<std::string> combatBehaviours;
};

}  // namespace Velmora::Fight::AI
