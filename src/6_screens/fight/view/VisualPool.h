#pragma once

#include "1_foundation/engine/ObjectHandle.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Velmora::Engine {
class GameObject;
}

namespace Velmora::Fight {

// A pool of visuals made from one template: objects given back are deactivated and kept under the
// pool's holder, and the next request revives one before a new one is made. Visuals keep a shared
// reference to the pool they came from, so a visual always returns to its own pool whatever
// happened to the visual that asked for it.
class VisualPool {
public:
    using Factory = std::function<Engine::GameObject&(Engine::GameObject& _parent)>;

    VisualPool(std::string _id, Engine::GameObject& _holder, Factory _factory);

    const std::string& Id() const { return id; }
    // A revived or new visual under `_parent`, active.
    Engine::GameObject& Take(Engine::GameObject& _parent);
    // Deactivates the visual and keeps it for the next request.
    void Give(Engine::GameObject& _object);
    std::size_t FreeCount() const { return free.size(); }
    int CreatedCount() const { return created; }
    // Keeps room for that many free visuals, so giving back allocates nothing.
    void Reserve(std::size_t _count) { free.reserve(_count); }

private:
    std::string id;
    Engine::ObjectHandle<Engine::GameObject> holder;
    Factory factory;
    std::vector<Engine::ObjectHandle<Engine::GameObject>> free;
    int created = 0;
};

}  // namespace Velmora::Fight
