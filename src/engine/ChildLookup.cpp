/*
 * Resolves a slash-separated path by descending one child at a time.
 */
#include "engine/ChildLookup.h"

#include "engine/GameObject.h"

namespace Velmora::Engine {

// An empty path gives the root itself; "a/b" finds "a", then "b" under it. A failed step ends the
// walk with null.
GameObject* FindByChildPath(GameObject& root, std::string_view path) {
    GameObject* at = &root;
    while (!path.empty() && at != nullptr) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        at = at->FindChild(name);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return at;
}

}  // namespace Velmora::Engine
