/*
 * Ties the prefab database's pools to the lifetime of a registered component by de-initializing
 * them when that component is destroyed.
 */
#include "definitions/PoolHolder.h"

#include "definitions/DatabaseType.h"
#include "definitions/GameConfig.h"
#include "definitions/PrefabDatabase.h"
#include "engine/ComponentRegistry.h"

namespace Velmora {

void PoolHolder::Register() {
    Engine::ComponentRegistry::Register<PoolHolder>("PoolHolder");
}

void PoolHolder::OnDestroy() {
    // Without a prefab database there are no pools to release, so destruction does nothing.
    if (const auto* prefabs = GameConfig::GetDatabase<PrefabDatabase>(DatabaseType::Prefabs)) {
        prefabs->DeInitializePools();
    }
}

}  // namespace Velmora
