/*
 * Holds four callbacks that a higher layer installs and lower code calls without knowing that
 * layer. Each callback lives in a function-local static, reached by reference, so the setters and
 * the callers share one slot. The slot is built on first use and starts empty, and each caller
 * tests it before calling.
 */
#include "4_game/diagnostics/DiagnosticsQueries.h"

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

std::function<void(bool)>& FastForwardSwitch() {
    static std::function<void(bool)> fastForwardSwitch;
    return fastForwardSwitch;
}

std::function<void(bool)>& ShortcutsEnabler() {
    static std::function<void(bool)> enabler;
    return enabler;
}

}  // namespace

bool DiagnosticsQueries::DebugShortcutsActive() {
    // The first pair of brackets fetches the slot, the second calls what it holds.
    return Query() ? Query()() : false;
}

void DiagnosticsQueries::SetDebugShortcutsActiveQuery(std::function<bool()> _query) {
    Query() = std::move(_query);
}

void DiagnosticsQueries::ShowDebugShortcutsPanel() {
    if (Opener()) Opener()();
}

void DiagnosticsQueries::SetDebugShortcutsPanelOpener(std::function<void()> _opener) {
    Opener() = std::move(_opener);
}

void DiagnosticsQueries::AllowDebugFastForward(bool _allow) {
    if (FastForwardSwitch()) FastForwardSwitch()(_allow);
}

void DiagnosticsQueries::SetDebugFastForwardSwitch(std::function<void(bool)> _switch) {
    FastForwardSwitch() = std::move(_switch);
}

void DiagnosticsQueries::EnableDebugShortcuts(bool _enabled) {
    if (ShortcutsEnabler()) ShortcutsEnabler()(_enabled);
}

void DiagnosticsQueries::SetDebugShortcutsEnabler(std::function<void(bool)> _enabler) {
    ShortcutsEnabler() = std::move(_enabler);
}

// Dropping the callbacks also frees what they captured, so nothing set earlier is called
// afterwards.
void DiagnosticsQueries::Reset() {
    Query() = nullptr;
    Opener() = nullptr;
    FastForwardSwitch() = nullptr;
    ShortcutsEnabler() = nullptr;
}

}  // namespace Velmora::Platform
