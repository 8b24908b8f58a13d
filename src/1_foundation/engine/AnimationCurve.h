#pragma once

#include "1_foundation/engine/Json.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Velmora::Engine {

// One key of a curve: a value at a time, with the slopes on its left and right side.
struct CurveKey {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

// A keyframed float curve authored in data assets (distribution shapes, densities): cubic Hermite
// segments between keys, held at the first and last value outside them.
class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys are kept in time order.
    explicit AnimationCurve(std::vector<CurveKey> _keys);

    std::span<const CurveKey> Keys() const { return keys; }
    // The curve's value at `_time`; 0 for a curve without keys.
    float Evaluate(float _time) const;

    // Reads {"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 1}, ...]}. A missing
    // field of a key is 0; anything malformed gives nothing and a message in `error`.
    static std::optional<AnimationCurve> FromJson(const Json& _json, std::string* _error = nullptr);
    Json ToJson() const;

private:
    std::vector<CurveKey> keys;
};

}  // namespace Velmora::Engine
