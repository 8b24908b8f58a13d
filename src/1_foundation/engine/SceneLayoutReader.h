#pragma once

#include "1_foundation/engine/Json.h"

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
//
// A layout also says what its screens cannot work without, so that a screen built without one of
// its parts is an error at load, by name, rather than a step the screen silently skips:
//   "requires": ["Hub", "Hub/HoloPod", "Dialog:DialogScreen"]
// names parts by their path from the layout's top objects (the names on the way joined by '/'),
// optionally with ':' and a component type the part must carry; and
//   "hosts": ["StarMapHost"]
// names the host slots (1_foundation/engine/HostSlots.h) its screens need filled once the scene is awake.
// Parts and hosts that a layout does not name stay optional.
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
    // The layout's required parts it does not hold, and malformed "requires" entries, one line
    // each: "<file>: requires[<i>]: ...". Read from the layout itself, so the content check needs
    // no component of the game.
    static std::vector<std::string> MissingParts(const Json& layout, std::string_view fileName);
    // The host slots the layout names that are not filled, or not declared, and malformed
    // "hosts" entries: "<file>: hosts[<i>]: ...".
    static std::vector<std::string> MissingHosts(const Json& layout, std::string_view fileName);
    // The host names of a well-formed "hosts" list, with the problems of the malformed entries.
    static std::vector<std::string> HostNames(const Json& layout, std::string_view fileName,
                                              std::vector<std::string>& problems);
};

}  // namespace Velmora::Engine
