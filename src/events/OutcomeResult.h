#pragma once

#include "events/OutcomeContext.h"
#include "events/OutcomeItem.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Outcomes {

// The items an outcome gives, with where it comes from and the outcome ids that made it.
struct OutcomeResult {
    OutcomeContext outcomeResultContext = OutcomeContext::Unknown;
    std::vector<OutcomeItem> outcomeItems;
    std::optional<std::string> Ids;

    OutcomeResult() = default;
    OutcomeResult(OutcomeContext _context, std::optional<std::string> _ids)
        : outcomeResultContext(_context), Ids(std::move(_ids)) {}

    // One result holding every item of `_results` in order; its ids are `_ids` when that is not
    // empty; its context is the first result's (Unknown for none).
    static OutcomeResult Merge(std::span<const OutcomeResult> _results, std::string_view _ids);

    template <class V>
    void Visit(V& _v) {
        _v("outcomeResultContext", outcomeResultContext);
        _v("outcomeItems", outcomeItems);
        _v("Ids", Ids);
    }
};

}  // namespace Velmora::Outcomes
