#pragma once

#include "1_foundation/engine/Event.h"

#include <cstddef>

namespace Velmora::Engine {
class GameObject;
}

namespace Velmora::Space {

// The officers' figures standing on the bridge, as the bridge lights see them: the command
// centre's roster of figures implements it (it sits above the space scene), and raises the two
// events as figures arrive and leave.
class ILitCharacters {
public:
    virtual ~ILitCharacters() = default;
    virtual std::size_t LitCharacterCount() const = 0;
    virtual Engine::GameObject* LitCharacterAt(std::size_t _index) const = 0;

    Engine::Event<Engine::GameObject*> OnLitCharacterAdded;
    Engine::Event<Engine::GameObject*> OnLitCharacterRemoved;
};

}  // namespace Velmora::Space
