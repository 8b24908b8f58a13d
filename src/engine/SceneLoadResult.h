#pragma once

#include <string>
#include <vector>

namespace Velmora::Engine {

class Scene;

// What loading a scene layout gave: the scene, or the error that stopped the load ("file:line:col:
// ..." for a file that is not valid JSON), and the entries that were reported and skipped.
struct SceneLoadResult {
    Scene* scene = nullptr;
    std::string error;
    std::vector<std::string> problems;

    bool Ok() const { return scene != nullptr; }
};

}  // namespace Velmora::Engine
