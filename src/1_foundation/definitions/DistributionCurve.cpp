/*
 * Reads a curve from JSON; the output is assigned only after a successful parse, so a failure
 * leaves its old curve intact.
 */
#include "1_foundation/definitions/DistributionCurve.h"

namespace Velmora {

bool DistributionCurve::FromJsonValue(const Engine::Json& _json, DistributionCurve& _out,
                                      std::string& _error) {
    std::optional<Engine::AnimationCurve> curve = Engine::AnimationCurve::FromJson(_json, &_error);
    if (!curve) return false;
    _out.curve = std::move(*curve);
    return true;
}

}  // namespace Velmora
