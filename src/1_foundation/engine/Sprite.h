#pragma once

#include "1_foundation/engine/Image.h"
#include "1_foundation/engine/Vector2.h"

#include <memory>
#include <string>
#include <string_view>

namespace Velmora::Engine {

// A picture to draw: an area of a texture, the pivot it turns and scales about (fractions of the
// area from its bottom-left corner) and how many of its pixels make one world unit. Loaded by
// resource path from a PNG under content/ ("sprites/Ship" is content/sprites/Ship.png). A sprite
// whose file does not exist yet is a placeholder: a patterned rectangle of the size asked for,
// coloured from its name, so that screens stay legible before the art arrives.
class Sprite {
public:
    std::string name;
    std::shared_ptr<const Image> texture;
    // The area of the texture, in pixels from its top-left corner.
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;
    bool placeholder = false;

    // Size in world units.
    Vector2 WorldSize() const;

    // A sprite of a whole image.
    static std::shared_ptr<const Sprite> FromImage(std::string name, Image image,
                                                   float pixelsPerUnit = 100.0f);
    // The generated stand-in, `width` × `height` pixels (each kept within 1..1024).
    static std::shared_ptr<const Sprite> Placeholder(std::string_view name, int width, int height);
    // The sprite at the resource path, or its placeholder of `placeholderSize` world units (1 × 1
    // when not given) when the file is missing or unreadable (the second logs why).
    static std::shared_ptr<const Sprite> Load(std::string_view resourcePath, Vector2 placeholderSize = {});
    // Teaches Assets to read ".png" files as sprites. Call after every Assets::Reset.
    static void RegisterLoader();
};

}  // namespace Velmora::Engine
