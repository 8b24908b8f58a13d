#pragma once

#include "1_foundation/engine/Bounds.h"
#include "1_foundation/engine/Transform.h"

#include <cstddef>
#include <optional>
#include <string>

namespace Velmora::Tools {

// Helpers on transforms and the objects under them.
class TransformExtensions {
public:
    // Destroys the children from the last one down to index `_startIndex`, each at the end of the
    // frame. With `_verbose` each child's name is logged before it goes, its path as context.
    static void EDestroyChildren(Engine::Transform& _tree, std::size_t _startIndex = 0,
                                 bool _verbose = false);
    // The names from just below `_targetParent` down to `_transform`, joined with "/"; from the
    // root when `_targetParent` is missing or no ancestor. Empty for a missing transform or one
    // equal to `_targetParent`.
    static std::string EFullPathTo(const Engine::Transform* _transform,
                                   const Engine::Transform* _targetParent = nullptr);
    // The union of the renderer bounds of the object and all its descendants (own renderer first,
    // then each child's result in child order, depth first); nothing when none has a renderer.
    static std::optional<Engine::Bounds> EBoundingBoxWithChildren(const Engine::Transform& _transform);
};

}  // namespace Velmora::Tools
