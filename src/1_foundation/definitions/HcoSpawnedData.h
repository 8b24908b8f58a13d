#pragma once

#include "1_foundation/definitions/BattlegroundItemType.h"
#include "1_foundation/definitions/HcoModifierData.h"

#include <optional>
#include <string>
#include <vector>

namespace Velmora::Fight {

// What a hazard strike or a projectile spawns on a cell: a hazard unit or an effect.
struct HcoSpawnedData {
    bool enabled = false;
    BattlegroundItemType battlegroundItemType = BattlegroundItemType::Nothing;
    std::string spawnedHcoKey;
    float hcoLifeSpan = 0.0f;
    float damagePerSec = 0.0f;
    float damagesUponEntering = 0.0f;
    bool isAbleToPierceArmor = false;
    int teleportDistance = 0;
    int teleportDistanceMax = 0;
    bool unsummon = false;
    bool blocking = false;
    std::string icon;
    std::vector<HcoModifierData> modifiers;

    // Whether a strike with this data spawns anything at all.
    bool HasSomethingToSpawn() const { return enabled; }

    // The first modifier, or nothing.
    std::optional<HcoModifierData> GetFirstModifier() const {
        if (modifiers.empty()) return std::nullopt;
        return modifiers.front();
    }

    template <class V>
    void Visit(V& _v) {
        _v("enabled", enabled);
        _v("battlegroundItemType", battlegroundItemType);
        _v("spawnedHcoKey", spawnedHcoKey);
        _v("hcoLifeSpan", hcoLifeSpan);
        _v("damagePerSec", damagePerSec);
        _v("damagesUponEntering", damagesUponEntering);
        _v("isAbleToPierceArmor", isAbleToPierceArmor);
        _v("teleportDistance", teleportDistance);
        _v("teleportDistanceMax", teleportDistanceMax);
        _v("unsummon", unsummon);
        _v("blocking", blocking);
        _v("icon", icon);
        _v("modifiers", modifiers);
    }
};

}  // namespace Velmora::Fight
