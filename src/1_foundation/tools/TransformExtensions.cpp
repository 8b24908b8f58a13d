/*
 * Walks the object hierarchy behind a transform: upwards to build a path, downwards to merge
 * renderer bounds. Destroying children is handed on to HierarchyTools.
 */
#include "1_foundation/tools/TransformExtensions.h"

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Renderer.h"
#include "1_foundation/tools/HierarchyTools.h"

#include <vector>

namespace Velmora::Tools {

void TransformExtensions::EDestroyChildren(Engine::Transform& _tree, std::size_t _startIndex, bool _verbose) {
    HierarchyTools::DestroyChildren(_tree, _startIndex, false, _verbose, false);
}

std::string TransformExtensions::EFullPathTo(const Engine::Transform* _transform,
                                             const Engine::Transform* _targetParent) {
    if (_transform == nullptr || _transform == _targetParent) return {};
    const Engine::GameObject* stop = nullptr;
    if (_targetParent != nullptr && _transform->gameObject().IsChildOf(_targetParent->gameObject()))
        stop = &_targetParent->gameObject();
    // Collected from the object upwards, then read in reverse. For C under B under A, target A
    // gives "B/C" and no target gives "A/B/C".
    std::vector<const Engine::GameObject*> chain;
    for (const Engine::GameObject* o = &_transform->gameObject(); o != nullptr && o != stop; o = o->Parent())
        chain.push_back(o);
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!path.empty()) path += '/';
        path += (*it)->Name();
    }
    return path;
}

// Recurses into each child, so a parent without a renderer still gets a box from its descendants.
std::optional<Engine::Bounds> TransformExtensions::EBoundingBoxWithChildren(
    const Engine::Transform& _transform) {
    const Engine::GameObject& object = _transform.gameObject();
    std::optional<Engine::Bounds> box;
    if (const auto* renderer = object.GetComponent<Engine::Renderer>()) box = renderer->GetBounds();
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        const std::optional<Engine::Bounds> child = EBoundingBoxWithChildren(object.GetChild(i)->transform());
        if (!child) continue;
        if (box) {
            box->Encapsulate(*child);
        } else {
            // The first box found becomes the start of the union. Starting from a default box
            // instead could include space that no renderer covers.
            box = child;
        }
    }
    return box;
}

}  // namespace Velmora::Tools
