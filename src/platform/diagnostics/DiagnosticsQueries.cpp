/*
 * Keeps two replaceable callbacks in function-local statics, built on first use, and forwards each
 * question or request to the one that is set.
 */
#include "platform/diagnostics/DiagnosticsQueries.h"

#include <utility>

namespace Velmora::Platform {

namespace {

std::function<bool()>& Query() {
    static std::function<bool()> query;
    return query;
}

std::function<void()>& Opener() {
    static std::function<void()> opener;
    return opener;
}

}  // namespace

// Calling an empty `std::function` throws, so the callback is tested before it is called.
bool DiagnosticsQueries::DebugShortcutsActive() { return Query() ? Query()() : false; }

void DiagnosticsQueries::SetDebugShortcutsActiveQuery(std::function<bool()> _query) { Query() = std::move(_query); }

void DiagnosticsQueries::ShowDebugShortcutsPanel() {
    if (Opener()) Opener()();
}

void DiagnosticsQueries::SetDebugShortcutsPanelOpener(std::function<void()> _opener) { Opener() = std::move(_opener); }

void DiagnosticsQueries::Reset() {
    Query() = nullptr;
    Opener() = nullptr;
}

}  // namespace Velmora::Platform
