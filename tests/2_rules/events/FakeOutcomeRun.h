/*
 * Presents a run to the outcome rules whose every answer comes from a public field the test sets
 * beforehand. The queries just read those fields; applying an outcome changes nothing here. The
 * four definition lookups go through one helper that logs the filter id, makes a draw and looks up
 * the prepared answer. The pick maps and the run randomizer hold plain pointers, so the test must
 * keep the objects behind them alive.
 */
#pragma once

#include "1_foundation/definitions/AuxiliarySystemDefinition.h"
#include "1_foundation/definitions/BattleshipWeaponDefinition.h"
#include "1_foundation/definitions/OfficerDefinition.h"
#include "1_foundation/definitions/OutcomeRun.h"
#include "1_foundation/definitions/SquadronDefinition.h"
#include "1_foundation/tools/SeededRandomizer.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Velmora::TestSupport {

// The run in progress as the run state presents it to outcomes; registered while it lives. Picks
// make one draw and answer the definition set for the filter id, recording the ids asked.
class FakeOutcomeRun : public Outcomes::IOutcomeRun {
public:
    // The wreck flag is separate from the definition, and a wrecked squadron still counts in
    // SquadronCount and keeps its index.
    struct Squadron {
        std::shared_ptr<Fight::SquadronDefinition> definition;
        bool wrecked = false;
    };
    struct Officer {
        std::shared_ptr<Fight::OfficerDefinition> definition;
        bool damaged = false;
    };

    FakeOutcomeRun() { Outcomes::OutcomeRun::Set(this); }
    ~FakeOutcomeRun() override { Outcomes::OutcomeRun::Reset(); }
    // The registration points at this very object. A copy would not be registered, yet its
    // destructor would end the registration of the first.
    FakeOutcomeRun(const FakeOutcomeRun&) = delete;
    FakeOutcomeRun& operator=(const FakeOutcomeRun&) = delete;

    int sector = 1;
    float factor = 1.0f;
    int fuel = 0;
    int scrap = 0;
    int commandos = 0;
    // Feeds two answers that must agree: with 3 parts the hull amount is 3 and the last intact
    // index is 2.
    int intactHullParts = 3;
    std::set<PlayerStatus::AuxiliarySystemType> auxiliarySystems;
    std::map<PlayerStatus::UpgradeType, int> upgradesToMax;
    std::map<std::string, float> upgradeCosts;
    int unlockedOfficers = 0;
    std::vector<Squadron> squadrons;
    std::vector<Officer> officers;
    std::map<std::string, const Fight::BattleshipWeaponDefinition*> weaponPicks;
    std::map<std::string, const Fight::SquadronDefinition*> squadronPicks;
    std::map<std::string, const AuxiliarySystemDefinition*> systemPicks;
    std::map<std::string, const Fight::OfficerDefinition*> officerPicks;
    // Holds the ids of all four kinds of lookup in the order asked, including ids for which no
    // pick was set.
    mutable std::vector<std::string> filtersAsked;
    // Null unless a test sets it. The lookups below do not use it; they draw from the randomizer
    // passed to them.
    Tools::SeededRandomizer* runRandomizer = nullptr;

    int SectorNumber() const override { return sector; }
    Tools::SeededRandomizer* RunRandomizer() override { return runRandomizer; }
    float ResourceAdjustedFactor() const override { return factor; }
    int GetAmount(Outcomes::OutcomeItemType _type) const override {
        switch (_type) {
            case Outcomes::OutcomeItemType::Fuel:
                return fuel;
            case Outcomes::OutcomeItemType::Scrap:
                return scrap;
            case Outcomes::OutcomeItemType::Commando:
                return commandos;
            case Outcomes::OutcomeItemType::HullChange:
                return intactHullParts;
            // Item types without a field of their own count as none owned.
            default:
                return 0;
        }
    }
    bool BattleshipHasAuxiliarySystemType(PlayerStatus::AuxiliarySystemType _type) const override {
        return auxiliarySystems.count(_type) > 0;
    }
    // With no intact part left this gives -1, so callers see an index below the first part.
    int GetLastNonBrokenHullPartIndex() const override { return intactHullParts - 1; }
    int GetNumberOfUpgradesToReachMax(PlayerStatus::UpgradeType _type) const override {
        const auto found = upgradesToMax.find(_type);
        return found == upgradesToMax.end() ? 0 : found->second;
    }
    float GetAverageUpgradeCostForType(std::string_view _name) const override {
        // The map is keyed by std::string and its default ordering does not accept a view, hence
        // the temporary string.
        const auto found = upgradeCosts.find(std::string(_name));
        return found == upgradeCosts.end() ? 0.0f : found->second;
    }
    int GetUnlockedOfficerCount() const override { return unlockedOfficers; }

    int SquadronCount() const override { return static_cast<int>(squadrons.size()); }
    const Fight::SquadronDefinition* SquadronDefinitionAt(int _index) const override {
        // An index out of range, negative ones included, throws std::out_of_range. The squadron
        // keeps ownership of the definition, and one left unset comes back as null.
        return squadrons.at(static_cast<std::size_t>(_index)).definition.get();
    }
    bool SquadronWrecked(int _index) const override {
        return squadrons.at(static_cast<std::size_t>(_index)).wrecked;
    }
    int OfficerCount() const override { return static_cast<int>(officers.size()); }
    const Fight::OfficerDefinition* OfficerDefinitionAt(int _index) const override {
        return officers.at(static_cast<std::size_t>(_index)).definition.get();
    }
    bool OfficerDamaged(int _index) const override {
        return officers.at(static_cast<std::size_t>(_index)).damaged;
    }

    // The last argument is ignored, here and in the three lookups below, so a test cannot see what
    // was passed in it.
    const Fight::BattleshipWeaponDefinition* GetWeaponDefinitionFromFilterId(
        std::string_view _filterId, Tools::SeededRandomizer& _randomizer, std::string_view) override {
        return Pick(weaponPicks, _filterId, _randomizer);
    }
    const Fight::SquadronDefinition* GetSquadronDefinitionFromFilterId(std::string_view _filterId,
                                                                       Tools::SeededRandomizer& _randomizer,
                                                                       std::string_view) override {
        return Pick(squadronPicks, _filterId, _randomizer);
    }
    const AuxiliarySystemDefinition* GetAuxiliarySystemDefinitionFromFilterId(
        std::string_view _filterId, Tools::SeededRandomizer& _randomizer, std::string_view) override {
        return Pick(systemPicks, _filterId, _randomizer);
    }
    const Fight::OfficerDefinition* GetOfficerDefinitionFromFilterId(std::string_view _filterId,
                                                                     Tools::SeededRandomizer& _randomizer,
                                                                     std::string_view) override {
        return Pick(officerPicks, _filterId, _randomizer);
    }

    bool BattleshipHasVanguard() const override { return hasVanguard; }
    bool hasVanguard = false;

private:
    template <class T>
    const T* Pick(const std::map<std::string, const T*>& _picks, std::string_view _filterId,
                  Tools::SeededRandomizer& _randomizer) {
        filtersAsked.emplace_back(_filterId);
        // The draw is made before the lookup and its value is dropped. A filter with no pick
        // therefore costs the same single draw as one with a pick, and the sequence stays the same
        // either way.
        _randomizer.Value();
        const auto found = _picks.find(std::string(_filterId));
        // A filter id without a prepared pick gives null, which lets a test play the case where
        // nothing matches.
        return found == _picks.end() ? nullptr : found->second;
    }
};

}  // namespace Velmora::TestSupport
