/*
 * Joins several outcome results into one by appending their items in order, duplicates included.
 */
#include "events/OutcomeResult.h"

namespace Velmora::Outcomes {

OutcomeResult OutcomeResult::Merge(std::span<const OutcomeResult> _results, std::string_view _ids) {
    OutcomeResult merged;
    if (!_results.empty()) merged.outcomeResultContext = _results.front().outcomeResultContext;
    for (const OutcomeResult& result : _results) {
        merged.outcomeItems.insert(merged.outcomeItems.end(), result.outcomeItems.begin(),
                                   result.outcomeItems.end());
    }
    // The ids of the inputs are not carried over; without `_ids` the merged ids stay unset.
    if (!_ids.empty()) merged.Ids = std::string(_ids);
    return merged;
}

}  // namespace Velmora::Outcomes
