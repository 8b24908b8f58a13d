/*
 * Converts JSON from a scene layout into an overridable property in two layers. The lower one
 * dispatches on the value type at compile time and converts single values; the upper one tells a
 * plain value from the stored form and routes each stored key. Everything lands in a scratch
 * property first, and errors are gathered rather than ending the read, so one pass reports them
 * together. Only an error-free scratch replaces the caller's property, whose Value() later picks
 * the variant for the running device.
 */
#pragma once

#include "1_foundation/tools/OverridableProperty.h"
#include "1_foundation/tools/PlatformGroup.h"
#include "1_foundation/tools/PlatformWithSubCategory.h"

#include "1_foundation/engine/Bounds.h"
#include "1_foundation/engine/BoundsInt.h"
#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/JsonRecord.h"
#include "1_foundation/engine/Quaternion.h"
#include "1_foundation/engine/Rect.h"
#include "1_foundation/engine/RectInt.h"
#include "1_foundation/engine/Vector2.h"
#include "1_foundation/engine/Vector2Int.h"
#include "1_foundation/engine/Vector3.h"
#include "1_foundation/engine/Vector3Int.h"
#include "1_foundation/engine/Vector4.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Velmora::Tools {

// How a scene layout writes one value of an overridable property: the plain JSON kinds, enumerations
// as their numbers, vectors, colours, rectangles and rotations as arrays of numbers ([x, y], [r, g, b,
// a] with a optional, [x, y, width, height], [x, y, z, w]), boxes as {"center", "extents"} or
// {"position", "size"}, and records by their fields. Read returns false with the reason.
struct OverridableLayoutValue {
    // The branch is chosen from T at compile time, so each instantiation holds one check and one
    // conversion. On failure `out` keeps its previous content, because every branch tests the JSON
    // or fills a local before assigning; keep to that when adding a type.
    template <typename T>
    static bool Read(const Engine::Json& json, T& out, std::string& error) {
        // bool must come before the integral branch: std::is_integral_v is true for it as well,
        // and in the other order a switch would ask for a whole number.
        if constexpr (std::is_same_v<T, bool>) {
            if (!json.is_boolean()) return Fail(error, "true or false");
            out = json.get<bool>();
        } else if constexpr (std::is_enum_v<T>) {
            if (!json.is_number_integer()) return Fail(error, "the number of a value");
            out = static_cast<T>(json.get<std::int64_t>());
        } else if constexpr (std::is_integral_v<T>) {
            if (!json.is_number_integer()) return Fail(error, "a whole number");
            out = static_cast<T>(json.get<std::int64_t>());
        } else if constexpr (std::is_floating_point_v<T>) {
            if (!json.is_number()) return Fail(error, "a number");
            out = static_cast<T>(json.get<double>());
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!json.is_string()) return Fail(error, "a text");
            out = json.get<std::string>();
        } else if constexpr (std::is_same_v<T, Engine::Vector2>) {
            std::array<float, 2> v{};
            if (!Numbers(json, v.data(), 2, 2)) return Fail(error, "[x, y]");
            out = {v[0], v[1]};
        } else if constexpr (std::is_same_v<T, Engine::Vector3>) {
            std::array<float, 3> v{};
            if (!Numbers(json, v.data(), 3, 3)) return Fail(error, "[x, y, z]");
            out = {v[0], v[1], v[2]};
        } else if constexpr (std::is_same_v<T, Engine::Vector4>) {
            std::array<float, 4> v{};
            if (!Numbers(json, v.data(), 4, 4)) return Fail(error, "[x, y, z, w]");
            out = {v[0], v[1], v[2], v[3]};
        } else if constexpr (std::is_same_v<T, Engine::Quaternion>) {
            std::array<float, 4> v{};
            if (!Numbers(json, v.data(), 4, 4)) return Fail(error, "[x, y, z, w]");
            out = {v[0], v[1], v[2], v[3]};
        } else if constexpr (std::is_same_v<T, Engine::Color>) {
            // Alpha starts at 1 because Numbers writes only the entries present: [1, 0, 0] leaves
            // v[3] alone and gives an opaque red.
            std::array<float, 4> v{0.0f, 0.0f, 0.0f, 1.0f};
            if (!Numbers(json, v.data(), 3, 4)) return Fail(error, "[r, g, b] or [r, g, b, a]");
            out = Engine::Color{v[0], v[1], v[2], v[3]};
        } else if constexpr (std::is_same_v<T, Engine::Rect>) {
            std::array<float, 4> v{};
            if (!Numbers(json, v.data(), 4, 4)) return Fail(error, "[x, y, width, height]");
            out = Engine::Rect{v[0], v[1], v[2], v[3]};
        } else if constexpr (std::is_same_v<T, Engine::Vector2Int>) {
            std::array<int, 2> v{};
            if (!Integers(json, v.data(), 2)) return Fail(error, "[x, y] in whole numbers");
            out = {v[0], v[1]};
        } else if constexpr (std::is_same_v<T, Engine::Vector3Int>) {
            std::array<int, 3> v{};
            if (!Integers(json, v.data(), 3)) return Fail(error, "[x, y, z] in whole numbers");
            out = {v[0], v[1], v[2]};
        } else if constexpr (std::is_same_v<T, Engine::RectInt>) {
            std::array<int, 4> v{};
            if (!Integers(json, v.data(), 4)) return Fail(error, "[x, y, width, height] in whole numbers");
            out = Engine::RectInt{v[0], v[1], v[2], v[3]};
        } else if constexpr (std::is_same_v<T, Engine::Bounds>) {
            Engine::Vector3 center;
            Engine::Vector3 extents;
            // The two nested reads write their own reason into `error`, but the Fail below
            // replaces it with the shape of the whole box. Both corners of the data go to locals,
            // so a good center with bad extents changes nothing in `out`.
            if (!json.is_object() || !json.contains("center") || !json.contains("extents") ||
                !Read(json["center"], center, error) || !Read(json["extents"], extents, error))
                return Fail(error, "{\"center\": [x, y, z], \"extents\": [x, y, z]}");
            out.center = center;
            out.extents = extents;
        } else if constexpr (std::is_same_v<T, Engine::BoundsInt>) {
            Engine::BoundsInt box;
            if (!json.is_object() || !json.contains("position") || !json.contains("size") ||
                !Read(json["position"], box.position, error) || !Read(json["size"], box.size, error))
                return Fail(error, "{\"position\": [x, y, z], \"size\": [x, y, z]}");
            out = box;
        } else if constexpr (Engine::JsonRecordType<T>) {
            std::vector<std::string> errors;
            // The record is read into a copy, so a failure halfway through its fields does not
            // leave `out` partly changed.
            T read = out;
            if (!json.is_object() || !Engine::JsonRecord::FromJson(json, read, &errors) || !errors.empty())
                return Fail(error, errors.empty() ? std::string("an object of fields") : errors.front());
            out = std::move(read);
        } else {
            // The condition depends on T, so it fires only when this branch is instantiated for an
            // unsupported type; a plain `false` could be rejected even when nobody uses the
            // branch.
            static_assert(sizeof(T) == 0,
                          "this kind of value is wired by its screen, not read from a layout");
        }
        return true;
    }

private:
    // Returns false every time, which lets a caller set the reason and leave in one statement.
    static bool Fail(std::string& error, std::string_view expected) {
        error = "expected " + std::string(expected);
        return false;
    }
    // Reads an array of `least` to `most` numbers. The size is checked before any write, so `out`
    // needs room for `most` entries; entries past the array's length keep what the caller put
    // there. On failure the earlier entries may already be written, which is why callers pass a
    // local array.
    static bool Numbers(const Engine::Json& json, float* out, std::size_t least, std::size_t most) {
        if (!json.is_array() || json.size() < least || json.size() > most) return false;
        for (std::size_t i = 0; i < json.size(); ++i) {
            if (!json[i].is_number()) return false;
            const double d = json[i].get<double>();
            // The limit sits just under the largest float, about 3.4e38, so the narrowing cast
            // below stays in range; 1e39 is a valid double but is refused here.
            if (!std::isfinite(d) || std::fabs(d) > 3.0e38) return false;
            out[i] = static_cast<float>(d);
        }
        return true;
    }
    static bool Integers(const Engine::Json& json, int* out, std::size_t count) {
        if (!json.is_array() || json.size() != count) return false;
        for (std::size_t i = 0; i < count; ++i) {
            if (!json[i].is_number_integer()) return false;
            const std::int64_t v = json[i].get<std::int64_t>();
            // The range is tested at 64 bits, before narrowing: 3000000000 is refused instead of
            // turning into a different int.
            if (v < INT32_MIN || v > INT32_MAX) return false;
            out[i] = static_cast<int>(v);
        }
        return true;
    }
};

// Reads an overridable property from a layout field. The field is either a plain value (every
// platform gets it: the default) or the property's stored form, an object with any of
// "defaultValue", "platformOverrides" (records {"platform", "considerSubCategory", "subCategory"}),
// "platformValueOverrides", "platformGroupOverrides" (group numbers), "platformGroupValueOverrides",
// "hasEditorOverride", "editorValueOverride", "runtimeValueHasBeenSet" and "runtimeValue". A list
// left out stays absent, an empty list is present and empty. A field that does not read is
// reported and leaves the property as it was. True when the field was there and read.
template <typename T>
bool ReadOverridableProperty(Engine::FieldReader& fields, std::string_view name,
                             OverridableProperty<T>& property) {
    // An absent field is not an error: nothing is reported and the property stays untouched.
    const Engine::Json* raw = fields.Raw(name);
    if (raw == nullptr) return false;
    std::vector<std::string> errors;
    // The scratch starts from a fresh property, not from the caller's, so stored fields left out
    // of the layout end up at their defaults instead of keeping earlier values.
    OverridableProperty<T> read;
    // Collects a failure under its place in the field. `where` is empty for a plain value, which
    // makes the message start with ":"; the reporting loop at the end relies on that.
    const auto value = [&errors](const Engine::Json& json, T& out, const std::string& where) {
        std::string error;
        if (!OverridableLayoutValue::Read(json, out, error)) errors.push_back(where + ": " + error);
    };
    const auto values = [&errors, &value](const Engine::Json& json, std::optional<std::vector<T>>& out,
                                          const std::string& where) {
        if (!json.is_array()) {
            errors.push_back(where + ": expected a list");
            return;
        }
        // Made present before the loop, so that [] yields an empty list and not an absent one.
        out.emplace();
        for (std::size_t i = 0; i < json.size(); ++i) {
            // Each element is read into a local T because a std::vector<bool> has no bool& to hand
            // out. A failed element is still appended, which is harmless as the recorded error
            // discards the whole scratch.
            T element{};
            value(json[i], element, where + "[" + std::to_string(i) + "]");
            out->push_back(std::move(element));
        }
    };
    // These are the nine names that OverridableProperty::Visit uses. A name missing here would
    // make any object containing it count as a plain value.
    static constexpr std::array<std::string_view, 9> storedFields{
        "defaultValue",           "platformOverrides",           "platformValueOverrides",
        "platformGroupOverrides", "platformGroupValueOverrides", "hasEditorOverride",
        "editorValueOverride",    "runtimeValueHasBeenSet",      "runtimeValue"};
    // The stored form needs at least one key and no unknown ones. {"center": …, "extents": …} is
    // therefore a plain box, and {"defaultValue": 2, "speed": 1} is also taken as plain, which for
    // a float ends in "expected a number".
    bool stored = raw->is_object() && !raw->empty();
    if (stored) {
        for (const auto& [key, ignored] : raw->items()) {
            bool known = false;
            for (const std::string_view field : storedFields) known = known || key == field;
            if (!known) stored = false;
        }
    }
    if (!stored) {
        // A plain value, unless the kind is itself an object and this one is not one of its fields.
        value(*raw, read.defaultValue, "");
    } else {
        // Key and value lists are read independently and their lengths are not compared here; a
        // key without a value is reported by ValueAt when the property resolves.
        for (const auto& [key, json] : raw->items()) {
            if (key == "defaultValue") {
                value(json, read.defaultValue, key);
            } else if (key == "platformValueOverrides") {
                values(json, read.platformValueOverrides, key);
            } else if (key == "platformGroupValueOverrides") {
                values(json, read.platformGroupValueOverrides, key);
            } else if (key == "editorValueOverride") {
                value(json, read.editorValueOverride, key);
            } else if (key == "hasEditorOverride") {
                if (json.is_boolean())
                    read.hasEditorOverride = json.template get<bool>();
                else
                    errors.push_back(key + ": expected true or false");
            } else if (key == "platformOverrides") {
                if (!json.is_array()) {
                    errors.push_back(key + ": expected a list");
                    // Moves on to the next stored key, so that its errors are gathered too.
                    continue;
                }
                read.platformOverrides.emplace();
                for (std::size_t i = 0; i < json.size(); ++i) {
                    PlatformWithSubCategory entry;
                    std::vector<std::string> entryErrors;
                    if (!json[i].is_object() || !Engine::JsonRecord::FromJson(json[i], entry, &entryErrors) ||
                        !entryErrors.empty()) {
                        errors.push_back(key + "[" + std::to_string(i) + "]: " +
                                         (entryErrors.empty() ? std::string("expected a platform record")
                                                              : entryErrors.front()));
                    }
                    read.platformOverrides->push_back(entry);
                }
            } else if (key == "platformGroupOverrides") {
                if (!json.is_array()) {
                    errors.push_back(key + ": expected a list");
                    continue;
                }
                read.platformGroupOverrides.emplace();
                for (std::size_t i = 0; i < json.size(); ++i) {
                    // Anything but an integer becomes -1, which the check below refuses along with
                    // unlisted numbers such as 3.
                    const std::int64_t group =
                        json[i].is_number_integer() ? json[i].template get<std::int64_t>() : -1;
                    if (group != 0 && group != 1 && group != 2 && group != 4 && group != 8)
                        errors.push_back(key + "[" + std::to_string(i) +
                                         "]: expected a group (0, 1, 2, 4 or 8)");
                    read.platformGroupOverrides->push_back(static_cast<PlatformGroup>(group < 0 ? 0 : group));
                }
            }
        }
        // The fixed state last: a stored fixed value is the answer and never resolves.
        if (const auto it = raw->find("runtimeValueHasBeenSet");
            it != raw->end() && it->is_boolean() && it->get<bool>()) {
            // With the flag true but no "runtimeValue", the property is fixed at T{}, not at its
            // default value. With the flag absent or false, "runtimeValue" is ignored without
            // being checked.
            T fixed{};
            if (const auto at = raw->find("runtimeValue"); at != raw->end())
                value(*at, fixed, "runtimeValue");
            // SetValue also marks the value as resolved, so Value() returns it without looking at
            // the variants read above.
            read.SetValue(std::move(fixed));
        }
    }
    if (!errors.empty()) {
        // For a field "speed", a bad plain value reads "speed: expected a number", while a bad
        // stored one gets a dot and its key: "speed.defaultValue: expected a number".
        for (const std::string& error : errors)
            fields.Report(std::string(name) + (error.starts_with(":") ? "" : ".") + error);
        return false;
    }
    // The move replaces the resolved state as well: a value the property had already settled on is
    // dropped, and the next Value() resolves again from the new variants unless the layout fixed
    // one.
    property = std::move(read);
    return true;
}

}  // namespace Velmora::Tools
