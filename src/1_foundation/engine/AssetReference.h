#pragma once

#include "1_foundation/engine/Json.h"

#include <string>
#include <string_view>

namespace Velmora::Engine {

// Names an asset to load later, usually asynchronously: its resource path under content/
// ("prefabs/units/Frigate"). Definitions hold references to templates they load on first need;
// an empty reference names nothing. In a record it reads and writes as a plain string.
class AssetReference {
public:
    AssetReference() = default;
    explicit AssetReference(std::string resourcePath) : resourcePath_(std::move(resourcePath)) {}

    const std::string& ResourcePath() const { return resourcePath_; }
    bool IsValid() const { return !resourcePath_.empty(); }

    Json ToJsonValue() const { return Json(resourcePath_); }
    static bool FromJsonValue(const Json& json, AssetReference& out, std::string& error);

    bool operator==(const AssetReference&) const = default;

private:
    std::string resourcePath_;
};

}  // namespace Velmora::Engine
