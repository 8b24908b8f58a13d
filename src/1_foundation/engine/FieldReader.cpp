/*
 * Reads typed values out of a JSON object, leaving the caller's default alone when a field is
 * missing or of the wrong kind. Each Read goes through Find, which notes the name as read, then
 * checks the type and writes the value only on success; failures are collected in `problems_` and
 * not thrown. Finish must come after the reads, as it reports the fields whose names were not
 * noted by then.
 */
#include "1_foundation/engine/FieldReader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Velmora::Engine {

namespace {

// A JSON number that fits a float and is finite.
bool ToFloat(const Json& json, float& out) {
    if (!json.is_number()) return false;
    const double d = json.get<double>();
    // Checked as a double before the cast: 1e39 is finite there but beyond a float's limit of
    // about 3.4e38.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(d);
    return true;
}

template <std::size_t N>
bool ToFloats(const Json& json, float (&out)[N]) {
    // On a bad element the earlier ones are already written, so callers pass a local array and
    // copy it out only on success.
    if (!json.is_array() || json.size() != N) return false;
    for (std::size_t i = 0; i < N; ++i) {
        if (!ToFloat(json[i], out[i])) return false;
    }
    return true;
}

}  // namespace

FieldReader::FieldReader(const Json& fields) {
    if (fields.is_object()) {
        // Only the address is kept, so the JSON must outlive this reader. Null counts as having no
        // fields and is not reported.
        fields_ = &fields;
    } else if (!fields.is_null()) {
        problems_.emplace_back("\"fields\" should be a JSON object; ignored");
    }
}

bool FieldReader::Has(std::string_view name) const {
    // Does not note the name as read, so a field that is only asked about here is still reported
    // by Finish.
    return fields_ != nullptr && fields_->contains(name);
}

const Json* FieldReader::Find(std::string_view name) {
    if (fields_ == nullptr) return nullptr;
    auto it = fields_->find(name);
    if (it == fields_->end()) return nullptr;
    // Noted even if the type check then fails, so a field is not reported as both mistyped and
    // unknown.
    if (std::find(read_.begin(), read_.end(), name) == read_.end()) read_.emplace_back(name);
    return &*it;
}

void FieldReader::WrongType(std::string_view name, std::string_view expected) {
    problems_.push_back("field \"" + std::string(name) + "\" should be " + std::string(expected) +
                        "; kept the default");
}

bool FieldReader::Read(std::string_view name, bool& value) {
    const Json* json = Find(name);
    if (json == nullptr) return false;
    if (!json->is_boolean()) {
        WrongType(name, "true or false");
        return false;
    }
    value = json->get<bool>();
    return true;
}

bool FieldReader::Read(std::string_view name, int& value) {
    const Json* json = Find(name);
    if (json == nullptr) return false;
    // A number written as 5.0 is held as floating point and is turned away here.
    if (!json->is_number_integer()) {
        WrongType(name, "a whole number");
        return false;
    }
    // Both integer kinds: a large unsigned value must not wrap into a negative one.
    if (json->is_number_unsigned()) {
        const auto u = json->get<std::uint64_t>();
        // For example, 3000000000 is above the int maximum of 2147483647, so it is reported and
        // the default stays.
        if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
            WrongType(name, "a whole number in range");
            return false;
        }
        value = static_cast<int>(u);
        return true;
    }
    const auto i = json->get<std::int64_t>();
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) {
        WrongType(name, "a whole number in range");
        return false;
    }
    value = static_cast<int>(i);
    return true;
}

bool FieldReader::Read(std::string_view name, float& value) {
    const Json* json = Find(name);
    if (json == nullptr) return false;
    float f = 0.0f;
    if (!ToFloat(*json, f)) {
        WrongType(name, "a finite number");
        return false;
    }
    value = f;
    return true;
}

bool FieldReader::Read(std::string_view name, std::string& value) {
    const Json* json = Find(name);
    if (json == nullptr) return false;
    if (!json->is_string()) {
        WrongType(name, "a string");
        return false;
    }
    value = json->get<std::string>();
    return true;
}

bool FieldReader::Read(std::string_view name, Vector2& value) {
    const Json* json = Find(name);
    if (json == nullptr) return false;
    float v[2];
    if (!ToFloats(*json, v)) {
        WrongType(name, "an array of 2 numbers");
        return false;
    }
    value = {v[0], v[1]};
    return true;
}

bool FieldReader::Read(std::string_view name, Vector3& value) {
    const Json* json = Find(name);
    if (json == nullptr) return false;
    float v[3];
    if (!ToFloats(*json, v)) {
        WrongType(name, "an array of 3 numbers");
        return false;
    }
    value = {v[0], v[1], v[2]};
    return true;
}

// The caller checks the type itself and can pass any complaint to Report; null means the field is
// missing.
const Json* FieldReader::Raw(std::string_view name) {
    return Find(name);
}

void FieldReader::Report(std::string message) {
    problems_.push_back(std::move(message));
}

void FieldReader::Finish() {
    if (fields_ == nullptr) return;
    for (const auto& [key, value] : fields_->items()) {
        // With fields "speed" and "sped", reading only "speed" leaves "sped" to be reported, which
        // brings misspelt names to light.
        if (std::find(read_.begin(), read_.end(), key) == read_.end()) {
            problems_.push_back("unknown field \"" + key + "\"; ignored");
        }
    }
}

}  // namespace Velmora::Engine
