#pragma once

#include "1_foundation/engine/Json.h"

#include <string>

namespace Velmora::Tools {

class SeededRandomizer;

// The saved form of a randomizer: its seed and the number of draws taken from it. Loading seeds a
// fresh generator and replays that many draws.
struct SerializableSeededRandomizer {
    int generationCount = 0;
    int seed = 0;

    SeededRandomizer ToSeededRandomizer() const;

    template <class V>
    void Visit(V& _v) {
        _v("generationCount", generationCount);
        _v("seed", seed);
    }
};

void to_json(Engine::Json& _json, const SerializableSeededRandomizer& _data);
// Reads {"generationCount": n, "seed": s}; a missing key keeps its default, a value of the wrong
// kind throws nlohmann's type error, which the save loader turns into its own error.
void from_json(const Engine::Json& _json, SerializableSeededRandomizer& _data);

}  // namespace Velmora::Tools
