#pragma once

#include "1_foundation/engine/FsmAction.h"

#include <functional>
#include <memory>
#include <string_view>

namespace Velmora::Engine {

// The action types graphs may use, by the type name written in the graph's "type" field. The
// built-in actions ("SendEvent", "Wait", "LoadScene", "UnloadScene") are always present; the game
// registers its own at start-up, before loading graphs. Process-wide; Reset() returns to the built-ins.
class FsmActionRegistry {
public:
    using Factory = std::function<std::unique_ptr<FsmAction>()>;

    template <typename T>
    static bool Register(std::string_view typeName) {
        return Register(typeName, [] { return std::unique_ptr<FsmAction>(std::make_unique<T>()); });
    }
    // Refuses (reports, returns false) an empty name, an empty factory or a name already taken.
    static bool Register(std::string_view typeName, Factory factory);

    static bool Has(std::string_view typeName);
    // A new action of that type, or nothing for an unknown type.
    static std::unique_ptr<FsmAction> Create(std::string_view typeName);

    static void Reset();
};

}  // namespace Velmora::Engine
