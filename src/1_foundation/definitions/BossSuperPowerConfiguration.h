/*
 * Keeps the tuning as plain values: Visit passes each field with its text key to a visitor, and
 * the getters then give read access. A field the visitor leaves alone keeps the initial value
 * written beside it. Counts, durations and ids are stored without any check, so users must cope
 * with zero or an empty list. Part of these values also feeds the description text of the boss
 * powers.
 */
#pragma once

#include "1_foundation/definitions/FloatRect.h"
#include "1_foundation/definitions/RandomValueGeneratorRecord.h"

#include "1_foundation/definitions/Coords.h"
#include "1_foundation/definitions/HcoSpawnedData.h"
#include "1_foundation/definitions/ProjectileData.h"
#include "1_foundation/tools/RandomValueGenerator.h"

#include <string>
#include <vector>

namespace Velmora {

// Shared tuning of the boss super powers, one group per faction power: scrapper reinforcements
// (sc), church effect (ch), houseas critical bombardment (as), housekb missiles (kb), empire
// invincibility (em) and the pragmah beacons and inhibition. Part of the fight tuning.
class BossSuperPowerConfiguration {
public:
    // The reference points into this object, so it must not outlive it, and a visitor that
    // rewrites the list may invalidate iterators taken from it.
    const std::vector<Fight::Coords>& ScReinforcementsCoords() const { return scReinforcementsCoords; }
    float ScReinforcementsTimeOffset() const { return scReinforcementsTimeOffset; }
    float ChEffectDuration() const { return chEffectDuration; }
    // Returned by value, so a caller can adjust its own projectile data without touching the
    // shared tuning.
    Fight::ProjectileData ASCriticalsProjectileData() const { return asCriticalsProjectileData; }
    int ASCriticalsProjectileCount() const { return asCriticalsProjectileCount; }
    FloatRect ASCriticalsTargetRect() const { return asCriticalsTargetRect; }
    float ASCriticalsHeat() const { return asCriticalsHeat; }
    Fight::HcoSpawnedData KBMissileData() const { return kbMissileData; }
    // Reads the field stored under the key "kbIncomingDangerPrefab", not under a key matching the
    // getter's name.
    const std::string& KBMissilePrefab() const { return kbIncomingDangerPrefab; }
    int KBAdditionalMissileCount() const { return kbAdditionalMissileCount; }
    float KBMissileDelayOffset() const { return kbMissileDelayOffset; }
    float EMInvincibilityDuration() const { return emInvincibilityDuration; }
    const std::vector<Fight::Coords>& ZavozadBeaconCoords() const { return zavozadBeaconCoords; }
    int ZavozadInhibitedFightCount() const { return zavozadInhibitedFightCount; }
    const std::string& ZavozadInhibitedId() const { return zavozadInhibitedId; }

    // The depth generator of the houseas projectiles' start points, as a copy.
    Tools::RandomValueGenerator ASCriticalsStartingPositionZ() const {
        // Converted from the stored record at each call, so two callers do not share one generator
        // object.
        return asCriticalsStartingPositionZ.ToGenerator();
    }

    // The visitor receives each field as a modifiable reference, so the same list can serve
    // reading and writing. The key strings tie the fields to stored data: renaming a member is
    // harmless, renaming its key is not.
    template <class V>
    void Visit(V& _v) {
        _v("scReinforcementsCoords", scReinforcementsCoords);
        _v("scReinforcementsTimeOffset", scReinforcementsTimeOffset);
        _v("chEffectDuration", chEffectDuration);
        _v("asCriticalsProjectileData", asCriticalsProjectileData);
        _v("asCriticalsProjectileCount", asCriticalsProjectileCount);
        _v("asCriticalsStartingPositionZ", asCriticalsStartingPositionZ);
        _v("asCriticalsTargetRect", asCriticalsTargetRect);
        _v("asCriticalsHeat", asCriticalsHeat);
        _v("kbMissileData", kbMissileData);
        _v("kbIncomingDangerPrefab", kbIncomingDangerPrefab);
        _v("kbAdditionalMissileCount", kbAdditionalMissileCount);
        _v("kbMissileDelayOffset", kbMissileDelayOffset);
        _v("emInvincibilityDuration", emInvincibilityDuration);
        _v("zavozadBeaconCoords", zavozadBeaconCoords);
        _v("zavozadInhibitedFightCount", zavozadInhibitedFightCount);
        _v("zavozadInhibitedId", zavozadInhibitedId);
    }

private:
    // Its size caps the reinforcement quantity shown in the power's description, so an empty list
    // shows no more than 0.
    std::vector<Fight::Coords> scReinforcementsCoords;
    float scReinforcementsTimeOffset = 0.3f;
    float chEffectDuration = 8.0f;
    Fight::ProjectileData asCriticalsProjectileData{};
    // Shown as QTY in the description of the critical bombardment.
    int asCriticalsProjectileCount = 0;
    RandomValueGeneratorRecord asCriticalsStartingPositionZ{};
    FloatRect asCriticalsTargetRect{-7.0f, -4.4f, 6.52f, 1.4f};
    float asCriticalsHeat = 0.0f;
    Fight::HcoSpawnedData kbMissileData{};
    std::string kbIncomingDangerPrefab;
    int kbAdditionalMissileCount = 0;
    float kbMissileDelayOffset = 5.0f;
    float emInvincibilityDuration = 10.0f;
    // These three cells apply unless the visitor replaces them.
    std::vector<Fight::Coords> zavozadBeaconCoords{{1, 2}, {5, 5}, {10, 7}};
    int zavozadInhibitedFightCount = 2;
    // Kept as an id only; nothing here checks that it names an existing definition.
    std::string zavozadInhibitedId = "boss-power-pragmah-inhibitor";
};

}  // namespace Velmora
