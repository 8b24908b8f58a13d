#pragma once

#include "1_foundation/definitions/AuxSysGenerator.h"
#include "1_foundation/definitions/BattleshipRoom.h"
#include "1_foundation/definitions/FactionName.h"
#include "1_foundation/definitions/GenericDefinition.h"
#include "1_foundation/definitions/HexGabarit.h"
#include "1_foundation/definitions/OfficerGenerator.h"
#include "1_foundation/definitions/SerializableUpgradeState.h"
#include "1_foundation/definitions/SquadronConfiguration.h"
#include "1_foundation/definitions/WeaponGenerator.h"
#include "1_foundation/engine/Color.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Velmora::Tools {
class SeededRandomizer;
}

namespace Velmora::Fight {

class BattleshipCosmeticsDefinition;
class BossSuperPowerDefinition;

// How a battleship's strength is spread over a fight.
enum class FightDynamic { Balanced = 0, StrongBegining = 1, StrongEnd = 2 };

// A battleship that can fight: the player's starting ships and every enemy. It fixes the hull's
// cells, the upgrades it starts with and may reach, its hangars, the generators of its starting
// weapons, officers and auxiliary systems, its starting squadrons, its mutator, its looks (by
// cosmetics id) and, for a boss, its super power.
class BattleshipDefinition : public GenericDefinition {
public:
    std::string_view ClassName() const override { return "BattleshipDefinition"; }
    // Also clears the hull, the life and the starting equipment.
    void Init(std::string _id, Tools::TagsList _tags) override;
    using GenericDefinition::Init;

    const std::string& DebugDescription() const { return debugDescription; }
    float StructuresLife() const { return structuresLife; }
    const std::optional<HexGabarit>& GridPositions() const { return gridPositions; }
    const std::optional<SerializableUpgradeState>& Upgrades() const { return upgrades; }
    int MaxWeaponsHangarCapacity() const { return maxWeaponsHangarCapacity; }
    int MaxSquadronHangarCapacity() const { return maxSquadronHangarCapacity; }
    const std::optional<std::vector<WeaponGenerator>>& StartingWeapons() const { return startingWeapons; }
    const std::optional<std::vector<OfficerGenerator>>& StartingOfficers() const { return startingOfficers; }
    float SquadronMintPercent() const { return squadronMintPercent; }
    Fight::FightDynamic FightDynamic() const { return fightDynamic; }
    std::span<const SquadronConfiguration> InitialSquadronsConfig() const { return initialSquadronsConfig; }
    const std::optional<std::vector<AuxSysGenerator>>& StartingAuxiliarySystems() const {
        return startingAuxiliarySystems;
    }
    const std::string& Mutator() const { return mutator; }
    int MaxAuxiliarySystemCount() const { return maxAuxiliarySystemCount; }
    std::span<const std::string> BattleshipCosmeticsCandidateIds() const {
        return battleshipCosmeticsCandidates;
    }
    bool IsAutomated() const { return isAutomated; }
    const std::string& BossSuperPowerId() const { return bossSuperPowerId; }
    const std::string& AchievementRunId() const { return achievementId; }

    // The faction of the "faction" tag (any letter case): church, with a report, for a value that
    // names none; empire without the tag (reported unless the definition is a stub).
    FactionName Faction() const;
    // The primary colour for the player's own empire ship, else the colour of the faction.
    Engine::Color GetFactionColor() const;
    // A look for that faction: the first candidate whose "faction" tag has exactly that value,
    // drawing nothing; one uniform draw among all candidates without a faction or when none
    // matches (reported). Nothing, with a report, when the ship has no candidate.
    const BattleshipCosmeticsDefinition* GetCosmeticFromFaction(Tools::SeededRandomizer& _randomizer,
                                                                std::string_view _factionName) const;

    // The value of the "variant" tag, or nothing.
    std::optional<std::string> VariantName() const;
    bool HasMutator() const { return !mutator.empty(); }
    bool IsPlayerBattleship() const;
    bool IsGenerated() const;
    bool IsBoss() const;
    int InitialSquadronDockCount() const;
    int InitialWeaponDockCount() const;
    int MaxSquadronDockCount() const;
    int MaxWeaponDockCount() const;
    // The support-dock maximum of a room; 1 for a value that names no room.
    int MaxSupportDockCountForRoom(PlayerStatus::BattleshipRoom _room) const;
    // The first look, or nothing.
    const BattleshipCosmeticsDefinition* FirstAvailableCosmetic() const;
    // The super power of a boss, or nothing.
    const Fight::BossSuperPowerDefinition* BossSuperPowerDefinition() const;

    template <class V>
    void Visit(V& _v) {
        VisitDefinition(_v);
        _v("debugDescription", debugDescription);
        _v("structuresLife", structuresLife);
        _v("gridPositions", gridPositions);
        _v("upgrades", upgrades);
        _v("maxWeaponsHangarCapacity", maxWeaponsHangarCapacity);
        _v("maxSquadronHangarCapacity", maxSquadronHangarCapacity);
        _v("startingWeapons", startingWeapons);
        _v("startingOfficers", startingOfficers);
        _v("squadronMintPercent", squadronMintPercent);
        _v("fightDynamic", fightDynamic);
        _v("initialSquadronsConfig", initialSquadronsConfig);
        _v("startingAuxiliarySystems", startingAuxiliarySystems);
        _v("mutator", mutator);
        _v("maxAuxiliarySystemCount", maxAuxiliarySystemCount);
        _v("battleshipCosmeticsCandidates", battleshipCosmeticsCandidates);
        _v("isAutomated", isAutomated);
        _v("bossSuperPowerId", bossSuperPowerId);
        _v("achievementId", achievementId);
    }

private:
    std::string debugDescription;
    float structuresLife = 0.0f;
    std::optional<HexGabarit> gridPositions;
    std::optional<SerializableUpgradeState> upgrades;
    int maxWeaponsHangarCapacity = 12;
    int maxSquadronHangarCapacity = 12;
    std::optional<std::vector<WeaponGenerator>> startingWeapons;
    std::optional<std::vector<OfficerGenerator>> startingOfficers;
    float squadronMintPercent = 0.5f;
    Fight::FightDynamic fightDynamic = Fight::FightDynamic::Balanced;
    std::vector<SquadronConfiguration> initialSquadronsConfig;
    std::optional<std::vector<AuxSysGenerator>> startingAuxiliarySystems;
    std::string mutator;
    int maxAuxiliarySystemCount = 2;
    std::vector<std::string> battleshipCosmeticsCandidates;
    bool isAutomated = false;
    std::string bossSuperPowerId;
    std::string achievementId;
};

}  // namespace Velmora::Fight
