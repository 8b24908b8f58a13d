#pragma once

#include "1_foundation/definitions/OutcomeContext.h"
#include "1_foundation/definitions/OutcomeItemType.h"
#include "1_foundation/definitions/OutcomeResult.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Velmora {
class BattlegroundDefinition;
namespace Fight {
class BattleshipDefinition;
class FightDefinition;
}  // namespace Fight
namespace Tools {
class SeededRandomizer;
class TagFilter;
}  // namespace Tools
}  // namespace Velmora

namespace Velmora::PlayerStatus {

class IPlayerBattleship;
class IPlayerResources;

// The run in progress, and the few screens around it, as the player state and the fight
// descriptor see them. The run state implements it and registers itself with Set while a run is
// in progress; it must outlive its registration. Tests register a double.
class IPlayerRun {
public:
    virtual ~IPlayerRun() = default;

    // The game state's current player state, or null. The run hands out its PlayerState.
    virtual IPlayerResources* CurrentPlayerState() = 0;
    // Applies an outcome of one item through the run's outcome application.
    virtual void CreateSimpleOutcomeAndApply(Outcomes::OutcomeContext _context,
                                             Outcomes::OutcomeItemType _type, int _amount) = 0;
    virtual void ScheduleSave() = 0;
    // Lets the profile's story prepare the story dialog due where the player now stands.
    virtual void PrepareStoryDialog() {}
    // The profile's story is still in its premises.
    virtual bool IsInStoryPremises() const = 0;

    // The run's fight pick (the sector's difficulty, the exit's boss, the premises' first fights).
    virtual const Fight::FightDefinition* GetFightDefinitionFromFilter(Tools::TagFilter* _filter,
                                                                       Tools::SeededRandomizer& _randomizer,
                                                                       int _difficultyModifier) = 0;
    virtual const BattlegroundDefinition* GetBattlegroundDefinitionFromFilterId(
        std::string_view _filterId, Tools::SeededRandomizer& _randomizer) = 0;
    // The run's rolled rewards of a won fight and of an enemy's surrender.
    virtual Outcomes::OutcomeResult GetFightOutcomeResult(Tools::SeededRandomizer& _randomizer) = 0;
    virtual Outcomes::OutcomeResult GetSurrenderOutcomeResult(Tools::SeededRandomizer& _randomizer) = 0;

    // The player's current system is hostile and is not the sector's exit.
    virtual bool CurrentSystemIsHostileAndNotExit() const = 0;
    // The id of the template shown in front of the current point of interest, when it is an enemy
    // battleship ("foreground-battleship-…"); nothing otherwise.
    virtual std::optional<std::string> CurrentPoiForegroundBattleshipId() const = 0;

    // Builds the player's battleship at run start, and for a loaded run.
    virtual std::shared_ptr<IPlayerBattleship> CreateInitialPlayerBattleship(
        const Fight::BattleshipDefinition& _definition, Tools::SeededRandomizer& _randomizer) = 0;
    virtual std::shared_ptr<IPlayerBattleship> CreateSavedPlayerBattleship(
        const Fight::BattleshipDefinition& _definition, int _loadedDifficulty) = 0;

    // Shows the confirm panel; `_answerCb` gets true when the player confirms.
    virtual void ShowConfirmPanel(std::string_view _titleKey, std::string_view _messageKey,
                                  std::string_view _confirmKey, std::string_view _dismissKey,
                                  std::function<void(bool)> _answerCb) = 0;

    static IPlayerRun* Get() { return Slot(); }
    static void Set(IPlayerRun* _run) { Slot() = _run; }
    static void Reset() { Slot() = nullptr; }

private:
    static IPlayerRun*& Slot() {
        static IPlayerRun* run = nullptr;
        return run;
    }
};

}  // namespace Velmora::PlayerStatus
