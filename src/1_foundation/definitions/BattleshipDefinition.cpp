/*
 * Answers questions about a battleship from its tags, its optional upgrades and the ids it refers
 * to. Faction, variant and the player, generated and boss marks are read from the tags at each
 * call, while cosmetics and the boss power are looked up in GameConfig by id. Squadron and weapon
 * dock counts come from the upgrade state: its level for the initial count, its max level for the
 * largest. Missing data leads to a fallback value or to nothing, so callers have to check returned
 * pointers.
 */
#include "1_foundation/definitions/BattleshipDefinition.h"

#include "1_foundation/definitions/BattleshipCosmeticsDefinition.h"
#include "1_foundation/definitions/BossSuperPowerDefinition.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/DatabaseType.h"
#include "1_foundation/definitions/FactionNameExtensions.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/AsciiText.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/tools/SeededRandomizer.h"

#include <algorithm>
#include <cctype>

namespace Velmora::Fight {

using PlayerStatus::UpgradeType;

// Clears the optional starting data and the structures' life once the base has taken the id and
// tags, so a definition initialised again keeps none of them.
void BattleshipDefinition::Init(std::string _id, Tools::TagsList _tags) {
    GenericDefinition::Init(std::move(_id), std::move(_tags));
    structuresLife = 0.0f;
    gridPositions.reset();
    startingAuxiliarySystems.reset();
    startingWeapons.reset();
    startingOfficers.reset();
}

FactionName BattleshipDefinition::Faction() const {
    const std::optional<std::string> value = GetTagValue(Tools::Tag("faction"));
    if (!value) {
        // A stub may lack the tag without a report; it still counts as empire.
        if (!IsStub()) Engine::PlatformLog::Assert("No Faction tag : " + ToString());
        return FactionName::empire;
    }
    // Lowercasing comes first, so the case used in the tag doesn't matter: "Church" and "church"
    // give the same faction.
    const std::string lower = Engine::AsciiText::ToLower(*value);
    if (lower == FactionNameExtensions::legacyPragmahName) return FactionName::pragmah;
    FactionName faction = FactionName::church;
    if (FactionNameExtensions::TryParse(lower, faction)) return faction;
    // An unknown value falls back to church, whereas a missing tag gives empire.
    Engine::PlatformLog::Assert("Unable to get faction from tag : faction=" + *value);
    return FactionName::church;
}

Engine::Color BattleshipDefinition::GetFactionColor() const {
    const Velmora::Configuration* configuration = GameConfig::Configuration();
    if (configuration == nullptr) return Engine::Color{};
    // Tested by id before the faction, so this one ship takes the primary colour whatever its tag
    // says.
    if (Id() == "player-empire") return configuration->ColorsConfiguration().PrimaryColor();
    return configuration->ColorsConfiguration().GetColorForFaction(Faction());
}

const BattleshipCosmeticsDefinition* BattleshipDefinition::GetCosmeticFromFaction(
    Tools::SeededRandomizer& _randomizer, std::string_view _factionName) const {
    if (battleshipCosmeticsCandidates.empty()) {
        Engine::PlatformLog::Assert("No cosmetics candidate on definition " + ToString());
        return nullptr;
    }
    // Ids that resolve to nothing stay in the list as null, which is why the loop below checks
    // each entry.
    std::vector<const BattleshipCosmeticsDefinition*> candidates;
    candidates.reserve(battleshipCosmeticsCandidates.size());
    for (const std::string& candidateId : battleshipCosmeticsCandidates) {
        candidates.push_back(GameConfig::GetDefinition<BattleshipCosmeticsDefinition>(
            DatabaseType::BattleshipCosmetics, candidateId));
    }
    if (!_factionName.empty()) {
        for (const BattleshipCosmeticsDefinition* candidate : candidates) {
            if (candidate == nullptr) continue;
            const std::optional<Tools::Tag> tag = candidate->TryGetFirstTag(Tools::Tag("faction"));
            // The first match in candidate order wins and uses no random draw. The comparison is
            // exact, without the lowercasing done in Faction.
            if (tag && tag->HasSpecifiedValue() && tag->SpecifiedValue() == _factionName) return candidate;
        }
        // Confined mode only silences the report; the pick below happens either way.
        if (!GameConfig::GameInConfinedMode()) {
            Engine::PlatformLog::Assert("GetCosmeticFromId returned null for faction name " +
                                        std::string(_factionName) + " on definition " + ToString());
        }
    }
    // Reached with an empty faction name or with no match, so asking for a faction doesn't
    // guarantee a cosmetic of that faction.
    return _randomizer.PickFrom(candidates);
}

std::optional<std::string> BattleshipDefinition::VariantName() const {
    return GetTagValue(Tools::Tag("variant"));
}
bool BattleshipDefinition::IsPlayerBattleship() const {
    return HasTag(Tools::Tag("player"));
}
bool BattleshipDefinition::IsGenerated() const {
    return HasTag(Tools::Tag("generated"));
}
bool BattleshipDefinition::IsBoss() const {
    return HasTag(Tools::Tag("boss"));
}

// A definition without upgrades starts with no squadron docks.
int BattleshipDefinition::InitialSquadronDockCount() const {
    return upgrades ? upgrades->GetLevelForUpgradeItem(UpgradeType::SquadronDock) : 0;
}

int BattleshipDefinition::InitialWeaponDockCount() const {
    return upgrades ? upgrades->GetLevelForUpgradeItem(UpgradeType::WeaponDock) : 0;
}

namespace {

// The definition's upgrades read in place (the HUD asks for the dock counts every frame of a room's
// opening), an empty state when it has none.
const SerializableUpgradeState& UpgradesOrNone(const std::optional<SerializableUpgradeState>& _upgrades) {
    // Built once and shared by every definition without upgrades, so the returned reference stays
    // valid after the call.
    static const SerializableUpgradeState none;
    return _upgrades ? *_upgrades : none;
}

}  // namespace

int BattleshipDefinition::MaxSquadronDockCount() const {
    return UpgradesOrNone(upgrades).GetMaxLevelForUpgradeItem(UpgradeType::SquadronDock);
}

int BattleshipDefinition::MaxWeaponDockCount() const {
    return UpgradesOrNone(upgrades).GetMaxLevelForUpgradeItem(UpgradeType::WeaponDock);
}

int BattleshipDefinition::MaxSupportDockCountForRoom(PlayerStatus::BattleshipRoom _room) const {
    const SerializableUpgradeState& state = UpgradesOrNone(upgrades);
    switch (_room) {
        case PlayerStatus::BattleshipRoom::Hull:
            return state.GetMaxLevelForUpgradeItem(UpgradeType::HullSupportDock);
        case PlayerStatus::BattleshipRoom::Squadrons:
            return state.GetMaxLevelForUpgradeItem(UpgradeType::SquadronsSupportDock);
        case PlayerStatus::BattleshipRoom::Weapons:
            return state.GetMaxLevelForUpgradeItem(UpgradeType::WeaponsSupportDock);
        default:
            // Rooms without a support dock upgrade in this switch have a fixed limit of 1,
            // whatever the upgrades hold.
            return 1;
    }
}

const BattleshipCosmeticsDefinition* BattleshipDefinition::FirstAvailableCosmetic() const {
    if (battleshipCosmeticsCandidates.empty()) return nullptr;
    // Only the first id is tried: if it resolves to nothing the result is null, even when a later
    // candidate exists.
    return GameConfig::GetDefinition<BattleshipCosmeticsDefinition>(DatabaseType::BattleshipCosmetics,
                                                                    battleshipCosmeticsCandidates.front());
}

const Fight::BossSuperPowerDefinition* BattleshipDefinition::BossSuperPowerDefinition() const {
    if (bossSuperPowerId.empty()) return nullptr;
    return GameConfig::GetDefinition<Fight::BossSuperPowerDefinition>(DatabaseType::BossSuperPower,
                                                                      bossSuperPowerId);
}

}  // namespace Velmora::Fight
