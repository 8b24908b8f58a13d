#pragma once

#include "1_foundation/engine/Color.h"

#include <string>

namespace Velmora::Engine {

// How a stretch of rich text is drawn once its tags are applied.
struct RichTextStyle {
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    float size = 24.0f;  // pixels
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;

    friend bool operator==(const RichTextStyle&, const RichTextStyle&) = default;
};

enum class RichTextElementKind { Text, Sprite, LineBreak };

// One piece of parsed rich text: characters in one style, an inline sprite, or a line break.
struct RichTextElement {
    RichTextElementKind kind = RichTextElementKind::Text;
    std::u32string text;  // Text
    std::string sprite;   // Sprite: the sprite's name
    RichTextStyle style;
};

}  // namespace Velmora::Engine
