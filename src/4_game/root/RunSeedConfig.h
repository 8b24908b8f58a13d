#pragma once

#include "1_foundation/engine/Component.h"

namespace Velmora::Root {

// The seed the reloading screen gives new runs, set on the root scene's object: -1 for a random
// seed (the production value), any other value for a fixed one while testing a generation. The
// stored setting "testRunSeed", when present, fixes it too: scripted runs of the executable (and
// their screenshots) then repeat exactly.
class RunSeedConfig : public Engine::ComponentOf<RunSeedConfig> {
public:
    static constexpr int SPECIFIC_SEED_PROD_VALUE = -1;

    static constexpr const char* TEST_SEED_SETTING = "testRunSeed";

    int SpecificSeed() const;
    void SetSpecificSeed(int _seed) { specificSeed = _seed; }

    void Read(Engine::FieldReader& _fields) override;
    static void Register();

private:
    // Chosen seed for the started run, -1 for random seed.
    int specificSeed = SPECIFIC_SEED_PROD_VALUE;
};

}  // namespace Velmora::Root
