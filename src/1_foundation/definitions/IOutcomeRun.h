#pragma once

#include "1_foundation/definitions/AuxiliarySystemType.h"
#include "1_foundation/definitions/OutcomeItemType.h"
#include "1_foundation/definitions/UpgradeType.h"

#include <memory>
#include <string_view>

namespace Velmora {
class AuxiliarySystemDefinition;
namespace Fight {
class BattleshipWeaponDefinition;
class OfficerDefinition;
class SquadronDefinition;
}  // namespace Fight
namespace Tools {
class SeededRandomizer;
}
}  // namespace Velmora

namespace Velmora::Outcomes {

// What outcomes read of the run in progress: its tuning, the player's resources and the player's
// battleship roster. The run state implements it and registers itself with OutcomeRun while a run
// is in progress; rosters are read by index in roster order.
class IOutcomeRun {
public:
    virtual ~IOutcomeRun() = default;

    // The current sector within the chapter, from 1.
    virtual int SectorNumber() const = 0;
    // The resources factor of the run's difficulty.
    virtual float ResourceAdjustedFactor() const = 0;
    // The player's fuel, scrap or commandos; the count of unbroken hull parts for HullChange.
    virtual int GetAmount(OutcomeItemType _type) const = 0;
    virtual bool BattleshipHasAuxiliarySystemType(PlayerStatus::AuxiliarySystemType _type) const = 0;
    // Index of the last hull part whose life is above 0.001, -1 when none.
    virtual int GetLastNonBrokenHullPartIndex() const = 0;
    // The type's maximum level for the battleship minus its current level.
    virtual int GetNumberOfUpgradesToReachMax(PlayerStatus::UpgradeType _type) const = 0;
    // The average cost of the upgrade type of that name (case ignored), 0 for an unknown name.
    virtual float GetAverageUpgradeCostForType(std::string_view _name) const = 0;
    // How many of the unlockable officers the profile has unlocked.
    virtual int GetUnlockedOfficerCount() const = 0;

    virtual int SquadronCount() const = 0;
    virtual const Fight::SquadronDefinition* SquadronDefinitionAt(int _index) const = 0;
    virtual bool SquadronWrecked(int _index) const = 0;
    virtual int OfficerCount() const = 0;
    virtual const Fight::OfficerDefinition* OfficerDefinitionAt(int _index) const = 0;
    virtual bool OfficerDamaged(int _index) const = 0;

    // The run's picks by the filter of that id (the sector's quality filter applied), or null.
    virtual const Fight::BattleshipWeaponDefinition* GetWeaponDefinitionFromFilterId(
        std::string_view _filterId, Tools::SeededRandomizer& _randomizer, std::string_view _source) = 0;
    virtual const Fight::SquadronDefinition* GetSquadronDefinitionFromFilterId(
        std::string_view _filterId, Tools::SeededRandomizer& _randomizer, std::string_view _source) = 0;
    virtual const AuxiliarySystemDefinition* GetAuxiliarySystemDefinitionFromFilterId(
        std::string_view _filterId, Tools::SeededRandomizer& _randomizer, std::string_view _source) = 0;
    virtual const Fight::OfficerDefinition* GetOfficerDefinitionFromFilterId(
        std::string_view _filterId, Tools::SeededRandomizer& _randomizer, std::string_view _source) = 0;

    // Whether one of the battleship's squadrons is a vanguard (a procedural squadron joining it
    // cannot draw another one).
    virtual bool BattleshipHasVanguard() const = 0;

    // The run's seeded randomizer, the source of last resort for a draw that was given none; null
    // when the run has none.
    virtual Tools::SeededRandomizer* RunRandomizer() { return nullptr; }
};

}  // namespace Velmora::Outcomes
