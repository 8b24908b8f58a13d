#pragma once

#include "engine/Json.h"

#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Engine {

class GameObject;
class Scene;

// Reads scene layout assets (content/scenes/*.json):
//   {"name": "Root", "objects": [{"name": "...", "active": true, "layer": 0, "position": [x, y, z],
//     "rotation": [x, y, z, w], "scale": [x, y, z],
//     "components": [{"type": "TypeName", "fields": {...}}], "children": [...]}]}
// Components are made through the ComponentRegistry. A malformed entry, an unknown key or an
// unknown component type is reported as "<file>: <object path>: <what>" and skipped; only a file
// that cannot be read, is not JSON, or is not a JSON object fails the load.
class SceneLayoutReader {
public:
    // Reads and parses the layout a resource path names ("scenes/Root"). On failure sets `error`
    // (with file, line and column for a parse error) and returns false.
    static bool ReadFile(std::string_view resourcePath, Json& layout, std::string& fileName,
                         std::string& error);
    // Checks the top level; on failure sets `error` and returns false.
    static bool CheckLayout(const Json& layout, std::string_view fileName, std::string& error);
    // The scene name the layout gives, or `fallback`.
    static std::string SceneName(const Json& layout, std::string_view fallback);
    // Builds the layout's objects into `scene`, appending what it skipped to `problems`.
    static void Build(const Json& layout, Scene& scene, std::string_view fileName,
                      std::vector<std::string>& problems);
};

}  // namespace Velmora::Engine
