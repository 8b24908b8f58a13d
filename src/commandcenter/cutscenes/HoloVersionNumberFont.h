#pragma once

#include "engine/Sprite.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Velmora::Engine {
class SpriteRenderer;
class Transform;
}  // namespace Velmora::Engine

namespace Velmora::Cutscenes {

// The sprite digits of a holographic counter: a row of sprites, `characterWidth` apart, made from
// one sprite renderer template. A JSON asset: "characterWidth", "rendererPrefab" (the sprite
// renderer's layout fields), "digits" (ten sprite paths, 0 to 9) and "orderedPrefixSprites"
// (sprite paths drawn before the digits).
class HoloVersionNumberFont {
public:
    float characterWidth = 1.0f;
    std::shared_ptr<const Engine::SpriteRenderer> rendererPrefab;
    std::vector<std::shared_ptr<const Engine::Sprite>> digits;
    std::vector<std::shared_ptr<const Engine::Sprite>> orderedPrefixSprites;

    // The font at the resource path; none (reported) when it is missing or malformed.
    static std::shared_ptr<const HoloVersionNumberFont> Load(std::string_view _resourcePath);

    // Replaces the children of `_parent` with the prefix sprites and then the decimal digits of
    // `_version`, one per character position from the parent's origin along x. A negative version
    // leaves the parent empty.
    void BuildVersionText(Engine::Transform& _parent, int _version) const;
};

}  // namespace Velmora::Cutscenes
