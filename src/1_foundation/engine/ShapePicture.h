#pragma once

#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/Vector2.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Engine {

// A flat picture of coloured shapes, for the places the game shows a thing rather than a sign: a
// chapter's vignette, a battleship, a boss's fortress. It is drawn in its own frame, from the
// bottom-left corner with y up, and scaled to whatever rect shows it.
//
// A picture is a file under content/pictures/ ("pictures/chapter-1" is content/pictures/chapter-1.json):
//   {"size": [w, h],
//    "shapes": [{"rect": [x, y, w, h], "color": "#RRGGBB"},
//               {"disc": [x, y, r], "color": "#RRGGBBAA"},
//               {"polygon": [[x, y], ...], "color": [r, g, b, a]},   (convex, in order)
//               {"line": [[x, y], ...], "width": w, "color": ...}]}
// Shapes paint in order; a colour is "#RRGGBB", "#RRGGBBAA" or 0..1 channels.
struct ShapePicture {
    struct Polygon {
        std::vector<Vector2> points;  // convex, in order
        Color color;
    };

    std::string name;
    Vector2 size;
    std::vector<Polygon> polygons;

    // The picture of the file's text; nothing and `error` set when it does not read as one.
    static std::optional<ShapePicture> FromJson(const Json& json, std::string name,
                                                std::string* error = nullptr);
    static std::optional<ShapePicture> ReadFile(const std::filesystem::path& file,
                                                std::string* error = nullptr);

    // The picture at `resourcePath` ("pictures/chapter-1"), kept once read. Nothing when the file is
    // missing or does not read (the second is logged).
    static std::shared_ptr<const ShapePicture> Load(std::string_view resourcePath);
    // Whether a resource path names a picture.
    static bool IsPicturePath(std::string_view resourcePath);
    // Forgets the pictures read (the content folder changed).
    static void ClearCache();
};

}  // namespace Velmora::Engine
