#include "core/root/RunSeedConfig.h"

#include "engine/ComponentRegistry.h"
#include "engine/FieldReader.h"

namespace Velmora::Root {

void RunSeedConfig::Read(Engine::FieldReader& _fields) {
    _fields.Read("specificSeed", specificSeed);
}

void RunSeedConfig::Register() {
    Engine::ComponentRegistry::Register<RunSeedConfig>("RunSeedConfig");
}

}  // namespace Velmora::Root
