#pragma once

#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/JsonEnumValues.h"
#include "1_foundation/engine/JsonRecordTraits.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Velmora::Engine {

// Fills a record (see JsonRecord) from a JSON object and collects what did not fit. A missing
// field keeps the record's value; a field of the wrong kind is reported and keeps it too. A real
// given for an integer is cut toward zero and reported (it loses its fraction); an integer given
// for a real is simply read, since content writes 2 for 2.0. A number that names no value of an
// enumeration is reported: a field keeps its value (the record's default), and an element of a
// list of enumeration values is left out, since a default there (the first value) would be a real
// choice such as an ability the unit never had. Unknown fields are reported and skipped.
class JsonRecordReader {
public:
    template <JsonRecordType T>
    void ReadRecord(const Json& json, T& record, const std::string& path) {
        if (!json.is_object()) {
            Report(path, "expected an object, got " + KindName(json));
            return;
        }
        FieldVisitor visitor{*this, json, path, {}};
        record.Visit(visitor);
        for (const auto& [key, value] : json.items()) {
            bool known = false;
            for (const auto& name : visitor.names) known = known || name == key;
            if (!known) Report(Join(path, key), "unknown field");
        }
    }

    const std::vector<std::string>& Errors() const { return errors_; }

private:
    enum class Outcome { Read, Reported, Failed };

    struct FieldVisitor {
        JsonRecordReader& reader;
        const Json& object;
        const std::string& path;
        std::vector<std::string> names;

        template <class M>
        void operator()(std::string_view name, M& member, JsonFieldOption = JsonFieldOption::None) {
            names.emplace_back(name);
            const auto found = object.find(name);
            if (found == object.end()) return;
            reader.ReadValue(*found, member, Join(path, name));
        }
    };

    template <class T>
    Outcome ReadValue(const Json& json, T& out, const std::string& path) {
        if constexpr (std::same_as<T, bool>) {
            if (!json.is_boolean()) return Fail(path, "expected a boolean, got " + KindName(json));
            out = json.get<bool>();
            return Outcome::Read;
        } else if constexpr (std::is_enum_v<T>) {
            std::underlying_type_t<T> number{};
            const Outcome outcome = ReadValue(json, number, path);
            if (outcome == Outcome::Failed) return outcome;
            if (!JsonEnumValues<T>::Contains(static_cast<long long>(number))) {
                return Fail(path, json.dump() + " names no value of the enumeration");
            }
            out = static_cast<T>(number);
            return outcome;
        } else if constexpr (JsonInteger<T>) {
            return ReadInteger(json, out, path);
        } else if constexpr (std::floating_point<T>) {
            return ReadReal(json, out, path);
        } else if constexpr (std::same_as<T, std::string>) {
            if (!json.is_string()) return Fail(path, "expected a string, got " + KindName(json));
            out = json.get<std::string>();
            return Outcome::Read;
        } else if constexpr (IsStdOptional<T>::value) {
            if (json.is_null()) {
                out.reset();
                return Outcome::Read;
            }
            typename T::value_type value = out.has_value() ? *out : typename T::value_type{};
            const Outcome outcome = ReadValue(json, value, path);
            if (outcome != Outcome::Failed) out = std::move(value);
            return outcome;
        } else if constexpr (IsStdSharedPtr<T>::value) {
            // A shared record reads as a new object; null reads as none.
            if (json.is_null()) {
                out.reset();
                return Outcome::Read;
            }
            auto value = std::make_shared<typename T::element_type>();
            const Outcome outcome = ReadValue(json, *value, path);
            if (outcome != Outcome::Failed) out = std::move(value);
            return outcome;
        } else if constexpr (IsStdVector<T>::value) {
            if (!json.is_array()) return Fail(path, "expected an array, got " + KindName(json));
            T values;
            values.reserve(json.size());
            Outcome outcome = Outcome::Read;
            std::size_t index = 0;
            for (const auto& element : json) {
                // A bad element reads as a default one, so later elements keep their indices; a bad
                // enumeration value is left out.
                typename T::value_type value{};
                const Outcome read = ReadValue(element, value, path + "[" + std::to_string(index++) + "]");
                if (read != Outcome::Read) outcome = Outcome::Reported;
                if (std::is_enum_v<typename T::value_type> && read == Outcome::Failed) continue;
                values.push_back(std::move(value));
            }
            out = std::move(values);
            return outcome;
        } else if constexpr (JsonCustomValue<T>) {
            std::string error;
            T value{};
            if (!T::FromJsonValue(json, value, error)) return Fail(path, error);
            out = std::move(value);
            return Outcome::Read;
        } else if constexpr (JsonRecordType<T>) {
            if (!json.is_object()) return Fail(path, "expected an object, got " + KindName(json));
            const std::size_t before = errors_.size();
            ReadRecord(json, out, path);
            return errors_.size() == before ? Outcome::Read : Outcome::Reported;
        } else {
            static_assert(sizeof(T) == 0, "this field type has no JSON form");
        }
    }

    template <class T>
    Outcome ReadInteger(const Json& json, T& out, const std::string& path) {
        using Limits = std::numeric_limits<T>;
        if (json.is_number_integer()) {
            bool fits = true;
            if (json.is_number_unsigned()) {
                fits = json.get<std::uint64_t>() <= static_cast<std::uint64_t>(Limits::max());
            } else {
                const auto value = json.get<std::int64_t>();
                if constexpr (std::is_signed_v<T>) {
                    fits = value >= static_cast<std::int64_t>(Limits::min()) &&
                           value <= static_cast<std::int64_t>(Limits::max());
                } else {
                    fits = value >= 0 &&
                           static_cast<std::uint64_t>(value) <= static_cast<std::uint64_t>(Limits::max());
                }
            }
            out = json.get<T>();
            if (fits) return Outcome::Read;
            Report(path, json.dump() + " is out of range; read as " + std::to_string(out));
            return Outcome::Reported;
        }
        if (json.is_number_float()) {
            const double value = json.get<double>();
            // Only a real within range converts; anything else would be undefined.
            if (value > static_cast<double>(Limits::min()) - 1.0 &&
                value < static_cast<double>(Limits::max()) + 1.0) {
                out = static_cast<T>(value);
                Report(path, "expected an integer, got the real " + json.dump() + "; read as " +
                                 std::to_string(out));
                return Outcome::Reported;
            }
            return Fail(path, "expected an integer, got the real " + json.dump() + ", out of range");
        }
        return Fail(path, "expected an integer, got " + KindName(json));
    }

    template <class T>
    Outcome ReadReal(const Json& json, T& out, const std::string& path) {
        if (!json.is_number()) return Fail(path, "expected a real, got " + KindName(json));
        const double value = json.get<double>();
        if (std::is_same_v<T, float> &&
            (value > std::numeric_limits<float>::max() || value < -std::numeric_limits<float>::max())) {
            return Fail(path, json.dump() + " is out of range");
        }
        out = static_cast<T>(value);
        return Outcome::Read;
    }

    Outcome Fail(const std::string& path, const std::string& message) {
        Report(path, message);
        return Outcome::Failed;
    }

    void Report(const std::string& path, const std::string& message);
    static std::string Join(const std::string& path, std::string_view name);
    static std::string KindName(const Json& json);

    std::vector<std::string> errors_;
};

}  // namespace Velmora::Engine
