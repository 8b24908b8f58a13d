#pragma once

#include "1_foundation/engine/Json.h"

#include <functional>
#include <string_view>

namespace Velmora::Core {

// Walks of a save document's JSON tree used by the promotion steps. A key the walk needs that is
// missing (or a value of the wrong kind) throws SaveReadError, which ends the load.
class SaveTreeNavigation {
public:
    // The value under the key of an object.
    static Engine::Json& Require(Engine::Json& _object, std::string_view _key);
    // The array under the key of an object.
    static Engine::Json& RequireArray(Engine::Json& _object, std::string_view _key);
    // Every point of interest of every system of "sectorNavigationModel" → "graph" → "systems".
    static void ForEachPointOfInterest(Engine::Json& _tree, const std::function<void(Engine::Json&)>& _visit);
    // Whether the object holds the key with a value that is not null.
    static bool HasValue(const Engine::Json& _object, std::string_view _key);
};

}  // namespace Velmora::Core
