#pragma once

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Transform.h"

#include <cstddef>
#include <functional>
#include <string>

namespace Velmora::Tools {

// Destroying parts of a hierarchy, and object paths. Children are visited from the last one down
// to the start index, so the indexes still to visit stay valid while children go.
class HierarchyTools {
public:
    using ObjectPredicate = std::function<bool(Engine::GameObject&)>;

    // For each child from the last down to `_startIndex`: with `_verbose` log its name; destroy it
    // when there is no predicate or the predicate accepts it (at once with `_immediate`, else at
    // the end of the frame); otherwise, with `_recursive`, do the same under it from index 0.
    static void DestroyChildren(Engine::Transform& _tree, std::size_t _startIndex = 0,
                                bool _immediate = false, bool _verbose = false, bool _recursive = false);
    static void DestroyChildren(Engine::Transform& _tree, const ObjectPredicate& _toRemovePredicate,
                                std::size_t _startIndex = 0, bool _immediate = false, bool _verbose = false,
                                bool _recursive = false);

    // The same, but a child goes only when it carries a component of kind T that the predicate
    // (if any) accepts; the other children are searched with `_recursive`.
    template <typename T>
    static void DestroyChildren(Engine::Transform& _tree, const std::function<bool(T&)>& _toRemovePredicate,
                                std::size_t _startIndex = 0, bool _immediate = false, bool _verbose = false,
                                bool _recursive = false) {
        const ObjectPredicate carries = [&](Engine::GameObject& child) {
            T* component = child.GetComponent<T>();
            return component != nullptr && (!_toRemovePredicate || _toRemovePredicate(*component));
        };
        DestroyChildren(_tree, carries, _startIndex, _immediate, _verbose, _recursive);
    }
    template <typename T>
    static void DestroyChildren(Engine::Transform& _tree, std::size_t _startIndex = 0,
                                bool _immediate = false, bool _verbose = false, bool _recursive = false) {
        DestroyChildren<T>(_tree, std::function<bool(T&)>{}, _startIndex, _immediate, _verbose, _recursive);
    }

    // The names from the root object down to `_go`, joined with "/".
    static std::string GetAbsoluteObjectName(const Engine::GameObject& _go);
};

}  // namespace Velmora::Tools
