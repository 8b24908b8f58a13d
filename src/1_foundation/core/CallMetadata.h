#pragma once

#include "1_foundation/core/FsmListenerPhase.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Velmora::Core {

class FsmListenerBehaviour;

// A listener method as bound into a state: who owns it, what to call and in which order. The
// lifetime token lets a call whose listener has gone be skipped instead of made.
struct CallMetadata {
    using Method = std::function<void(FsmListenerPhase, std::string_view, std::string_view)>;

    FsmListenerBehaviour* behaviour = nullptr;
    std::weak_ptr<const void> behaviourAlive;
    std::string methodName;
    std::shared_ptr<const Method> method;  // shared, so a call survives its own unregistering
    int priority = 0;

    // Sorts by descending priority: the other's priority minus this one's.
    int CompareTo(const CallMetadata& _other) const { return _other.priority - priority; }
};

}  // namespace Velmora::Core
