/*
 * Resolves the top-view template by id, then hands loading and release over to it.
 */
#include "1_foundation/definitions/BattleshipCosmeticsDefinition.h"

#include "1_foundation/definitions/DatabaseType.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/PrefabDefinition.h"

namespace Velmora::Fight {

const PrefabDefinition* BattleshipCosmeticsDefinition::ShipPrefabDefinition() const {
    if (shipPrefabId.empty()) return shipPrefabDefinition;
    if (shipPrefabDefinition != nullptr && shipPrefabDefinition->Id() == shipPrefabId)
        return shipPrefabDefinition;
    // A failed lookup stores null, so the next call searches again.
    shipPrefabDefinition = GameConfig::GetDefinition<PrefabDefinition>(DatabaseType::Prefabs, shipPrefabId);
    return shipPrefabDefinition;
}

void BattleshipCosmeticsDefinition::LoadBattleshipTopVizAsync(
    std::function<void(Engine::GameObject*)> _callback) const {
    const PrefabDefinition* prefab = ShipPrefabDefinition();
    if (prefab == nullptr) {
        // Without a template the callback runs at once, before this function returns, so a caller
        // isn't left waiting.
        if (_callback) _callback(nullptr);
        return;
    }
    prefab->GetPrefabAsync(std::move(_callback));
}

void BattleshipCosmeticsDefinition::ReleaseBattleshipTopViz(Engine::GameObject* _topViz, bool _unload) const {
    // The id must still be the one the view was loaded with, or the view goes to another template.
    if (const PrefabDefinition* prefab = ShipPrefabDefinition()) prefab->FreePrefabInstance(_topViz, _unload);
}

}  // namespace Velmora::Fight
