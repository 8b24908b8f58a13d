#pragma once

#include "1_foundation/engine/Image.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/VectorShape.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Engine {

class Sprite;

// A picture drawn from the vector kit's shapes, in a square from (-1, -1) to (1, 1) with y up, and
// painted in tones of white: the image's colour tints it, so one icon takes every team colour. A
// shape of colour alpha 0 cuts through what lies under it (a window, a gap), so a detail stays
// readable in any tint.
//
// An icon is a file under content/icons/ ("icons/fuel" is content/icons/fuel.json):
//   {"shapes": [{"polygon": [[x, y], ...], "fill": "main"},
//               {"polyline": [[x, y], ...], "stroke": "shade", "width": 0.12},
//               {"line": [[x, y], [x, y]], "stroke": "main", "width": 0.1},
//               {"disc": [x, y], "radius": r, "fill": "dark", "stroke": "main", "width": 0.1},
//               {"rect": [x, y], "size": [w, h], "fill": "cut"},
//               {"arc": [x, y], "radius": r, "from": 0, "to": 180, "stroke": "main", "width": 0.1}]}
// with the tones "main" (full), "shade" (a lighter weight of the tint), "dark" (a deep shade) and
// "cut" (erases). Shapes paint in order.
struct VectorIcon {
    std::string name;
    std::vector<VectorShape> shapes;

    // The icon of the file's text; nothing and `error` set when it does not read as one.
    static std::optional<VectorIcon> FromJson(const Json& json, std::string name,
                                              std::string* error = nullptr);
    static std::optional<VectorIcon> ReadFile(const std::filesystem::path& file,
                                              std::string* error = nullptr);

    // The icon painted into a `pixels` × `pixels` picture (kept within 1..1024), edges smoothed by
    // sixteen samples a pixel.
    Image Rasterize(int pixels) const;

    // The picture of the icon at `resourcePath` ("icons/fuel"), `pixels` across, as a sprite; kept
    // once drawn, with the icon it was drawn from (images redraw it at the size they show it).
    // Nothing when the file is missing or does not read (the second is logged).
    static std::shared_ptr<const Sprite> Load(std::string_view resourcePath, int pixels);
    // The icon a sprite of Load was drawn from, drawn at another size; nothing for any other sprite.
    static std::shared_ptr<const Sprite> Resized(const Sprite& sprite, int pixels);
    // Whether the sprite is a picture of Load (or Resized).
    static bool IsDrawnFromIcon(const Sprite& sprite);
    // Whether a resource path names a vector icon rather than a PNG.
    static bool IsIconPath(std::string_view resourcePath);
    // Forgets the icons read and drawn (the content folder changed).
    static void ClearCache();
};

}  // namespace Velmora::Engine
