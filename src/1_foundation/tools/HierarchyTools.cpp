/*
 * Removes children of a tree and builds object paths, which the verbose log also uses. The
 * overloads share one loop and differ in the predicate they pass.
 */
#include "1_foundation/tools/HierarchyTools.h"

#include "1_foundation/engine/PlatformLog.h"

#include <vector>

namespace Velmora::Tools {

void HierarchyTools::DestroyChildren(Engine::Transform& _tree, std::size_t _startIndex, bool _immediate,
                                     bool _verbose, bool _recursive) {
    // The empty predicate accepts every child, so _recursive has no effect through this overload.
    DestroyChildren(_tree, ObjectPredicate{}, _startIndex, _immediate, _verbose, _recursive);
}

void HierarchyTools::DestroyChildren(Engine::Transform& _tree, const ObjectPredicate& _toRemovePredicate,
                                     std::size_t _startIndex, bool _immediate, bool _verbose,
                                     bool _recursive) {
    Engine::GameObject& parent = _tree.gameObject();
    // Compares before decrementing: 5 children with start index 2 visit 4, 3, 2, and a start index
    // at or past the count visits none.
    for (std::size_t i = parent.ChildCount(); i-- > _startIndex;) {
        Engine::GameObject* child = parent.GetChild(i);
        if (child == nullptr) continue;
        // Logged before the destruction, while the child's name and parents can still be read.
        if (_verbose)
            Engine::PlatformLog::Write(Engine::LogType::Log, child->Name(), GetAbsoluteObjectName(*child));
        if (!_toRemovePredicate || _toRemovePredicate(*child)) {
            if (_immediate) {
                Engine::EngineObject::DestroyImmediate(*child);
            } else {
                Engine::EngineObject::Destroy(*child);
            }
        } else if (_recursive) {
            // The start index protects children of the top object only; deeper levels start from
            // 0.
            DestroyChildren(child->transform(), _toRemovePredicate, 0, _immediate, _verbose, _recursive);
        }
    }
}

std::string HierarchyTools::GetAbsoluteObjectName(const Engine::GameObject& _go) {
    std::vector<const Engine::GameObject*> chain;
    // The climb collects names from the leaf up, so they are joined in reverse.
    for (const Engine::GameObject* o = &_go; o != nullptr; o = o->Parent()) chain.push_back(o);
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!path.empty()) path += '/';
        path += (*it)->Name();
    }
    return path;
}

}  // namespace Velmora::Tools
