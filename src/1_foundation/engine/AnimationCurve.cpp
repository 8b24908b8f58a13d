/*
 * Evaluates keyed float curves and converts them from and to JSON. The constructor sorts the keys,
 * and Evaluate relies on that order for its end tests and its binary search. FromJson checks the
 * input and then builds through the same constructor, so loaded curves are sorted too.
 */
#include "1_foundation/engine/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Velmora::Engine {

// The stable sort keeps keys of equal time in the given order; two such keys make a step, with the
// later one valid from that time on.
AnimationCurve::AnimationCurve(std::vector<CurveKey> _keys) : keys(std::move(_keys)) {
    std::stable_sort(keys.begin(), keys.end(),
                     [](const CurveKey& _a, const CurveKey& _b) { return _a.time < _b.time; });
}

float AnimationCurve::Evaluate(float _time) const {
    if (keys.empty()) return 0.0f;
    // The negated comparison also catches a NaN time, which gives the first key's value instead of
    // reaching the search.
    if (!(_time > keys.front().time)) return keys.front().value;
    if (!(_time < keys.back().time)) return keys.back().value;
    // Finds the first key later than the time. The two tests above ensure that it is neither the
    // first key nor the end, so both neighbours exist.
    const auto next = std::upper_bound(keys.begin(), keys.end(), _time,
                                       [](float _t, const CurveKey& _key) { return _t < _key.time; });
    const CurveKey& k0 = *(next - 1);
    const CurveKey& k1 = *next;
    const float span = k1.time - k0.time;
    if (!(span > 0.0f)) return k1.value;
    const float s = (_time - k0.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Hermite weights for s from 0 to 1. Tangents are slopes per unit of time, hence the factor
    // span. Keys (0, 0) and (1.5, 2) with flat tangents give s = 0.5 at time 0.75, h01 = 0.5 and
    // the value 1.
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * k0.value + h10 * span * k0.outTangent + h01 * k1.value + h11 * span * k1.inTangent;
}

std::optional<AnimationCurve> AnimationCurve::FromJson(const Json& _json, std::string* _error) {
    auto fail = [&](std::string _message) -> std::optional<AnimationCurve> {
        if (_error != nullptr) *_error = std::move(_message);
        return std::nullopt;
    };
    if (!_json.is_object()) return fail("curve: expected an object with \"keys\"");
    const auto keysIt = _json.find("keys");
    // A missing "keys" is no error: it gives an empty curve.
    if (keysIt == _json.end()) return AnimationCurve();
    if (!keysIt->is_array()) return fail("curve: \"keys\" must be an array");
    std::vector<CurveKey> keys;
    keys.reserve(keysIt->size());
    for (std::size_t i = 0; i < keysIt->size(); ++i) {
        const Json& entry = (*keysIt)[i];
        if (!entry.is_object()) return fail("curve: key " + std::to_string(i) + " must be an object");
        CurveKey key;
        for (auto [name, field] :
             {std::pair{"time", &key.time}, std::pair{"value", &key.value},
              std::pair{"inTangent", &key.inTangent}, std::pair{"outTangent", &key.outTangent}}) {
            const auto it = entry.find(name);
            if (it == entry.end()) continue;
            if (!it->is_number())
                return fail("curve: key " + std::to_string(i) + " field \"" + name + "\" must be a number");
            *field = it->get<float>();
            // Refuses a value that is not finite as a float, which keeps NaN out of the sort.
            if (!std::isfinite(*field))
                return fail("curve: key " + std::to_string(i) + " field \"" + name + "\" is not finite");
        }
        keys.push_back(key);
    }
    return AnimationCurve(std::move(keys));
}

// Writes all four fields of each key, zeros included, in the form FromJson reads.
Json AnimationCurve::ToJson() const {
    Json json = Json::object();
    json["keys"] = Json::array();
    for (const CurveKey& key : keys) {
        json["keys"].push_back({{"time", key.time},
                                {"value", key.value},
                                {"inTangent", key.inTangent},
                                {"outTangent", key.outTangent}});
    }
    return json;
}

}  // namespace Velmora::Engine
