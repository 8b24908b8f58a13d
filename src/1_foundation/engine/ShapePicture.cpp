/*
 * Turns JSON descriptions of pictures into lists of coloured polygons. Load resolves a resource
 * path to a file, looks in a shared cache under a lock, and on a miss goes through ReadFile and
 * FromJson, which hands each shape to ReadShape. Reading is strict: the small parsers return
 * nothing for a malformed value, and one bad shape refuses the whole picture. Discs and lines are
 * broken into polygons here, so a finished picture holds no other kind of shape.
 */
#include "1_foundation/engine/ShapePicture.h"

#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/JsonFile.h"
#include "1_foundation/engine/LineStroke.h"
#include "1_foundation/engine/PlatformLog.h"

#include <cmath>
#include <map>
#include <mutex>
#include <numbers>

namespace Velmora::Engine {

namespace {

constexpr std::string_view kLogContext = "ShapePicture";
constexpr std::string_view kPictureFolder = "pictures/";
constexpr int kDiscSegments = 40;

// Refuses infinities and NaN as well as non-numbers, so the sign and range checks of the callers
// work on finite values.
std::optional<float> NumberOf(const Json& _value) {
    if (!_value.is_number()) return std::nullopt;
    const float v = _value.get<float>();
    return std::isfinite(v) ? std::optional<float>(v) : std::nullopt;
}

std::optional<std::vector<float>> NumbersOf(const Json& _value, std::size_t _count) {
    if (!_value.is_array() || _value.size() != _count) return std::nullopt;
    std::vector<float> numbers;
    for (const Json& v : _value) {
        const std::optional<float> n = NumberOf(v);
        if (!n) return std::nullopt;
        numbers.push_back(*n);
    }
    return numbers;
}

// One malformed point refuses the whole list; `_least` is the smallest number of points the shape
// can be built from.
std::optional<std::vector<Vector2>> PointsOf(const Json& _value, std::size_t _least) {
    if (!_value.is_array() || _value.size() < _least) return std::nullopt;
    std::vector<Vector2> points;
    for (const Json& point : _value) {
        const std::optional<std::vector<float>> xy = NumbersOf(point, 2);
        if (!xy) return std::nullopt;
        points.push_back({(*xy)[0], (*xy)[1]});
    }
    return points;
}

int HexDigit(char _c) {
    if (_c >= '0' && _c <= '9') return _c - '0';
    if (_c >= 'a' && _c <= 'f') return _c - 'a' + 10;
    if (_c >= 'A' && _c <= 'F') return _c - 'A' + 10;
    return -1;
}

std::optional<Color> ColorOf(const Json& _value) {
    if (_value.is_string()) {
        const std::string text = _value.get<std::string>();
        if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
        float channels[4] = {0.0f, 0.0f, 0.0f, 1.0f};
        for (std::size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
            const int high = HexDigit(text[i]);
            const int low = HexDigit(text[i + 1]);
            if (high < 0 || low < 0) return std::nullopt;
            channels[c] = static_cast<float>(high * 16 + low) / 255.0f;
        }
        return Color{channels[0], channels[1], channels[2], channels[3]};
    }
    if (!_value.is_array() || _value.size() < 3 || _value.size() > 4) return std::nullopt;
    float channels[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    for (std::size_t i = 0; i < _value.size(); ++i) {
        const std::optional<float> n = NumberOf(_value[i]);
        if (!n || *n < 0.0f || *n > 1.0f) return std::nullopt;
        channels[i] = *n;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

// Each pair of neighbouring points becomes a quad of its own, so four points give at most three
// polygons. A segment for which StrokeSegment returns nothing is left out, and the rest of the
// line is still drawn.
void AddLine(std::vector<ShapePicture::Polygon>& _out, const std::vector<Vector2>& _points, float _width,
             Color _color) {
    for (std::size_t i = 0; i + 1 < _points.size(); ++i) {
        if (const auto quad = StrokeSegment(_points[i], _points[i + 1], _width))
            _out.push_back({{(*quad)[0], (*quad)[1], (*quad)[2], (*quad)[3]}, _color});
    }
}

// Reads one shape into `_out`; false, with `_error` set, when it is none of the four.
bool ReadShape(const Json& _entry, std::vector<ShapePicture::Polygon>& _out, std::string& _error) {
    if (!_entry.is_object()) {
        _error = "a shape is not an object";
        return false;
    }
    const auto colour = _entry.find("color");
    const std::optional<Color> color = colour != _entry.end() ? ColorOf(*colour) : std::nullopt;
    if (!color) {
        _error = "a shape needs a \"color\" (\"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a])";
        return false;
    }
    // The kinds are tried in a fixed order and the first key found decides: an entry with both
    // "rect" and "disc" is read as a rect, and a malformed rect fails without trying the disc.
    if (const auto rect = _entry.find("rect"); rect != _entry.end()) {
        const std::optional<std::vector<float>> v = NumbersOf(*rect, 4);
        if (!v || (*v)[2] <= 0.0f || (*v)[3] <= 0.0f) {
            _error = "a \"rect\" is [x, y, width, height], its size positive";
            return false;
        }
        const float x = (*v)[0];
        const float y = (*v)[1];
        // The corners run clockwise with y up: [10, 20, 30, 40] gives (10, 20), (10, 60), (40,
        // 60), (40, 20). A disc's points run the other way round, so code using the polygons
        // cannot count on one winding.
        _out.push_back({{{x, y}, {x, y + (*v)[3]}, {x + (*v)[2], y + (*v)[3]}, {x + (*v)[2], y}}, *color});
        return true;
    }
    if (const auto disc = _entry.find("disc"); disc != _entry.end()) {
        const std::optional<std::vector<float>> v = NumbersOf(*disc, 3);
        if (!v || (*v)[2] <= 0.0f) {
            _error = "a \"disc\" is [x, y, radius], its radius positive";
            return false;
        }
        ShapePicture::Polygon polygon{{}, *color};
        // The circle becomes 40 points, 9 degrees apart, starting at (x + radius, y). The first
        // point is not repeated at the end, so the outline closes implicitly.
        for (int i = 0; i < kDiscSegments; ++i) {
            const float angle =
                2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(kDiscSegments);
            polygon.points.push_back(
                {(*v)[0] + (*v)[2] * std::cos(angle), (*v)[1] + (*v)[2] * std::sin(angle)});
        }
        _out.push_back(std::move(polygon));
        return true;
    }
    if (const auto polygon = _entry.find("polygon"); polygon != _entry.end()) {
        // Only the number and form of the points are checked; that they are convex and in order is
        // up to the picture's author.
        std::optional<std::vector<Vector2>> points = PointsOf(*polygon, 3);
        if (!points) {
            _error = "a \"polygon\" needs three points [x, y] or more";
            return false;
        }
        _out.push_back({std::move(*points), *color});
        return true;
    }
    if (const auto line = _entry.find("line"); line != _entry.end()) {
        const std::optional<std::vector<Vector2>> points = PointsOf(*line, 2);
        if (!points) {
            _error = "a \"line\" needs two points [x, y] or more";
            return false;
        }
        // Used when "width" is absent, in the picture's own units. A width that is present but not
        // a positive number is an error and does not fall back to this.
        float width = 2.0f;
        if (const auto w = _entry.find("width"); w != _entry.end()) {
            const std::optional<float> n = NumberOf(*w);
            if (!n || *n <= 0.0f) {
                _error = "a line's \"width\" is a positive number";
                return false;
            }
            width = *n;
        }
        AddLine(_out, *points, width, *color);
        return true;
    }
    _error = "a shape is none of rect, disc, polygon, line";
    return false;
}

// Pictures by resolved file path, so resource paths that resolve to the same path share one entry.
// The mutex must be held for every access to the map.
struct Cache {
    std::mutex mutex;
    std::map<std::filesystem::path, std::shared_ptr<const ShapePicture>> pictures;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

}  // namespace

std::optional<ShapePicture> ShapePicture::FromJson(const Json& json, std::string name, std::string* error) {
    const auto fail = [&](std::string what) -> std::optional<ShapePicture> {
        if (error != nullptr) *error = std::move(what);
        return std::nullopt;
    };
    if (!json.is_object()) return fail("a picture is an object with a \"size\" and \"shapes\"");
    const auto size = json.find("size");
    const std::optional<std::vector<float>> wh = size != json.end() ? NumbersOf(*size, 2) : std::nullopt;
    if (!wh || (*wh)[0] <= 0.0f || (*wh)[1] <= 0.0f)
        return fail("a picture's \"size\" is [w, h], both positive");
    const auto shapes = json.find("shapes");
    if (shapes == json.end() || !shapes->is_array() || shapes->empty())
        return fail("a picture needs a list of shapes");
    ShapePicture picture;
    picture.name = std::move(name);
    picture.size = {(*wh)[0], (*wh)[1]};
    std::string problem;
    // Stops at the first bad shape and puts its zero-based index before the reason, as in
    // "shapes[2]: ...". The polygons read so far are dropped with the local picture.
    for (std::size_t i = 0; i < shapes->size(); ++i) {
        if (!ReadShape((*shapes)[i], picture.polygons, problem))
            return fail("shapes[" + std::to_string(i) + "]: " + problem);
    }
    return picture;
}

std::optional<ShapePicture> ShapePicture::ReadFile(const std::filesystem::path& file, std::string* error) {
    std::string problem;
    const std::optional<Json> json = ReadJsonFile(file, &problem);
    if (!json) {
        if (error != nullptr) *error = problem;
        return std::nullopt;
    }
    // The picture is named after the file without its extension: "chapter-1.json" gives
    // "chapter-1".
    std::optional<ShapePicture> picture = FromJson(*json, file.stem().string(), &problem);
    if (!picture && error != nullptr) *error = file.filename().string() + ": " + problem;
    return picture;
}

bool ShapePicture::IsPicturePath(std::string_view resourcePath) {
    return resourcePath.starts_with(kPictureFolder);
}

std::shared_ptr<const ShapePicture> ShapePicture::Load(std::string_view resourcePath) {
    if (!IsPicturePath(resourcePath)) return nullptr;
    const std::filesystem::path file = ContentPaths::Resolve(resourcePath, ".json");
    if (file.empty()) return nullptr;
    Cache& cache = TheCache();
    // Held while the file is read too, so two threads asking for the same new picture do not both
    // parse it; the price is that other loads wait meanwhile.
    std::lock_guard lock(cache.mutex);
    // Comes before the check on disk, so a picture already read is still returned after its file
    // is gone, until ClearCache.
    if (const auto found = cache.pictures.find(file); found != cache.pictures.end()) return found->second;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return nullptr;
    std::string error;
    // A failure is not cached: the next Load of the same path reads the file again, which lets a
    // corrected file work at once but logs the error each time until then.
    std::optional<ShapePicture> picture = ReadFile(file, &error);
    if (!picture) {
        PlatformLog::Write(LogType::Error,
                           "Unreadable picture \"" + std::string(resourcePath) + "\": " + error, kLogContext);
        return nullptr;
    }
    return cache.pictures.emplace(file, std::make_shared<const ShapePicture>(std::move(*picture)))
        .first->second;
}

// Drops only the cache's own references. Pictures that callers still hold stay alive through their
// shared pointers, and the next Load builds a new object.
void ShapePicture::ClearCache() {
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    cache.pictures.clear();
}

}  // namespace Velmora::Engine
