#pragma once

namespace Velmora::Engine {

// Cosmetic randomness: values that may differ on every run and never go into a save (animation
// variants, particle jitter, fresh seeds). Seeded from the system's entropy source at first use.
// Anything that must come out the same after a reload uses a seeded randomizer instead. Each thread
// draws from its own source; Reset and Seed act on the calling thread's.
class UnseededRandom {
public:
    // A float in [0, 1], both ends included.
    static float Value();
    // An integer in [min, maxExclusive); min itself when maxExclusive <= min.
    static int Range(int min, int maxExclusive);
    // A float between min and max, both included.
    static float Range(float min, float max);
    // Seeds the source afresh from the entropy source.
    static void Reset();
    // Seeds the source with a fixed value, so a screenshot draws the same cosmetic picks.
    static void Seed(unsigned _seed);
};

}  // namespace Velmora::Engine
