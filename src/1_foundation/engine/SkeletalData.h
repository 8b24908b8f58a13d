#pragma once

#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/Vector2.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Engine {

// The pose of one part of a figure at a time: 2D position, rotation in degrees and scale.
struct SkeletalPose {
    float time = 0.0f;
    Vector2 position;
    float rotation = 0.0f;
    Vector2 scale{1.0f, 1.0f};
};

// The keyed poses of one part (an object under the figure, by path) in one animation.
struct SkeletalPartTrack {
    std::string path;
    std::vector<SkeletalPose> keys;  // in time order

    // The pose at `time`, linear between keys and held outside them.
    SkeletalPose Evaluate(float time) const;
};

struct SkeletalAnimationData {
    std::string name;
    float duration = 0.0f;
    std::vector<SkeletalPartTrack> parts;
};

// A figure's named animations, a content asset (content/skeletons/<Name>.json):
//   { "animations": [ { "name": "Idle", "duration": 2.0,
//       "parts": [ { "path": "Body/Head", "keys": [ { "time": 0, "position": [0, 1], "rotation": 0,
//                                                      "scale": [1, 1] }, ... ] } ] } ] }
// A key's missing position is (0, 0), rotation 0 and scale (1, 1). Shared read-only.
class SkeletalData {
public:
    static std::optional<SkeletalData> FromJson(const Json& json, std::string_view fileName,
                                                std::string* error = nullptr);
    // The data at a resource path, loaded once and shared; nothing (logged) when missing or malformed.
    static std::shared_ptr<const SkeletalData> Load(std::string_view resourcePath);

    const std::vector<SkeletalAnimationData>& Animations() const { return animations_; }
    // The animation with exactly that name, or nothing.
    const SkeletalAnimationData* FindAnimation(std::string_view name) const;

private:
    std::vector<SkeletalAnimationData> animations_;
};

}  // namespace Velmora::Engine
