#pragma once

#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/JsonRecordTraits.h"

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Velmora::Engine {

// Turns a record (see JsonRecord) into a JSON object, its fields in declaration order. Reals are
// written in their shortest exact form (a float 0.1 reads "0.1", not "0.10000000149011612"), and
// always as reals ("1.0"). JSON has no NaN or infinity: such a value is reported and written 0.0.
class JsonRecordWriter {
public:
    template <JsonRecordType T>
    static Json Write(const T& record) {
        JsonRecordWriter writer;
        return writer.WriteRecord(record);
    }

    // The JSON real for a value, or nothing when it is not finite.
    static std::optional<Json> Real(float value);
    static std::optional<Json> Real(double value);

    template <class M>
    void operator()(std::string_view name, M& member, JsonFieldOption option = JsonFieldOption::None) {
        const M& value = member;
        if (option == JsonFieldOption::OmitWhenEmpty && IsEmpty(value)) return;
        const std::size_t pathSize = path_.size();
        AppendToPath(name);
        (*current_)[std::string(name)] = WriteValue(value);
        path_.resize(pathSize);
    }

private:
    JsonRecordWriter() = default;

    template <class T>
    Json WriteRecord(const T& record) {
        Json object = Json::object();
        Json* outer = current_;
        current_ = &object;
        // Visit is declared once for reading and writing; writing only reads the members.
        const_cast<T&>(record).Visit(*this);
        current_ = outer;
        return object;
    }

    template <class T>
    Json WriteValue(const T& value) {
        if constexpr (std::same_as<T, bool>) {
            return Json(value);
        } else if constexpr (std::is_enum_v<T>) {
            return Json(static_cast<std::underlying_type_t<T>>(value));
        } else if constexpr (JsonInteger<T>) {
            return Json(value);
        } else if constexpr (std::floating_point<T>) {
            if (auto real = Real(value)) return *real;
            ReportNonFinite();
            return Json(0.0);
        } else if constexpr (std::same_as<T, std::string>) {
            return Json(value);
        } else if constexpr (IsStdOptional<T>::value) {
            if (!value.has_value()) return Json(nullptr);
            return WriteValue(*value);
        } else if constexpr (IsStdSharedPtr<T>::value) {
            if (value == nullptr) return Json(nullptr);
            return WriteValue(static_cast<const typename T::element_type&>(*value));
        } else if constexpr (IsStdVector<T>::value) {
            Json array = Json::array();
            const std::size_t pathSize = path_.size();
            std::size_t index = 0;
            for (const auto& element : value) {
                path_ += "[" + std::to_string(index++) + "]";
                using Element = typename T::value_type;
                array.push_back(WriteValue(static_cast<const Element&>(element)));
                path_.resize(pathSize);
            }
            return array;
        } else if constexpr (JsonCustomValue<T>) {
            return value.ToJsonValue();
        } else if constexpr (JsonRecordType<T>) {
            return WriteRecord(value);
        } else {
            static_assert(sizeof(T) == 0, "this field type has no JSON form");
        }
    }

    template <class T>
    static bool IsEmpty(const T& value) {
        if constexpr (IsStdOptional<T>::value) {
            return !value.has_value();
        } else if constexpr (IsStdVector<T>::value || std::same_as<T, std::string>) {
            return value.empty();
        } else {
            return false;
        }
    }

    void AppendToPath(std::string_view name);
    void ReportNonFinite() const;

    Json* current_ = nullptr;
    std::string path_;
};

}  // namespace Velmora::Engine
