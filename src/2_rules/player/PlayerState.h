#pragma once

#include "1_foundation/definitions/OfficerSkill.h"
#include "1_foundation/definitions/OutcomeContext.h"
#include "1_foundation/definitions/OutcomeItemType.h"
#include "1_foundation/definitions/OutcomeResult.h"
#include "2_rules/playerstatus/IPlayerResources.h"

#include "1_foundation/engine/Event.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Velmora::Fight {
class BattleshipDefinition;
}
namespace Velmora::Navigation {
class NavigationGraph;
class NavigationSystem;
class POI;
}  // namespace Velmora::Navigation
namespace Velmora::Tools {
class SeededRandomizer;
}
namespace Velmora::Serialization {
class SerializableRunState;
}

namespace Velmora::PlayerStatus {

class BattleshipState;
class FightDescriptor;
class IPlayerBattleship;
class OfficerState;

// The run's model of the player: fuel, scrap and commandos with their tallies, the player's
// battleship, the pending fight, the pity rules of the sun refuel and the officers the current
// dialog has picked as speakers. Resources change only through the operations here; each change
// is told through its event with the applied delta and the new amount.
class PlayerState : public IPlayerResources {
public:
    Engine::Event<> OnWaitForFuel;
    Engine::Event<FightDescriptor*> OnFightChanged;
    Engine::Event<int, int> OnFuelChanged;
    Engine::Event<int, int> OnScrapChanged;
    Engine::Event<int, int> OnCommandosChanged;
    Engine::Event<Navigation::NavigationSystem*> OnCurrentSystemChanged;
    Engine::Event<Navigation::POI*> OnCurrentPoiChanged;

    // A dialog bookmark at which the next dialog resumes; the dialogs set and clear it.
    std::optional<std::string> dialogBookmark;
    int totalRunDifferentPoiVisited = 0;
    int totalSectorDifferentPoiVisited = 0;
    int totalScrapWon = 0;
    int totalScrapLost = 0;
    int totalFuelWon = 0;
    int totalFuelLost = 0;
    int totalCommandosWon = 0;
    int totalCommandosLost = 0;
    bool needToWaitForRefuel = false;
    bool returnsFromFight = false;

    // Fuel and commandos from the configuration's start values, no scrap, no battleship.
    PlayerState();
    ~PlayerState() override;
    PlayerState(const PlayerState&) = delete;
    PlayerState& operator=(const PlayerState&) = delete;

    // --- Run document
    // A player state rebuilt from the run document: resources set as they are, the battleship
    // built through the run (IPlayerRun) from the saved definition and difficulty, then its
    // upgrade levels, units, broken hull bars, inhibited fights, auxiliary systems, mutator and
    // flags. Unit and system entries whose definition is missing are reported and skipped. Without
    // a known battleship definition there is nothing to play: the load fails (null, with an entry
    // in the document's errors and `_error` set). The run puts the player back at the saved
    // position once its map is rebuilt (RestorePosition). Tallies, pity rolls, speakers, the
    // pending fight and the dialog marks start afresh.
    static std::unique_ptr<PlayerState> CreateFromData(const Serialization::SerializableRunState& _record,
                                                       std::string* _error = nullptr);
    // Writes the player's part of the run document: resources, the sector visit count and, with a
    // battleship, its id, units with their docks, broken hull bars, inhibited fights, upgrades,
    // auxiliary systems, mutator and flags.
    void FillSerialisableData(Serialization::SerializableRunState& _record) const;

    // --- Battleship
    void CreateInitialPlayerBattleship(const Fight::BattleshipDefinition& _definition,
                                       Tools::SeededRandomizer& _randomizer);
    void CreateSavedPlayerBattleship(const Fight::BattleshipDefinition& _definition, int _loadedDifficulty);
    // Puts a battleship in place as it is (loading, tests); the sun-refuel allowance is kept.
    void SetPlayerBattleship(std::shared_ptr<IPlayerBattleship> _battleship) {
        battleship = std::move(_battleship);
    }
    std::shared_ptr<BattleshipState> Battleship() const override;
    IPlayerBattleship* PlayerBattleship() const override { return battleship.get(); }
    bool HasBattleship() const { return battleship != nullptr; }

    // --- Resources
    int Fuel() const override { return fuel; }
    int Scrap() const { return scrap; }
    int Commandos() const override { return commandos; }
    bool HasFuel() const { return fuel > 0; }
    // The won tally takes a delta of 1 or more, the lost tally any other; the amount never goes
    // below 0 and the event carries the delta actually applied, only when it is not 0.
    void ChangeFuel(int _delta);
    void ChangeScrap(int _delta);
    void ChangeCommandos(int _delta);
    void SetScrap(int _amount) { ChangeScrap(_amount - scrap); }
    // Sets the three amounts as they are, without events or tallies (loading a run).
    void RestoreResources(int _fuel, int _scrap, int _commandos);
    bool CanPayScrap(int _price) const override { return scrap >= _price; }
    bool TryPayScrap(int _price, Outcomes::OutcomeContext _spendingContext) override;
    // The player's amount for an outcome item type; 0 with a report for a type that has none.
    int GetAmount(Outcomes::OutcomeItemType _type) const;
    // Whether the player can afford a dialog choice's result and its wreck and hurt conditions.
    bool CanWillinglyApplyOutcome(const Outcomes::OutcomeResult& _result, int _wreckedConditionQty,
                                  int _hurtConditionQty) const;
    // Asks for confirmation before a move that would use up the last fuel; `_callback` gets the answer.
    void CheckFuelBeforeConsumption(std::function<void(bool)> _callback, int _fuelAmount,
                                    bool _lastFuelTriggerConfirm);
    // One fuel for waiting, through the run's outcome application, then OnWaitForFuel.
    void TriggerWaitForFuel();

    // --- Sun refuel
    // A rolled refuel for the battleship's Refuel level; the part beyond the base roll goes to
    // `_fuelGeneratedByUpgrade`.
    int GenerateFuel(Tools::SeededRandomizer& _randomizer, int& _fuelGeneratedByUpgrade) const;
    // Whether this refuel is forced by the pity rules, with its forced parts.
    bool ShouldForceSunRefuel(int& _baseFuel, int& _additionalFuel);
    // Records a refuel the player took at a sun.
    void UpdateFromSunRefuelRolls(int _fuelGenerated);
    void ResetAllowedConsecutiveMinRoll();
    float SunRefuelAverageDist() const { return sunRefuelAverageDist; }
    int SunRefuelAllowedMinRoll() const { return sunRefuelAllowedMinRoll; }

    // --- Fight
    FightDescriptor* CurrentFightDescriptor() const override { return currentFightDescriptor.get(); }
    const std::shared_ptr<FightDescriptor>& CurrentFightDescriptorPtr() const {
        return currentFightDescriptor;
    }
    // Raises OnFightChanged only when the descriptor is another object (null included).
    void SetCurrentFightDescriptor(std::shared_ptr<FightDescriptor> _descriptor);

    // --- Officers and dialog speakers
    // How many officers have the skill, lent skills included.
    int GetOfficerSkillsCount(Expedition::OfficerSkill _skill) const;
    // The first officer with the skill that is not already speaking in this dialog, or null.
    std::shared_ptr<OfficerState> GetOfficerWithSkill(Expedition::OfficerSkill _skill) const;
    bool HasOfficerWithSkill(Expedition::OfficerSkill _skill) const {
        return GetOfficerWithSkill(_skill) != nullptr;
    }
    void SelectHeroForDialog(std::shared_ptr<OfficerState> _officer);
    // The latest speaker, or null.
    std::shared_ptr<OfficerState> SelectedHero() const;
    // Empties the speakers; the dialog controller calls it when a dialog completes.
    void ResetOfficerWithSkill() { selectedHeroes.clear(); }

    // --- Position in the sector (the run's graph owns the system and the point of interest)
    // The position is observed weakly: a system or point the map has freed (a new sector, points
    // reset by the story) reads as unset. Use the pointers within the frame, never keep them.
    // Null, with a report outside confined mode, while unset.
    Navigation::NavigationSystem* CurrentSystem() const;
    bool CurrentSystemIsInitialized() const { return !currentSystem.expired(); }
    Navigation::POI* CurrentPOI() const;
    bool CurrentPOIInitialized() const { return !currentPOI.expired(); }
    // Moves to a system: the point of interest is cleared, the system marked visited, a save
    // scheduled, then OnCurrentSystemChanged.
    void ChangeCurrentSystem(Navigation::NavigationSystem* _system);
    // Moves to a point of interest: visit counters, its shop content, the story dialog, its event,
    // OnCurrentPoiChanged, then a scheduled save.
    void ChangeCurrentPOI(Navigation::POI* _poi);
    void TriggerPoiChangeEvent();
    // Puts the player there as it is (a loaded run): nothing is marked visited, raised or saved.
    void RestorePosition(Navigation::NavigationSystem* _system, Navigation::POI* _poi);

    // --- A new sector
    // Forgets the dialog bookmark, the return from a fight, the sector's visit count and the
    // position (no event).
    void ResetForNewSector();

private:
    void ChangeResource(int& _amount, int& _won, int& _lost, int _delta, const char* _negativeMessage,
                        Engine::Event<int, int>& _event);

    std::shared_ptr<IPlayerBattleship> battleship;
    std::weak_ptr<Navigation::NavigationSystem> currentSystem;
    std::weak_ptr<Navigation::POI> currentPOI;
    std::shared_ptr<FightDescriptor> currentFightDescriptor;
    std::vector<std::shared_ptr<OfficerState>> selectedHeroes;  // the latest on top (back)
    int fuel = 0;
    int scrap = 0;
    int commandos = 0;
    int sunRefuelAllowedMinRoll = 0;
    float sunRefuelAverageDist = 0.0f;
};

}  // namespace Velmora::PlayerStatus
