#pragma once

#include "1_foundation/core/IRunPickContext.h"

#include "1_foundation/definitions/Difficulty.h"
#include "1_foundation/definitions/OutcomeContext.h"
#include "1_foundation/definitions/OutcomeResult.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace Velmora {
class AuxiliarySystemDefinition;
class BattlegroundDefinition;
namespace Fight {
class BattleshipWeaponDefinition;
class FightDefinition;
class OfficerDefinition;
class SquadronDefinition;
}  // namespace Fight
namespace Tools {
class SeededRandomizer;
class TagFilter;
class TagFilterOperator;
}  // namespace Tools

// The run's picks of definitions by tag filter, under the run's rules: the fight difficulty of the
// sector half and the alert level, each sector exit's boss, the story premises' first fights, the
// drop quality of each sector, no duplicate auxiliary systems, no officer offered twice, second-tier
// officers at most once and never in the first sector, and the factions the profile has not opened.
// The run state owns one; the officer filter it keeps is saved as its text.
class RunDefinitionPicks {
public:
    explicit RunDefinitionPicks(const IRunPickContext& _context);
    ~RunDefinitionPicks();
    RunDefinitionPicks(const RunDefinitionPicks&) = delete;
    RunDefinitionPicks& operator=(const RunDefinitionPicks&) = delete;

    // "fight-sector-{sector part}-{half}", the level moved by `_difficultyAdjustment` half-sectors
    // and kept within the first and the last sector of every play mode.
    static std::string BuildDifficultyFilterId(int _sectorNumber, bool _isSectorFirstPart,
                                               int _difficultyAdjustment);
    static std::string BuildDifficultyFilterId(int _sectorNumber, bool _isSectorFirstPart,
                                               int _difficultyAdjustment, int _maxSectorNumber);
    static std::string GetBossFilter(int _chapterNumber, int _sectorNumber, int _sector4BossKilled);
    // The officers a new run's roster draws from: simple abilities for a profile's first runs (a few
    // more of them at Easy), then any first-tier officer but the special ones.
    static std::string GetStartingOfficerFilter(int _launchCount, Difficulty _difficulty);
    static std::string GetEquipableDropFilter(int _sectorNumber, std::string_view _dropType);
    static std::string GetWeaponQualityDropFilterId(int _sectorNumber) {
        return GetEquipableDropFilter(_sectorNumber, "weapon");
    }
    static std::string GetAuxSysQualityDropFilterId(int _sectorNumber) {
        return GetEquipableDropFilter(_sectorNumber, "auxsys");
    }
    static std::string GetSquadronQualityDropFilterId(int _sectorNumber) {
        return GetEquipableDropFilter(_sectorNumber, "squadron");
    }

    bool IsInSectorFirstPart() const;
    std::string BuildDifficultyFilterId(int _difficultyAdjustment) const;

    const Fight::FightDefinition* GetFightDefinitionFromFilter(const Tools::TagFilter* _filter,
                                                               Tools::SeededRandomizer& _randomizer,
                                                               int _difficultyModifier);
    const Fight::BattleshipWeaponDefinition* GetWeaponDefinitionFromFilterId(
        std::string_view _filterId, Tools::SeededRandomizer& _randomizer, bool _betterDrop);
    const Fight::SquadronDefinition* GetSquadronDefinitionFromFilterId(std::string_view _filterId,
                                                                       Tools::SeededRandomizer& _randomizer,
                                                                       bool _betterDrop);
    const AuxiliarySystemDefinition* GetAuxiliarySystemDefinitionFromFilterId(
        std::string_view _filterId, Tools::SeededRandomizer& _randomizer, bool _betterDrop);
    const BattlegroundDefinition* GetBattlegroundDefinitionFromFilterId(std::string_view _filterId,
                                                                        Tools::SeededRandomizer& _randomizer);
    const Fight::OfficerDefinition* GetOfficerDefinitionFromFilterId(std::string_view _filterId,
                                                                     Tools::SeededRandomizer& _randomizer);
    // Null only when even the unrestricted pick finds no officer: every caller must handle it.
    const Fight::OfficerDefinition* GetOfficerDefinitionFromFilter(const Tools::TagFilter* _filter,
                                                                   Tools::SeededRandomizer& _randomizer,
                                                                   bool _fromCustomization);
    // Keeps the non-procedural officers given out of later offers.
    void UpdateOfficerFilterFromOfficers(std::span<const Fight::OfficerDefinition* const> _officers);
    // An empty result of the context, reported, when no outcome passes the filter.
    Outcomes::OutcomeResult GetOutcomeResultFromFilter(const Tools::TagFilter* _filter,
                                                       Tools::SeededRandomizer& _randomizer,
                                                       Outcomes::OutcomeContext _outcomeContext);

    // The officer filter, made empty when absent; its text is what the run document keeps.
    Tools::TagFilterOperator& ExistingOfficerFilter();
    std::string ExistingOfficerFilterText();
    void LoadExistingOfficerFilter(std::string_view _text);
    void ResetOfficerFilter();

private:
    void ExcludeOfficer(const Fight::OfficerDefinition& _officer);

    const IRunPickContext& context;
    std::unique_ptr<Tools::TagFilterOperator> existingOfficerFilter;
};

}  // namespace Velmora
