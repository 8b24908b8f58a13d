/*
 * Looks objects up by name below a root, either one child per path segment or by a recursive
 * search of the whole branch.
 */
#include "1_foundation/engine/ChildLookup.h"

#include "1_foundation/engine/GameObject.h"

namespace Velmora::Engine {

GameObject* FindByChildPath(GameObject& root, std::string_view path) {
    GameObject* at = &root;
    while (!path.empty() && at != nullptr) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        at = at->FindChild(name);
        // Without a slash this was the last segment, and the emptied path ends the loop; "Panel/"
        // likewise ends at Panel.
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return at;
}

GameObject* FindDescendant(const GameObject& root, std::string_view name) {
    if (name.empty()) return nullptr;
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        GameObject* child = root.GetChild(i);
        if (child == nullptr) continue;
        if (child->Name() == name) return child;
        if (GameObject* found = FindDescendant(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace Velmora::Engine
