#pragma once

#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Sprite.h"
#include "5_kit/widgets/Palette.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Engine {
class SpriteRenderer;
class Transform;
}  // namespace Velmora::Engine

namespace Velmora::Cutscenes {

// The characters of a holographic counter: a row of characters `characterWidth` apart. A JSON
// asset: "characterWidth" and either sprites, "rendererPrefab" (the sprite renderer's layout
// fields), "digits" (ten sprite paths, 0 to 9) and "orderedPrefixSprites" (sprite paths drawn before
// the digits), or "strokes", which draws every character as lit segments of a seven-segment cell on
// a canvas graphic instead: {"height": 22, "width": 2, "color": [r, g, b, a], "prefix": "n-"} (the
// cell's height and stroke width in rect units, and the text drawn before the digits: digits, "-",
// a space and the letters A b C d E F H L n o P r U t y).
class HoloVersionNumberFont {
public:
    float characterWidth = 1.0f;
    std::shared_ptr<const Engine::SpriteRenderer> rendererPrefab;
    std::vector<std::shared_ptr<const Engine::Sprite>> digits;
    std::vector<std::shared_ptr<const Engine::Sprite>> orderedPrefixSprites;
    // Set by "strokes": the characters are drawn in vector strokes, not sprites.
    bool strokes = false;
    float strokeHeight = 22.0f;
    float strokeWidth = 2.0f;
    Engine::Color strokeColor = Widgets::Palette::ACCENT;
    std::string strokePrefix;

    // The segments lit for a character of the stroke font, one bit each from the top one clockwise
    // and the middle one last (a b c d e f g); 0 for a space or a character it cannot draw.
    static int SegmentsOf(char _character);

    // The font at the resource path; none (reported) when it is missing or malformed.
    static std::shared_ptr<const HoloVersionNumberFont> Load(std::string_view _resourcePath);

    // Replaces the children of `_parent` with the prefix sprites and then the decimal digits of
    // `_version`, one per character position from the parent's origin along x. A negative version
    // leaves the parent empty.
    void BuildVersionText(Engine::Transform& _parent, int _version) const;
};

}  // namespace Velmora::Cutscenes
