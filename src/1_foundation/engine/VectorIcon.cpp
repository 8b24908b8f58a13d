/*
 * Turns JSON descriptions of shapes into smoothed square pictures and keeps them as sprites.
 * Reading runs from ReadFile through FromJson to ReadShape, and the first bad shape rejects the
 * whole icon. Rasterize then paints the shapes in list order: PaintShape tests sample points
 * against InsideFill or OnStroke, and Paint blends the share of hits into each pixel. Load and
 * Resized both end in SpriteOf, which draws a size once and hands out the kept sprite afterwards.
 * They share one cache with IsDrawnFromIcon and ClearCache, each taking its mutex first.
 */
#include "1_foundation/engine/VectorIcon.h"

#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/JsonFile.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Sprite.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <mutex>
#include <numbers>
#include <utility>

namespace Velmora::Engine {

namespace {

constexpr std::string_view kLogContext = "VectorIcon";
constexpr std::string_view kIconFolder = "icons/";

// The sample points of a pixel: a 4 × 4 grid, at the centres of its sixteenths.
constexpr int kSamplesPerSide = 4;

// A missing key is a success with `present` false and `out` untouched, so a true result alone does
// not mean a tone was read. ReadShape turns `present` into the style's filled and stroked flags.
bool ReadTone(const Json& shape, const char* key, Color& out, bool& present, std::string& error) {
    present = false;
    const auto it = shape.find(key);
    if (it == shape.end()) return true;
    if (!it->is_string()) {
        error = std::string("\"") + key + "\" is not a tone";
        return false;
    }
    const std::string tone = it->get<std::string>();
    if (tone == "main") {
        out = {1.0f, 1.0f, 1.0f, 1.0f};
    } else if (tone == "shade") {
        out = {0.62f, 0.62f, 0.62f, 1.0f};
    } else if (tone == "dark") {
        out = {0.22f, 0.22f, 0.22f, 1.0f};
    } else if (tone == "cut") {
        // Alpha 0 is what Paint takes as the order to erase, so this tone removes paint instead of
        // adding none.
        out = {0.0f, 0.0f, 0.0f, 0.0f};
    } else {
        error = "unknown tone \"" + tone + "\"";
        return false;
    }
    present = true;
    return true;
}

// The field of a shape, or null when it has none (a const Json must not be indexed by a missing key).
const Json* FieldOf(const Json& shape, const char* key) {
    const auto it = shape.find(key);
    return it == shape.end() ? nullptr : &*it;
}

// Takes exactly two numbers and sets z to 0. `out` may already be overwritten when the finite
// check fails, so callers must drop it on false.
bool ReadPoint(const Json& value, Vector3& out) {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
        return false;
    out = {value[0].get<float>(), value[1].get<float>(), 0.0f};
    return std::isfinite(out.x) && std::isfinite(out.y);
}

// Accepts the null that FieldOf gives for a missing key, so an absent point and a malformed one
// fail alike.
bool ReadPoint(const Json* value, Vector3& out) {
    return value != nullptr && ReadPoint(*value, out);
}

// A missing key leaves `out` as it was, so the defaults of VectorShape stand: radius 0.5, angles 0
// to 360, stroke width 0.05.
bool ReadNumber(const Json& shape, const char* key, float& out, std::string& error) {
    const auto it = shape.find(key);
    if (it == shape.end()) return true;
    if (!it->is_number() || !std::isfinite(it->get<float>())) {
        error = std::string("\"") + key + "\" is not a number";
        return false;
    }
    out = it->get<float>();
    return true;
}

// The first kind key found, in the order tested below, decides the shape; a second kind key in the
// same object is ignored. `error` is set on every path that returns nothing.
std::optional<VectorShape> ReadShape(const Json& shape, std::string& error) {
    if (!shape.is_object()) {
        error = "a shape is not an object";
        return std::nullopt;
    }
    VectorShape out;
    const auto points = [&](const char* key) {
        const Json* found = FieldOf(shape, key);
        if (found == nullptr || !found->is_array() || found->size() < 2) {
            error = std::string("\"") + key + "\" needs two points or more";
            return false;
        }
        out.points.clear();
        for (const Json& p : *found) {
            Vector3 point;
            if (!ReadPoint(p, point)) {
                error = std::string("a point of \"") + key + "\" is not [x, y]";
                return false;
            }
            out.points.push_back(point);
        }
        return true;
    };
    const auto centre = [&](const char* key) {
        if (!ReadPoint(FieldOf(shape, key), out.center)) {
            error = std::string("\"") + key + "\" is not [x, y]";
            return false;
        }
        return true;
    };
    if (shape.contains("polygon")) {
        out.kind = VectorShapeKind::Polyline;
        out.closed = true;
        if (!points("polygon")) return std::nullopt;
    } else if (shape.contains("polyline")) {
        out.kind = VectorShapeKind::Polyline;
        if (!points("polyline")) return std::nullopt;
    } else if (shape.contains("line")) {
        out.kind = VectorShapeKind::Line;
        if (!points("line")) return std::nullopt;
        if (out.points.size() != 2) {
            error = "a line has two points";
            return std::nullopt;
        }
    } else if (shape.contains("disc")) {
        out.kind = VectorShapeKind::Disc;
        if (!centre("disc")) return std::nullopt;
    } else if (shape.contains("arc")) {
        out.kind = VectorShapeKind::Arc;
        if (!centre("arc")) return std::nullopt;
    } else if (shape.contains("rect")) {
        out.kind = VectorShapeKind::Rectangle;
        if (!centre("rect")) return std::nullopt;
        Vector3 size;
        if (!ReadPoint(FieldOf(shape, "size"), size)) {
            error = "a rect's \"size\" is not [w, h]";
            return std::nullopt;
        }
        out.width = size.x;
        out.height = size.y;
    } else {
        error = "a shape is none of polygon, polyline, line, disc, arc, rect";
        return std::nullopt;
    }
    // "width" is the stroke's width for every kind, a rect included; a rect's own extent comes
    // from "size". The chain stops at the first bad field, so `error` names that one.
    if (!ReadNumber(shape, "radius", out.radius, error) ||
        !ReadNumber(shape, "from", out.startAngle, error) || !ReadNumber(shape, "to", out.endAngle, error) ||
        !ReadNumber(shape, "width", out.style.strokeWidth, error))
        return std::nullopt;
    bool filled = false;
    bool stroked = false;
    if (!ReadTone(shape, "fill", out.style.fillColor, filled, error) ||
        !ReadTone(shape, "stroke", out.style.strokeColor, stroked, error))
        return std::nullopt;
    // A new style has stroked set to true, so both flags are overwritten here; otherwise a shape
    // with only a "fill" would also get a white outline.
    out.style.filled = filled;
    out.style.stroked = stroked;
    if (!filled && !stroked) {
        error = "a shape with neither fill nor stroke";
        return std::nullopt;
    }
    if (filled &&
        (out.kind == VectorShapeKind::Line || (out.kind == VectorShapeKind::Polyline && !out.closed))) {
        error = "an open shape has no fill";
        return std::nullopt;
    }
    return out;
}

// Projects the point onto the line through a and b, then clamps to the segment. For a = (0, 0), b
// = (2, 0) and the point (3, 0), t is 6 / 4 = 1.5, clamped to 1, and the distance is 1. Past an
// end the distance is to that end point, which gives strokes round caps and joins.
float SegmentDistance(float px, float py, const Vector3& a, const Vector3& b) {
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    // This is the squared length, which is the divisor the projection needs. When both ends
    // coincide it is 0, and t = 0 measures the distance to a.
    const float length = dx * dx + dy * dy;
    float t = length > 0.0f ? ((px - a.x) * dx + (py - a.y) * dy) / length : 0.0f;
    t = std::clamp(t, 0.0f, 1.0f);
    return std::hypot(px - (a.x + t * dx), py - (a.y + t * dy));
}

// Whether the angle of (x, y) about the arc's centre lies within its sweep.
bool WithinSweep(const VectorShape& arc, float x, float y) {
    const float sweep = arc.endAngle - arc.startAngle;
    // The angle below is reduced to less than one turn, so a full sweep or more is settled here.
    if (std::fabs(sweep) >= 360.0f) return true;
    float angle = std::atan2(y - arc.center.y, x - arc.center.x) * 180.0f / std::numbers::pi_v<float>;
    // Measuring from the smaller angle makes 270 to 90 cover the same half as 90 to 270. For an
    // arc from 350 to 370, a point at 5 degrees gives 5 - 350 = -345, then 15 after adding a turn,
    // which is within the sweep of 20.
    const float from = std::min(arc.startAngle, arc.endAngle);
    angle = std::fmod(angle - from, 360.0f);
    if (angle < 0.0f) angle += 360.0f;
    return angle <= std::fabs(sweep);
}

// Counts the edges crossed by a ray going right from the point; an odd count means inside. j
// trails i and starts at the last point, which closes the outline.
bool InsidePolygon(const std::vector<Vector3>& points, float x, float y) {
    bool inside = false;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const Vector3& a = points[i];
        const Vector3& b = points[j];
        // An edge counts only if exactly one end lies above y. That skips horizontal edges, so the
        // division never meets a zero, and a corner shared by two edges is not counted twice as
        // the ray passes through it.
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

bool InsideFill(const VectorShape& s, float x, float y) {
    switch (s.kind) {
        case VectorShapeKind::Polyline:
            return s.closed && InsidePolygon(s.points, x, y);
        case VectorShapeKind::Disc:
            return std::hypot(x - s.center.x, y - s.center.y) <= s.radius;
        case VectorShapeKind::Rectangle:
            return std::fabs(x - s.center.x) <= s.width * 0.5f &&
                   std::fabs(y - s.center.y) <= s.height * 0.5f;
        case VectorShapeKind::Arc:
            return std::hypot(x - s.center.x, y - s.center.y) <= s.radius && WithinSweep(s, x, y);
        case VectorShapeKind::Line:
            return false;
    }
    return false;
}

// The stroke is centred on the outline, half its width to each side, so it reaches beyond the
// shape's nominal size.
bool OnStroke(const VectorShape& s, float x, float y) {
    const float half = s.style.strokeWidth * 0.5f;
    switch (s.kind) {
        case VectorShapeKind::Line:
        case VectorShapeKind::Polyline: {
            const std::size_t n = s.points.size();
            // A closed outline has one more segment, from the last point back to the first through
            // the modulo. An open one needs at least one point, since n - 1 is unsigned; ReadShape
            // demands two.
            const std::size_t segments = s.closed ? n : n - 1;
            for (std::size_t i = 0; i < segments; ++i) {
                if (SegmentDistance(x, y, s.points[i], s.points[(i + 1) % n]) <= half) return true;
            }
            return false;
        }
        case VectorShapeKind::Disc:
            return std::fabs(std::hypot(x - s.center.x, y - s.center.y) - s.radius) <= half;
        case VectorShapeKind::Rectangle: {
            // dx and dy are signed distances past the sides, negative within. In a 2 × 1 rect at
            // the origin with `half` 0.05, the point (0.98, 0) gives dx = -0.02 and dy = -0.5, so
            // `inside` is -0.02 and it is on the stroke. The point (1.04, 0.54) is 0.057 from the
            // corner and misses, so outer corners are rounded.
            const float dx = std::fabs(x - s.center.x) - s.width * 0.5f;
            const float dy = std::fabs(y - s.center.y) - s.height * 0.5f;
            const float outside = std::hypot(std::max(dx, 0.0f), std::max(dy, 0.0f));
            const float inside = std::min(std::max(dx, dy), 0.0f);
            return std::fabs(outside + inside) <= half;
        }
        case VectorShapeKind::Arc:
            // Only the curve is stroked, not the straight sides of the pie slice, and its ends are
            // cut along the radius instead of rounded.
            return std::fabs(std::hypot(x - s.center.x, y - s.center.y) - s.radius) <= half &&
                   WithinSweep(s, x, y);
    }
    return false;
}

// Paints `coverage` (0..1) of `color` over the straight-alpha pixel; a colour of alpha 0 erases.
void Paint(std::uint8_t* pixel, Color color, float coverage) {
    if (coverage <= 0.0f) return;
    const float da = static_cast<float>(pixel[3]) / 255.0f;
    if (color.a <= 0.0f) {
        // Only alpha shrinks and the colour bytes stay: an opaque pixel a quarter covered goes
        // from 255 to 191.
        pixel[3] = static_cast<std::uint8_t>(std::lround(da * (1.0f - coverage) * 255.0f));
        return;
    }
    const float sa = color.a * coverage;
    const float oa = sa + da * (1.0f - sa);
    const float src[3] = {color.r, color.g, color.b};
    for (int c = 0; c < 3; ++c) {
        const float d = static_cast<float>(pixel[c]) / 255.0f;
        // Colours are weighted by alpha and then divided by the resulting alpha, because the pixel
        // stores straight alpha. White at half coverage over an empty pixel stays full white with
        // alpha 128, so edges do not darken.
        const float v = oa > 0.0f ? (src[c] * sa + d * da * (1.0f - sa)) / oa : 0.0f;
        pixel[c] = static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    }
    pixel[3] = static_cast<std::uint8_t>(std::lround(std::clamp(oa, 0.0f, 1.0f) * 255.0f));
}

// Runs the test at sixteen points in every pixel and paints the share that hit. Both axes are
// divided by the width, so the image must be square, as Rasterize makes it.
template <class Inside>
void PaintShape(Image& image, Color color, Inside&& inside) {
    const float n = static_cast<float>(image.width);
    constexpr float kStep = 1.0f / kSamplesPerSide;
    for (int py = 0; py < image.height; ++py) {
        for (int px = 0; px < image.width; ++px) {
            int hits = 0;
            for (int sy = 0; sy < kSamplesPerSide; ++sy) {
                for (int sx = 0; sx < kSamplesPerSide; ++sx) {
                    const float u = (static_cast<float>(px) + (static_cast<float>(sx) + 0.5f) * kStep) / n;
                    const float v = (static_cast<float>(py) + (static_cast<float>(sy) + 0.5f) * kStep) / n;
                    // Maps 0..1 to -1..1 and flips the vertical, since row 0 is the top while y
                    // points up. In a 2-pixel image the first sample has u = v = 0.0625, which is
                    // (-0.875, 0.875).
                    if (inside(u * 2.0f - 1.0f, 1.0f - v * 2.0f)) ++hits;
                }
            }
            Paint(image.Pixel(px, py), color,
                  static_cast<float>(hits) / static_cast<float>(kSamplesPerSide * kSamplesPerSide));
        }
    }
}

// The mutex guards all three maps. Sprites are keyed by the icon's address and sources by the
// sprite's, so the maps must keep those objects alive as long as the keys exist; otherwise a new
// object at a reused address would match an old entry.
struct Cache {
    std::mutex mutex;
    std::map<std::filesystem::path, std::shared_ptr<const VectorIcon>> icons;
    std::map<std::pair<const VectorIcon*, int>, std::shared_ptr<const Sprite>> sprites;
    // The icon each sprite above was drawn from.
    std::map<const Sprite*, std::shared_ptr<const VectorIcon>> sources;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

// The caller must hold the cache's mutex, which stays held while a new size is drawn.
std::shared_ptr<const Sprite> SpriteOf(Cache& cache, const std::shared_ptr<const VectorIcon>& icon,
                                       int pixels) {
    // Clamped before the lookup so that requests for 1024 and 2000 share one entry.
    pixels = std::clamp(pixels, 1, 1024);
    auto& slot = cache.sprites[{icon.get(), pixels}];
    if (slot == nullptr) {
        auto sprite = std::make_shared<Sprite>();
        sprite->name = icon->name;
        sprite->width = pixels;
        sprite->height = pixels;
        // As many pixels to the unit as the picture is wide, so the sprite measures one unit at
        // any resolution.
        sprite->pixelsPerUnit = static_cast<float>(pixels);
        sprite->texture = std::make_shared<const Image>(icon->Rasterize(pixels));
        // Recorded before the move below, which empties `sprite`.
        cache.sources[sprite.get()] = icon;
        slot = std::move(sprite);
    }
    return slot;
}

}  // namespace

std::optional<VectorIcon> VectorIcon::FromJson(const Json& json, std::string name, std::string* error) {
    std::string problem;
    const auto fail = [&](std::string what) -> std::optional<VectorIcon> {
        if (error != nullptr) *error = std::move(what);
        return std::nullopt;
    };
    const Json* shapes = json.is_object() ? FieldOf(json, "shapes") : nullptr;
    if (shapes == nullptr || !shapes->is_array() || shapes->empty())
        return fail("an icon needs a list of shapes");
    VectorIcon icon;
    icon.name = std::move(name);
    for (std::size_t i = 0; i < shapes->size(); ++i) {
        std::optional<VectorShape> shape = ReadShape((*shapes)[i], problem);
        // The index leads the message, as in "shapes[2]: a line has two points".
        if (!shape) return fail("shapes[" + std::to_string(i) + "]: " + problem);
        icon.shapes.push_back(std::move(*shape));
    }
    return icon;
}

std::optional<VectorIcon> VectorIcon::ReadFile(const std::filesystem::path& file, std::string* error) {
    std::string problem;
    const std::optional<Json> json = ReadJsonFile(file, &problem);
    if (!json) {
        if (error != nullptr) *error = problem;
        return std::nullopt;
    }
    std::optional<VectorIcon> icon = FromJson(*json, file.stem().string(), &problem);
    if (!icon && error != nullptr) *error = file.filename().string() + ": " + problem;
    return icon;
}

Image VectorIcon::Rasterize(int pixels) const {
    pixels = std::clamp(pixels, 1, 1024);
    Image image(pixels, pixels);
    for (const VectorShape& shape : shapes) {
        // The fill goes first so that the inner half of the stroke lies over it. A "cut" erases
        // only what earlier steps painted; later shapes can paint there again.
        if (shape.style.filled)
            PaintShape(image, shape.style.fillColor,
                       [&](float x, float y) { return InsideFill(shape, x, y); });
        if (shape.style.stroked)
            PaintShape(image, shape.style.strokeColor,
                       [&](float x, float y) { return OnStroke(shape, x, y); });
    }
    return image;
}

// Looks at the prefix alone, so true does not mean that the file exists.
bool VectorIcon::IsIconPath(std::string_view resourcePath) {
    return resourcePath.starts_with(kIconFolder);
}

std::shared_ptr<const Sprite> VectorIcon::Load(std::string_view resourcePath, int pixels) {
    const std::filesystem::path file = ContentPaths::Resolve(resourcePath, ".json");
    if (file.empty()) return nullptr;
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    auto found = cache.icons.find(file);
    if (found == cache.icons.end()) {
        std::error_code ec;
        // A missing file returns quietly, and the error code overload keeps a file system failure
        // from throwing. Neither this nor an unreadable icon is remembered, so the next call tries
        // the file again, and logs again if it still does not read.
        if (!std::filesystem::is_regular_file(file, ec)) return nullptr;
        std::string error;
        std::optional<VectorIcon> icon = ReadFile(file, &error);
        if (!icon) {
            PlatformLog::Write(LogType::Error,
                               "Unreadable icon \"" + std::string(resourcePath) + "\": " + error,
                               kLogContext);
            return nullptr;
        }
        found = cache.icons.emplace(file, std::make_shared<const VectorIcon>(std::move(*icon))).first;
    }
    return SpriteOf(cache, found->second, pixels);
}

// Finds the sprite by its address, so a copy of a sprite is not recognised, nor is one handed out
// before ClearCache.
std::shared_ptr<const Sprite> VectorIcon::Resized(const Sprite& sprite, int pixels) {
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    const auto found = cache.sources.find(&sprite);
    if (found == cache.sources.end()) return nullptr;
    const std::shared_ptr<const VectorIcon> icon = found->second;
    return SpriteOf(cache, icon, pixels);
}

bool VectorIcon::IsDrawnFromIcon(const Sprite& sprite) {
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    return cache.sources.contains(&sprite);
}

// The three maps are emptied under one lock, so no address key outlives its object. Sprites that
// callers still hold stay valid through their shared pointers.
void VectorIcon::ClearCache() {
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    cache.sprites.clear();
    cache.sources.clear();
    cache.icons.clear();
}

}  // namespace Velmora::Engine
