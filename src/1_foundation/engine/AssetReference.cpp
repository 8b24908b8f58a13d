/*
 * Turns a JSON string into a reference; any other kind sets `error` and leaves `out` untouched.
 */
#include "1_foundation/engine/AssetReference.h"

namespace Velmora::Engine {

bool AssetReference::FromJsonValue(const Json& json, AssetReference& out, std::string& error) {
    if (!json.is_string()) {
        error = "expected an asset path string, got " + std::string(json.type_name());
        return false;
    }
    out = AssetReference(json.get<std::string>());
    return true;
}

}  // namespace Velmora::Engine
