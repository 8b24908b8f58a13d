/*
 * Walks parsed JSON under one error that, once set, turns the later reads into no-ops. The typed
 * getters all fetch through Field, which refuses after a failure, so a caller can read a whole
 * record in a row and test Failed() at the end. A getter writes its output just when the field is
 * present and of the right kind, so defaults set beforehand survive.
 */
#include "1_foundation/engine/AnimatorJsonReader.h"

#include "1_foundation/engine/Files.h"
#include "1_foundation/engine/PlatformLog.h"

#include <algorithm>
#include <cmath>

namespace Velmora::Engine {

namespace {
constexpr std::string_view kLogContext = "Animation";
}  // namespace

// Static because it runs before a reader exists: the caller parses the file here, then walks the
// result with an instance. A null `error` drops the read message.
std::optional<Json> AnimatorJsonReader::ReadFile(const std::filesystem::path& file, std::string* error) {
    std::string readError;
    const auto text = Files::ReadAllText(file, &readError);
    if (!text) {
        if (error != nullptr) *error = "Cannot read " + file.string() + ": " + readError;
        return std::nullopt;
    }
    return ParseJson(*text, file.string(), error);
}

bool AnimatorJsonReader::Object(const Json& json, std::string_view where,
                                std::initializer_list<std::string_view> known) {
    if (Failed()) return false;
    if (!json.is_object()) {
        Fail(where, "expected an object");
        return false;
    }
    // An unknown field is no fault: the result stays true, so a misspelt optional field shows up
    // as a warning while its default stays in force.
    for (const auto& item : json.items()) {
        if (std::find(known.begin(), known.end(), item.key()) == known.end()) {
            PlatformLog::Write(
                LogType::Warning,
                fileName_ + ": " + std::string(where) + ": unknown field \"" + item.key() + "\"",
                kLogContext);
        }
    }
    return true;
}

// The pointer returned leads into `object`, so it is good only while that JSON lives unchanged.
// Null means absent or failed; Failed() tells the two apart.
const Json* AnimatorJsonReader::Field(const Json& object, std::string_view name, std::string_view where,
                                      bool required) {
    if (Failed()) return nullptr;
    const auto it = object.find(name);
    if (it == object.end()) {
        if (required) Fail(where, "missing field \"" + std::string(name) + "\"");
        return nullptr;
    }
    // A field written as null counts as present, so the getters reject it as the wrong kind
    // instead of keeping the default.
    return &*it;
}

const Json* AnimatorJsonReader::Array(const Json& object, std::string_view name, std::string_view where,
                                      bool required) {
    const Json* field = Field(object, name, where, required);
    if (field == nullptr) return nullptr;
    if (!field->is_array()) {
        Fail(where, "field \"" + std::string(name) + "\" must be an array");
        return nullptr;
    }
    return field;
}

// False covers both a missing optional field and a fault, so callers that care must ask Failed()
// as well.
bool AnimatorJsonReader::Number(const Json& object, std::string_view name, std::string_view where,
                                float& value, bool required) {
    const Json* field = Field(object, name, where, required);
    if (field == nullptr) return false;
    // The kind is tested first because get<double>() on a non-number would throw.
    if (!field->is_number() || !std::isfinite(field->get<double>())) {
        Fail(where, "field \"" + std::string(name) + "\" must be a finite number");
        return false;
    }
    value = field->get<float>();
    return true;
}

bool AnimatorJsonReader::Number(const Json& object, std::string_view name, std::string_view where,
                                double& value, bool required) {
    const Json* field = Field(object, name, where, required);
    if (field == nullptr) return false;
    if (!field->is_number() || !std::isfinite(field->get<double>())) {
        Fail(where, "field \"" + std::string(name) + "\" must be a finite number");
        return false;
    }
    value = field->get<double>();
    return true;
}

bool AnimatorJsonReader::Integer(const Json& object, std::string_view name, std::string_view where,
                                 int& value, bool required) {
    const Json* field = Field(object, name, where, required);
    if (field == nullptr) return false;
    // Goes by how the number is written: 3 passes, while 3.0 is a floating-point value and fails.
    if (!field->is_number_integer()) {
        Fail(where, "field \"" + std::string(name) + "\" must be an integer");
        return false;
    }
    value = field->get<int>();
    return true;
}

bool AnimatorJsonReader::Boolean(const Json& object, std::string_view name, std::string_view where,
                                 bool& value, bool required) {
    const Json* field = Field(object, name, where, required);
    if (field == nullptr) return false;
    if (!field->is_boolean()) {
        Fail(where, "field \"" + std::string(name) + "\" must be true or false");
        return false;
    }
    value = field->get<bool>();
    return true;
}

bool AnimatorJsonReader::Text(const Json& object, std::string_view name, std::string_view where,
                              std::string& value, bool required) {
    const Json* field = Field(object, name, where, required);
    if (field == nullptr) return false;
    if (!field->is_string()) {
        Fail(where, "field \"" + std::string(name) + "\" must be a string");
        return false;
    }
    value = field->get<std::string>();
    return true;
}

void AnimatorJsonReader::Fail(std::string_view where, std::string_view message) {
    // Keeps the first fault, which later ones may merely follow from. With file "Turret.json",
    // `where` "Base" and message "expected an object", the error reads "Turret.json: Base:
    // expected an object". The separators keep it non-empty, which Failed() relies on.
    if (Failed()) return;
    error_ = fileName_ + ": " + std::string(where) + ": " + std::string(message);
}

}  // namespace Velmora::Engine
