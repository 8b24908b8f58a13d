#include "core/run/RunState.h"

// Outcome application and fight results of the run. Placeholder bodies until the real rules land:
// nothing is applied and every reward is empty.

namespace Velmora {

void RunState::ApplyOutcome(const Outcomes::OutcomeResult& /*_outcomeResult*/) {}

void RunState::CreateSimpleOutcomeAndApply(Outcomes::OutcomeContext /*_outcomeContext*/,
                                           Outcomes::OutcomeItemType /*_outcomeItemType*/, int /*_amount*/) {}

std::string RunState::GetFightOutcomeId(int _sectorNumber) {
    return "fight-outcome-sector-" + std::to_string(_sectorNumber < 1 ? 1 : _sectorNumber);
}

std::string RunState::GetSurrenderOutcomeId(int _sectorNumber) {
    return "fight-surrender-outcome-sector-" + std::to_string(_sectorNumber < 1 ? 1 : _sectorNumber);
}

Outcomes::OutcomeResult RunState::GetFightOutcomeResult(Tools::SeededRandomizer& /*_randomizer*/,
                                                        std::string_view /*_source*/) {
    return Outcomes::OutcomeResult(Outcomes::OutcomeContext::FightVictory);
}

Outcomes::OutcomeResult RunState::GetSurrenderOutcomeResult(Tools::SeededRandomizer& /*_randomizer*/,
                                                            std::string_view /*_source*/) {
    return Outcomes::OutcomeResult(Outcomes::OutcomeContext::FightVictory);
}

Outcomes::OutcomeResult RunState::GetAdaptedOutcomeForCurrentSector(
    const Outcomes::OutcomeResult& _result) const {
    return _result;
}

void RunState::SavePreFightState() {}

Outcomes::OutcomeResult RunState::GetPostFightResults() {
    return Outcomes::OutcomeResult(Outcomes::OutcomeContext::Unknown);
}

}  // namespace Velmora
