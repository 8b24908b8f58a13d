#pragma once

#include "1_foundation/engine/AnimatorStateBehaviour.h"

#include <functional>
#include <memory>
#include <string_view>

namespace Velmora::Engine {

// The state behaviour types animator graphs may name, by the "type" of a behaviour record. The game
// registers its types at start-up, before graphs load. Process-wide; Reset() is for tests.
class AnimatorStateBehaviourRegistry {
public:
    using Factory = std::function<std::unique_ptr<AnimatorStateBehaviour>()>;

    template <typename T>
    static bool Register(std::string_view typeName) {
        return Register(typeName,
                        [] { return std::unique_ptr<AnimatorStateBehaviour>(std::make_unique<T>()); });
    }
    // Refuses (reports, returns false) an empty name or factory; a known name is replaced.
    static bool Register(std::string_view typeName, Factory factory);
    static bool Has(std::string_view typeName);
    // A new behaviour of that type, or nothing for an unknown type.
    static std::unique_ptr<AnimatorStateBehaviour> Create(std::string_view typeName);
    static void Reset();
};

}  // namespace Velmora::Engine
