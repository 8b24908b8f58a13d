#pragma once

#include "1_foundation/core/FsmListenerPhase.h"

#include <string>
#include <utility>

namespace Velmora::Core {

// One binding of a listener method: the state it reacts to (by exact name, or by a regular
// expression found anywhere in the state's name when `usesRegex`), the phases it is called in, and
// its calling order within a state and phase (higher first).
struct FsmListenerMethodAttribute {
    FsmListenerMethodAttribute(std::string _stateOrPattern, FsmListenerPhase _phases)
        : stateOrPattern(std::move(_stateOrPattern)), phases(_phases) {}

    std::string stateOrPattern;
    FsmListenerPhase phases;
    bool usesRegex = false;
    int priority = 0;

    FsmListenerMethodAttribute& UsesRegex(bool _usesRegex = true) {
        usesRegex = _usesRegex;
        return *this;
    }
    FsmListenerMethodAttribute& Priority(int _priority) {
        priority = _priority;
        return *this;
    }
};

}  // namespace Velmora::Core
