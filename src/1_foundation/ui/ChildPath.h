#pragma once

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/ObjectHandle.h"

#include <cstddef>
#include <vector>

namespace Velmora::UI {

// Where an object sits below a root, as child indices, so a copied widget can find in its own
// tree the parts its template referred to in the template's.
class ChildPath {
public:
    ChildPath() = default;
    // The path from `root` to `target`; empty (unresolvable) when the target is not in its tree.
    static ChildPath Of(const Engine::GameObject& root, const Engine::GameObject* target);
    template <typename T>
    static ChildPath Of(const Engine::GameObject& root, const Engine::ObjectHandle<T>& target) {
        const T* t = target.Get();
        return Of(root, t != nullptr ? &t->gameObject() : nullptr);
    }

    Engine::GameObject* Resolve(Engine::GameObject& root) const;
    template <typename T>
    void ResolveInto(Engine::GameObject& root, Engine::ObjectHandle<T>& handle) const {
        if (!valid) return;
        if (Engine::GameObject* object = Resolve(root)) handle = object->GetComponent<T>();
    }

private:
    std::vector<std::size_t> indices;
    bool valid = false;
};

}  // namespace Velmora::UI
