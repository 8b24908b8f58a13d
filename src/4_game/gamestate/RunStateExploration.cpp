/*
 * Answers requests for officers, squadrons, weapons, auxiliary systems and rewards by passing a
 * filter and the caller's randomizer on to picks. An expedition outcome can also be drawn as a
 * simulation, which afterwards puts back the officer filter and the tier 2 count. Ending a point's
 * event updates the point first and then, for some events, a counter in the profile.
 */
#include "4_game/gamestate/RunState.h"

#include "1_foundation/definitions/EventDefinition.h"
#include "1_foundation/tools/TagFilter.h"
#include "2_rules/navigation/POI.h"
#include "2_rules/navigation/PotentialThreatStatus.h"
#include "2_rules/profile/SaveState.h"
#include "4_game/gamestate/GameState.h"

namespace Velmora {

// The run seams of shops, the forge and expeditions.

const Fight::OfficerDefinition* RunState::PickOfficerDefinition(std::string_view _filterId,
                                                                Tools::SeededRandomizer& _randomizer) {
    return picks.GetOfficerDefinitionFromFilterId(_filterId, _randomizer);
}

const Fight::SquadronDefinition* RunState::PickSquadronDefinition(std::string_view _filterId,
                                                                  Tools::SeededRandomizer& _randomizer,
                                                                  bool _betterDrop) {
    return picks.GetSquadronDefinitionFromFilterId(_filterId, _randomizer, _betterDrop);
}

const Fight::BattleshipWeaponDefinition* RunState::PickWeaponDefinition(std::string_view _filterId,
                                                                        Tools::SeededRandomizer& _randomizer,
                                                                        bool _betterDrop) {
    return picks.GetWeaponDefinitionFromFilterId(_filterId, _randomizer, _betterDrop);
}

const AuxiliarySystemDefinition* RunState::PickAuxiliarySystemDefinition(std::string_view _filterId,
                                                                         Tools::SeededRandomizer& _randomizer,
                                                                         bool _betterDrop) {
    return picks.GetAuxiliarySystemDefinitionFromFilterId(_filterId, _randomizer, _betterDrop);
}

bool RunState::ImmediateSave() {
    return GameState::ImmediateSave();
}

// Real and simulated draws go through the same call, so both follow the same rules. The randomizer
// is not restored after a simulation: numbers it consumes are gone from the caller's sequence.
Outcomes::OutcomeResult RunState::GetExpeditionOutcome(std::string_view _filter,
                                                       Tools::SeededRandomizer& _randomizer,
                                                       Outcomes::OutcomeContext _context, bool _simulation) {
    const std::unique_ptr<Tools::TagFilter> filter = Tools::TagFilter::FromString(_filter);
    if (!_simulation) return picks.GetOutcomeResultFromFilter(filter.get(), _randomizer, _context);
    // A prediction only looks at whether a reward would come: officers it draws are not kept out
    // of later offers and no counter of the run moves.
    const std::string officerFilter = picks.ExistingOfficerFilterText();
    const int tier2Officers = tier2OfficerGotCount;
    Outcomes::OutcomeResult result = picks.GetOutcomeResultFromFilter(filter.get(), _randomizer, _context);
    // Both values go back after the draw, so a count of 2 that the draw raised to 3 is 2 again.
    picks.LoadExistingOfficerFilter(officerFilter);
    tier2OfficerGotCount = tier2Officers;
    return result;
}

// The threat status is read after EventProcessed, so a change made by that call counts.
void RunState::EndPointEvent(Navigation::POI& _poi) {
    _poi.EventProcessed();
    const Events::EventDefinition* event = _poi.EventDefinition();
    // Only overcome threats whose event has no story tag are counted. The null check has to stand
    // before HasStoryTag, as a point may have no event definition.
    if (_poi.ThreatStatus() == Navigation::PotentialThreatStatus::Overcome && event != nullptr &&
        !event->HasStoryTag()) {
        // Without a current profile nothing is counted.
        if (SaveState* profile = GameState::CurrentSaveState()) ++profile->anomalyEventDoneCount;
    }
}

}  // namespace Velmora
