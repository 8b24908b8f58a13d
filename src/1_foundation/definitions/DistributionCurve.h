#pragma once

#include "1_foundation/engine/AnimationCurve.h"
#include "1_foundation/engine/Json.h"

#include <string>

namespace Velmora {

// A keyframed curve as content writes it (the engine's curve form), read as a record field.
class DistributionCurve {
public:
    const Engine::AnimationCurve& Curve() const { return curve; }
    float Evaluate(float _time) const { return curve.Evaluate(_time); }

    Engine::Json ToJsonValue() const { return curve.ToJson(); }
    static bool FromJsonValue(const Engine::Json& _json, DistributionCurve& _out, std::string& _error);

private:
    Engine::AnimationCurve curve;
};

}  // namespace Velmora
