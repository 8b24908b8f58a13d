/*
 * Gives the promotion steps checked access to the tree: Require and RequireArray throw, while
 * HasValue only answers, for parts that may be absent. Results are references into the caller's
 * tree, so writing through them changes it.
 */
#include "1_foundation/core/SaveTreeNavigation.h"

#include "1_foundation/core/AbstractSerializableStateBase.h"

namespace Velmora::Core {

Engine::Json& SaveTreeNavigation::Require(Engine::Json& _object, std::string_view _key) {
    // Checked first so that the error names the key and the actual type.
    if (!_object.is_object())
        throw SaveReadError("looking for " + std::string(_key) + " in " + _object.type_name());
    auto it = _object.find(_key);
    if (it == _object.end()) throw SaveReadError("missing " + std::string(_key));
    return *it;
}

Engine::Json& SaveTreeNavigation::RequireArray(Engine::Json& _object, std::string_view _key) {
    Engine::Json& value = Require(_object, _key);
    if (!value.is_array()) throw SaveReadError(std::string(_key) + " is not an array");
    return value;
}

void SaveTreeNavigation::ForEachPointOfInterest(Engine::Json& _tree,
                                                const std::function<void(Engine::Json&)>& _visit) {
    Engine::Json& graph = Require(Require(_tree, "sectorNavigationModel"), "graph");
    // The visitor may change a point but must not add or remove points, as that would invalidate
    // this loop.
    for (Engine::Json& system : RequireArray(graph, "systems"))
        for (Engine::Json& poi : RequireArray(system, "pointsOfInterest")) _visit(poi);
}

// A null counts as absent, and a non-object gives false, not an error.
bool SaveTreeNavigation::HasValue(const Engine::Json& _object, std::string_view _key) {
    if (!_object.is_object()) return false;
    auto it = _object.find(_key);
    return it != _object.end() && !it->is_null();
}

}  // namespace Velmora::Core
