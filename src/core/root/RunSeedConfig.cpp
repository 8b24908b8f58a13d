/*
 * Supplies the seed for new runs, taken from the component's "specificSeed" field unless a stored
 * setting overrides it.
 */
#include "core/root/RunSeedConfig.h"

#include "engine/ComponentRegistry.h"
#include "engine/FieldReader.h"
#include "engine/StoredSettings.h"

namespace Velmora::Root {

void RunSeedConfig::Read(Engine::FieldReader& _fields) {
    _fields.Read("specificSeed", specificSeed);
}

int RunSeedConfig::SpecificSeed() const {
    // With 7 in the field and 42 stored, the result is 42; without the key it is 7.
    if (Engine::StoredSettings::HasKey(TEST_SEED_SETTING)) return Engine::StoredSettings::GetInt(TEST_SEED_SETTING, specificSeed);
    return specificSeed;
}

void RunSeedConfig::Register() {
    Engine::ComponentRegistry::Register<RunSeedConfig>("RunSeedConfig");
}

}  // namespace Velmora::Root
