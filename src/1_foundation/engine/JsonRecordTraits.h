#pragma once

#include "1_foundation/engine/Json.h"

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Velmora::Engine {

// How a field is written. OmitWhenEmpty leaves out an empty optional, vector or string instead of
// writing null or an empty value; readers accept both forms.
enum class JsonFieldOption { None, OmitWhenEmpty };

// Stands in for a visitor when checking that a type declares its fields.
struct JsonFieldProbe {
    template <class M>
    void operator()(std::string_view, M&, JsonFieldOption = JsonFieldOption::None) {}
};

// A record: `template <class V> void Visit(V& v)` calls v(name, member[, option]) per field.
template <class T>
concept JsonRecordType = requires(T& record, JsonFieldProbe& probe) {
    record.Visit(probe);
};

// A value with its own JSON form, such as an asset reference written as a plain string.
// FromJsonValue returns false and sets `error` when the JSON does not fit.
template <class T>
concept JsonCustomValue = requires(const T& value, const Json& json, T& out, std::string& error) {
    { value.ToJsonValue() } -> std::convertible_to<Json>;
    { T::FromJsonValue(json, out, error) } -> std::same_as<bool>;
};

template <class T>
struct IsStdOptional : std::false_type {};
template <class T>
struct IsStdOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsStdSharedPtr : std::false_type {};
template <class T>
struct IsStdSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <class T>
struct IsStdVector : std::false_type {};
template <class T, class A>
struct IsStdVector<std::vector<T, A>> : std::true_type {};

// Integers other than bool and char types, which are not numbers in a record.
template <class T>
concept JsonInteger =
    std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, char8_t> &&
    !std::same_as<T, char16_t> && !std::same_as<T, char32_t> && !std::same_as<T, wchar_t>;

}  // namespace Velmora::Engine
