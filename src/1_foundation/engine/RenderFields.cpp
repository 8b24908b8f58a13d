/*
 * Reads JSON arrays of numbers into colours and viewport rectangles. Both readers share one helper
 * that checks the shape, fills a four-slot buffer and reports a malformed field. The caller's
 * value is assigned only after the whole array has passed, so a false return leaves it untouched.
 */
#include "1_foundation/engine/RenderFields.h"

#include "1_foundation/engine/CameraProjection.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/Json.h"

#include <array>
#include <string>

namespace Velmora::Engine {

namespace {

// Up to four numbers from a JSON array of `min`..4 numbers.
bool ReadNumbers(FieldReader& fields, std::string_view name, std::size_t min, std::array<float, 4>& out,
                 std::size_t& count, std::string_view shape) {
    const Json* raw = fields.Raw(name);
    // A null result ends quietly; only a field that is there in the wrong shape is reported.
    if (raw == nullptr) return false;
    bool ok = raw->is_array() && raw->size() >= min && raw->size() <= 4;
    // A bad element stops the loop with `out` partly filled: [1, 2, "x"] leaves 1 and 2 in it.
    for (std::size_t i = 0; ok && i < raw->size(); ++i) {
        if (!(*raw)[i].is_number())
            ok = false;
        else
            out[i] = (*raw)[i].get<float>();
    }
    if (!ok) {
        fields.Report("field \"" + std::string(name) + "\" should be " + std::string(shape));
        return false;
    }
    count = raw->size();
    return true;
}

}  // namespace

bool RenderFields::ReadColor(FieldReader& fields, std::string_view name, Color& value) {
    std::array<float, 4> v{0.0f, 0.0f, 0.0f, 1.0f};
    std::size_t count = 0;
    if (!ReadNumbers(fields, name, 3, v, count, "a colour [r, g, b] or [r, g, b, a]")) return false;
    value = {v[0], v[1], v[2], count == 4 ? v[3] : 1.0f};
    return true;
}

bool RenderFields::ReadViewport(FieldReader& fields, std::string_view name, ViewportRect& value) {
    std::array<float, 4> v{};
    std::size_t count = 0;
    // A minimum of 4 with the helper's limit of 4 means exactly four numbers.
    if (!ReadNumbers(fields, name, 4, v, count, "a rectangle [x, y, width, height]")) return false;
    value = {v[0], v[1], v[2], v[3]};
    return true;
}

}  // namespace Velmora::Engine
