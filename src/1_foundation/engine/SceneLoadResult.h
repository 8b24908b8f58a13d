#pragma once

#include <string>
#include <vector>

namespace Velmora::Engine {

class Scene;

// What loading a scene layout gave: the scene, or the error that stopped the load ("file:line:col:
// ..." for a file that is not valid JSON), the entries that were reported and skipped, and the
// parts and hosts the layout requires that it lacks (errors: the scene is built, but a screen of it
// cannot work).
struct SceneLoadResult {
    Scene* scene = nullptr;
    std::string error;
    std::vector<std::string> problems;
    std::vector<std::string> missing;

    bool Ok() const { return scene != nullptr; }
};

}  // namespace Velmora::Engine
