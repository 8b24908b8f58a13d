/*
 * Scales a fight's reward to the sector, and works out what a fight cost by comparing the run's
 * saved state before and after it. The scaling works on its own copy of the result and puts all
 * the extra worth into scrap, leaving fuel and commando amounts alone. The comparison reports
 * losses only: new wrecks, missing or newly injured officers, lost hull bars and added inhibited
 * fights.
 */
#include "4_game/gamestate/FightResults.h"

#include "1_foundation/engine/PlatformLog.h"
#include "2_rules/save/SerializableRunState.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace Velmora {

namespace {

using Outcomes::OutcomeItem;
using Outcomes::OutcomeItemType;
using Outcomes::OutcomeResult;

// Nearest integer, exact halves to the even one.
int RoundHalfEven(float _value) {
    // With the default rounding mode, 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(_value));
}

// Makes the result's scrap total `_total` by moving the first scrap item (added when there is
// none), so scrap items after the first keep their amounts and the total comes out right.
void SetScrapTotal(OutcomeResult& _result, int _total) {
    // With scrap items of 10 and 5 and a wanted total of 18, the difference is 3 and the first
    // item becomes 13.
    const int delta = _total - _result.GetAmount(OutcomeItemType::Scrap);
    const std::optional<OutcomeItem> first = _result.GetFirst(OutcomeItemType::Scrap);
    _result.SetAmount(OutcomeItemType::Scrap, (first ? first->amount : 0) + delta);
}

// Adds F times the scrap worth of the first item of the kind to the scrap total.
void AddShareOfFirstItemWorth(OutcomeResult& _result, OutcomeItemType _type, float _factor) {
    // With a factor of 0.5, a first item worth 20 and 30 scrap, the new total is 40. Later items
    // of the same kind add nothing.
    if (_result.GetAmount(_type) <= 0) return;
    const std::optional<OutcomeItem> first = _result.GetFirst(_type);
    if (!first) return;
    const float worth = static_cast<float>(first->EquivalentScrapValue());
    SetScrapTotal(_result, RoundHalfEven(_factor * worth +
                                         static_cast<float>(_result.GetAmount(OutcomeItemType::Scrap))));
}

}  // namespace

OutcomeResult FightResults::AdaptOutcomeForSector(OutcomeResult _result, int _sectorNumber,
                                                  float _factorBySector) {
    // Sector 1 gives a factor of 0 and so no bonus; 0.25 per sector gives 0.5 in sector 3, turning
    // 40 scrap into 60.
    const float factor = _factorBySector * static_cast<float>(_sectorNumber - 1);
    const int scrap = _result.GetAmount(OutcomeItemType::Scrap);
    if (scrap > 0) SetScrapTotal(_result, RoundHalfEven((1.0f + factor) * static_cast<float>(scrap)));
    // Scrap is scaled before these shares are added, otherwise the shares would be multiplied as
    // well.
    if (factor > 0.0f) {
        AddShareOfFirstItemWorth(_result, OutcomeItemType::Fuel, factor);
        AddShareOfFirstItemWorth(_result, OutcomeItemType::Commando, factor);
    }
    return _result;
}

OutcomeResult FightResults::CompareRunDocuments(const Serialization::SerializableRunState& _pre,
                                                const Serialization::SerializableRunState& _post) {
    OutcomeResult cost(Outcomes::OutcomeContext::Unknown);

    // Squadrons keep their places during a fight; new ones may only come after them.
    const std::size_t compared = std::min(_pre.squadrons.size(), _post.squadrons.size());
    if (_post.squadrons.size() < _pre.squadrons.size()) {
        Engine::PlatformLog::Write(Engine::LogType::Warning,
                                   "The squadron list after the fight is shorter than before it (" +
                                       std::to_string(_post.squadrons.size()) + " < " +
                                       std::to_string(_pre.squadrons.size()) + ")");
    }
    for (std::size_t i = 0; i < compared; ++i) {
        const Serialization::SerializableSquadronState& before = _pre.squadrons[i];
        const Serialization::SerializableSquadronState& after = _post.squadrons[i];
        // Key and seed must both match, so a different squadron found at the same place is not
        // taken for a wreck of the old one.
        if (after.squadronKey == before.squadronKey && after.seed == before.seed && after.isWrecked &&
            !before.isWrecked) {
            cost.Add(OutcomeItemType::WreckSquadron, 1, before.squadronKey.value_or(std::string()),
                     std::to_string(i));
        }
    }

    // Each officer after the fight can answer for one officer before it. If two had the same key
    // and seed and one remains, the second search finds no match and one loss is reported.
    std::vector<bool> matched(_post.officers.size(), false);
    for (const Core::SerializableOfficerState& before : _pre.officers) {
        const Core::SerializableOfficerState* found = nullptr;
        for (std::size_t j = 0; j < _post.officers.size(); ++j) {
            const Core::SerializableOfficerState& after = _post.officers[j];
            if (matched[j] || after.officerKey != before.officerKey || after.seed != before.seed) continue;
            matched[j] = true;
            found = &after;
            break;
        }
        if (found == nullptr) {
            cost.Add(OutcomeItemType::KillOfficer, 1, before.officerKey, std::to_string(before.seed));
        } else if (found->isInjured && !before.isInjured) {
            cost.Add(OutcomeItemType::HurtOfficer, 1, before.officerKey, std::to_string(before.seed));
        }
    }

    const int hullBarsLost = _post.hullBarLost - _pre.hullBarLost;
    // One item of -1 is added per bar lost: going from 1 to 3 adds two. A negative difference,
    // after a repair, adds none.
    for (int i = 0; i < hullBarsLost; ++i) cost.Add(OutcomeItemType::HullChange, -1);

    const int inhibitedFights = _post.inhibitedFightLeft - _pre.inhibitedFightLeft;
    // Only an increase is a cost; a counter that stayed the same or ran down adds nothing.
    if (inhibitedFights >= 1) cost.Add(OutcomeItemType::InhibitedFight, inhibitedFights);
    return cost;
}

}  // namespace Velmora
