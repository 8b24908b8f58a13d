/*
 * Answers which seed a new run gets: the stored test setting wins over the layout's value.
 */
#include "4_game/root/RunSeedConfig.h"

#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/StoredSettings.h"

namespace Velmora::Root {

void RunSeedConfig::Read(Engine::FieldReader& _fields) {
    _fields.Read("specificSeed", specificSeed);
}

int RunSeedConfig::SpecificSeed() const {
    // Looked up on each call, so a setting stored later still takes effect.
    if (Engine::StoredSettings::HasKey(TEST_SEED_SETTING))
        return Engine::StoredSettings::GetInt(TEST_SEED_SETTING, specificSeed);
    return specificSeed;
}

void RunSeedConfig::Register() {
    Engine::ComponentRegistry::Register<RunSeedConfig>("RunSeedConfig");
}

}  // namespace Velmora::Root
