/*
 * Turns a saved seed and draw count into a live randomizer and moves the pair to and from JSON.
 */
#include "1_foundation/tools/SerializableSeededRandomizer.h"

#include "1_foundation/tools/SeededRandomizer.h"

namespace Velmora::Tools {

SeededRandomizer SerializableSeededRandomizer::ToSeededRandomizer() const {
    return SeededRandomizer(seed, generationCount);
}

void to_json(Engine::Json& _json, const SerializableSeededRandomizer& _data) {
    _json = Engine::Json::object();
    _json["generationCount"] = _data.generationCount;
    _json["seed"] = _data.seed;
}

void from_json(const Engine::Json& _json, SerializableSeededRandomizer& _data) {
    // Cleared first so that a missing key gives 0, not what _data held before: {"seed": 12} loads
    // as seed 12 with count 0.
    _data = SerializableSeededRandomizer{};
    if (auto it = _json.find("generationCount"); it != _json.end()) _data.generationCount = it->get<int>();
    if (auto it = _json.find("seed"); it != _json.end()) _data.seed = it->get<int>();
}

}  // namespace Velmora::Tools
