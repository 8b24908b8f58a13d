#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/EventSystemHandlers.h"
#include "1_foundation/engine/GameObject.h"

#include <cstddef>
#include <vector>

namespace Velmora::Engine {

// Sends UI events to objects: to the components of one object that implement a contract, or to
// the first object up the parent chain that has one. Only active and enabled components answer.
class ExecuteEvents {
public:
    // Whether the object has an active, enabled component implementing H.
    template <typename H>
    static bool CanHandleEvent(const GameObject* object) {
        if (object == nullptr) return false;
        for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
            Component* c = object->GetComponentAt(i);
            if (c != nullptr && c->IsActiveAndEnabled() && dynamic_cast<H*>(c) != nullptr) return true;
        }
        return false;
    }

    // The first object from `object` up its parents that can handle H, or nothing.
    template <typename H>
    static GameObject* GetEventHandler(GameObject* object) {
        for (GameObject* at = object; at != nullptr; at = at->Parent()) {
            if (CanHandleEvent<H>(at)) return at;
        }
        return nullptr;
    }

    // Calls `call(handler, data)` on every active, enabled component of the object implementing
    // H. The components are gathered first, so a handler that changes the object is safe. True
    // when at least one answered.
    template <typename H, typename Data, typename Call>
    static bool Execute(GameObject* object, Data& data, Call call) {
        if (object == nullptr) return false;
        ObjectHandle<GameObject> keep(object);
        std::vector<ObjectHandle<Component>>& found = Scratch();
        const std::size_t first = found.size();
        for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
            Component* c = object->GetComponentAt(i);
            if (c != nullptr && c->IsActiveAndEnabled() && dynamic_cast<H*>(c) != nullptr)
                found.emplace_back(c);
        }
        const std::size_t last = found.size();
        bool answered = false;
        for (std::size_t i = first; i < last; ++i) {
            Component* c = found[i].Get();
            if (c == nullptr || !c->IsActiveAndEnabled()) continue;
            call(*dynamic_cast<H*>(c), data);
            answered = true;
        }
        found.resize(first);
        return answered;
    }

    // Execute on the first object up the chain that can handle H; that object, or nothing.
    template <typename H, typename Data, typename Call>
    static GameObject* ExecuteHierarchy(GameObject* root, Data& data, Call call) {
        GameObject* handler = GetEventHandler<H>(root);
        if (handler == nullptr) return nullptr;
        Execute<H>(handler, data, call);
        return handler;
    }

private:
    // Reused between sends (nested sends stack on it), so sending allocates nothing once grown.
    static std::vector<ObjectHandle<Component>>& Scratch();
};

}  // namespace Velmora::Engine
