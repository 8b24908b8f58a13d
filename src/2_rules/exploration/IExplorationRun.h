#pragma once

#include <string_view>

namespace Velmora {
class AuxiliarySystemDefinition;
namespace Fight {
class BattleshipWeaponDefinition;
class OfficerDefinition;
class SquadronDefinition;
}  // namespace Fight
namespace Outcomes {
class OutcomeResult;
}
namespace Tools {
class SeededRandomizer;
}
}  // namespace Velmora

namespace Velmora::Exploration {

// What shops and the forge need of the run in progress beyond the player's state (which they
// reach through PlayerStatus::IPlayerRun): the run's definition picks, the application of a
// whole outcome and an immediate save. The run state implements it and registers itself while a
// run is in progress; tests register a double.
class IExplorationRun {
public:
    virtual ~IExplorationRun() = default;

    // The run's picks by tag filter id. `_betterDrop` adds the drop quality filter of the next
    // sector (and, for auxiliary systems, the battleship's anti-duplicate filter).
    virtual const Fight::OfficerDefinition* PickOfficerDefinition(std::string_view _filterId,
                                                                  Tools::SeededRandomizer& _randomizer) = 0;
    virtual const Fight::SquadronDefinition* PickSquadronDefinition(std::string_view _filterId,
                                                                    Tools::SeededRandomizer& _randomizer,
                                                                    bool _betterDrop) = 0;
    virtual const Fight::BattleshipWeaponDefinition* PickWeaponDefinition(
        std::string_view _filterId, Tools::SeededRandomizer& _randomizer, bool _betterDrop) = 0;
    virtual const AuxiliarySystemDefinition* PickAuxiliarySystemDefinition(
        std::string_view _filterId, Tools::SeededRandomizer& _randomizer, bool _betterDrop) = 0;
    // Applies the outcome through the run's outcome application.
    virtual void ApplyOutcome(const Outcomes::OutcomeResult& _outcomeResult) = 0;
    // Saves the game at once; false when the save failed.
    virtual bool ImmediateSave() = 0;

    static IExplorationRun* Get() { return Slot(); }
    static void Set(IExplorationRun* _run) { Slot() = _run; }
    static void Reset() { Slot() = nullptr; }

private:
    static IExplorationRun*& Slot() {
        static IExplorationRun* run = nullptr;
        return run;
    }
};

}  // namespace Velmora::Exploration
