/*
 * Hands out visuals from a last-in, first-out list of handles, calling the factory only when no
 * usable one is left.
 */
#include "6_screens/fight/view/VisualPool.h"

#include "1_foundation/engine/GameObject.h"

namespace Velmora::Fight {

VisualPool::VisualPool(std::string _id, Engine::GameObject& _holder, Factory _factory)
    : id(std::move(_id)), holder(_holder), factory(std::move(_factory)) {}

Engine::GameObject& VisualPool::Take(Engine::GameObject& _parent) {
    while (!free.empty()) {
        Engine::GameObject* object = free.back().Get();
        free.pop_back();
        // A visual can be destroyed while it waits here; its entry is already popped, so the loop
        // just tries the next one.
        if (object == nullptr || object->IsBeingDestroyed()) continue;
        object->SetParent(&_parent, false);
        object->SetActive(true);
        return *object;
    }
    ++created;
    return factory(_parent);
}

void VisualPool::Give(Engine::GameObject& _object) {
    _object.SetActive(false);
    if (Engine::GameObject* parent = holder.Get()) _object.SetParent(parent, false);
    free.emplace_back(_object);
}

}  // namespace Velmora::Fight
