/*
 * Ties the life of the prefab pools to a scene component: its destruction reaches the prefab
 * database, when there is one, and has it tear the pools down.
 */
#include "1_foundation/definitions/PoolHolder.h"

#include "1_foundation/definitions/DatabaseType.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/PrefabDatabase.h"
#include "1_foundation/engine/ComponentRegistry.h"

namespace Velmora {

void PoolHolder::Register() {
    Engine::ComponentRegistry::Register<PoolHolder>("PoolHolder");
}

void PoolHolder::OnDestroy() {
    if (const auto* prefabs = GameConfig::GetDatabase<PrefabDatabase>(DatabaseType::Prefabs)) {
        prefabs->DeInitializePools();
    }
}

}  // namespace Velmora
