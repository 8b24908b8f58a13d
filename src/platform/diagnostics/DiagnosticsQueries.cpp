#include "platform/diagnostics/DiagnosticsQueries.h"

#include <utility>

namespace Velmora::Platform {

namespace {

std::function<bool()>& Query() {
    static std::function<bool()> query;
    return query;
}

}  // namespace

bool DiagnosticsQueries::DebugShortcutsActive() { return Query() ? Query()() : false; }

void DiagnosticsQueries::SetDebugShortcutsActiveQuery(std::function<bool()> _query) { Query() = std::move(_query); }

void DiagnosticsQueries::Reset() { Query() = nullptr; }

}  // namespace Velmora::Platform
