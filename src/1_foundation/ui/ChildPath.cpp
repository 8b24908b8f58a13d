/*
 * Records an object's place as sibling indices and walks them down again from another root. Names
 * are not compared, so both trees must have the same child order.
 */
#include "1_foundation/ui/ChildPath.h"

#include <algorithm>

namespace Velmora::UI {

ChildPath ChildPath::Of(const Engine::GameObject& root, const Engine::GameObject* target) {
    ChildPath path;
    for (const Engine::GameObject* at = target; at != nullptr; at = at->Parent()) {
        if (at == &root) {
            // The climb collects from the target upwards: child 1 of the root's child 3 gives {1,
            // 3}, stored as {3, 1}. For the root itself the path is empty but valid.
            std::reverse(path.indices.begin(), path.indices.end());
            path.valid = true;
            return path;
        }
        path.indices.push_back(at->SiblingIndex());
    }
    return {};
}

Engine::GameObject* ChildPath::Resolve(Engine::GameObject& root) const {
    if (!valid) return nullptr;
    Engine::GameObject* at = &root;
    for (std::size_t index : indices) {
        at = at->GetChild(index);
        if (at == nullptr) return nullptr;
    }
    return at;
}

}  // namespace Velmora::UI
