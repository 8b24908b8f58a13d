#pragma once

#include "definitions/GenericDefinition.h"

namespace Velmora::Fight::AI {

// The character of one enemy admiral: how aggressive and how careful it is, and how often it acts.
// Its combat behaviours come with the enemy AI.
class AIConfig : public GenericDefinition {
public:
    std::string_view ClassName() const override { return "AIConfig"; }

    float Agressivity() const { return agressivity; }
    float Cautiousness() const { return cautiousness; }
    float IntervalBetweenActions() const { return intervalBetweenActions; }

    template <class V>
    void Visit(V& _v) {
        VisitDefinition(_v);
        _v("agressivity", agressivity);
        _v("cautiousness", cautiousness);
        _v("intervalBetweenActions", intervalBetweenActions);
    }

private:
    float agressivity = 0.0f;
    float cautiousness = 0.0f;
    float intervalBetweenActions = 0.0f;
};

}  // namespace Velmora::Fight::AI
