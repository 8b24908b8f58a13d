#pragma once

#include "1_foundation/engine/Component.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Velmora::Engine {

// The component types a scene layout may name, each with the factory that makes a fresh one. The
// layout reader makes the component, lets it read its fields (Component::Read), then adds it to
// its object. Copies for Instantiate do not go through here but through Component::Clone.
// Process-wide; game code registers its types at start-up; Reset() is for tests.
class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    // Registers (or replaces) a type.
    static void Register(std::string typeName, Factory factory);
    template <typename T>
    static void Register(std::string typeName) {
        Register(std::move(typeName), [] { return std::make_unique<T>(); });
    }
    static bool Contains(std::string_view typeName);
    // A new component of the type, or nothing for a type that is not registered.
    static std::unique_ptr<Component> Create(std::string_view typeName);
    static void Reset();
};

}  // namespace Velmora::Engine
