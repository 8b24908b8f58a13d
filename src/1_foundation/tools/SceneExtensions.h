#pragma once

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Scene.h"

#include <cstddef>
#include <vector>

namespace Velmora::Tools {

// Helpers on loaded scenes.
class SceneExtensions {
public:
    // Every component of kind T under the scene's root objects: the roots in the scene's order,
    // each searched depth first. Inactive objects count only with `_includeInactive`.
    template <typename T>
    static std::vector<T*> GetComponents(const Engine::Scene& _scene, bool _includeInactive) {
        std::vector<T*> found;
        for (std::size_t i = 0; i < _scene.RootCount(); ++i)
            _scene.GetRoot(i)->GetComponentsInChildren<T>(found, _includeInactive);
        return found;
    }
};

}  // namespace Velmora::Tools
