#pragma once

#include "1_foundation/definitions/GenericDefinition.h"
#include "1_foundation/definitions/JsonColor.h"
#include "1_foundation/definitions/JsonVector3.h"
#include "1_foundation/engine/GameObject.h"

#include <functional>
#include <string>

namespace Velmora {
class PrefabDefinition;
}

namespace Velmora::Fight {

// One look of a battleship: the template of its top view (by id in the Prefabs database), where
// it appears for either side, its display name, a few flavour numbers, its faction colour and the
// image shown once it is unlocked.
class BattleshipCosmeticsDefinition : public GenericDefinition {
public:
    std::string_view ClassName() const override { return "BattleshipCosmeticsDefinition"; }

    const std::string& ShipPrefabId() const { return shipPrefabId; }
    // The top-view template: looked up by `shipPrefabId` and kept until the id changes; nothing
    // without an id.
    const PrefabDefinition* ShipPrefabDefinition() const;
    Engine::Vector3 SpawnPositionForEnemy() const { return spawnPositionForEnemy.value; }
    Engine::Vector3 SpawnPositionForPlayer() const { return spawnPositionForPlayer.value; }
    const std::string& BattleshipName() const { return battleshipName; }
    int Length() const { return length; }
    int Population() const { return population; }
    Engine::Color FactionColor() const { return factionColor.value; }
    const std::string& UnlockedImage() const { return unlockedImage; }

    // Calls back with the top-view template once loaded (nothing when there is none).
    void LoadBattleshipTopVizAsync(std::function<void(Engine::GameObject*)> _callback) const;
    // Gives the top view back to its template's pool; with `_unload`, the template is unloaded too.
    void ReleaseBattleshipTopViz(Engine::GameObject* _topViz, bool _unload) const;

    template <class V>
    void Visit(V& _v) {
        VisitDefinition(_v);
        _v("shipPrefabId", shipPrefabId);
        _v("spawnPositionForEnemy", spawnPositionForEnemy);
        _v("spawnPositionForPlayer", spawnPositionForPlayer);
        _v("battleshipName", battleshipName);
        _v("length", length);
        _v("population", population);
        _v("factionColor", factionColor);
        _v("unlockedImage", unlockedImage);
    }

private:
    std::string shipPrefabId;
    // The template last looked up, kept with the id it was found for.
    mutable const PrefabDefinition* shipPrefabDefinition = nullptr;
    JsonVector3 spawnPositionForEnemy;
    JsonVector3 spawnPositionForPlayer;
    std::string battleshipName;
    int length = 0;
    int population = 0;
    JsonColor factionColor;
    std::string unlockedImage;
};

}  // namespace Velmora::Fight
