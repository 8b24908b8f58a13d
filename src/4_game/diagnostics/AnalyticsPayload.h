#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Velmora::Platform {

// An enumeration value in a payload, kept by its name (written out as the name).
struct AnalyticsEnumValue {
    std::string name;
    bool operator==(const AnalyticsEnumValue&) const = default;
};

// One payload value: a whole number, a truth value, a text or an enumeration value.
using AnalyticsValue = std::variant<std::int64_t, bool, std::string, AnalyticsEnumValue>;

// A flat telemetry payload: text keys to values, in the order they were first added. Keys are few
// (a few dozen at most), so lookups walk the list.
class AnalyticsPayload {
public:
    // Adds the key, or replaces its value in place when it is already there.
    void Set(std::string_view _key, AnalyticsValue _value);
    // The key's value, none when absent.
    const AnalyticsValue* Find(std::string_view _key) const;
    bool Contains(std::string_view _key) const { return Find(_key) != nullptr; }
    void Clear() { entries.clear(); }
    bool Empty() const { return entries.empty(); }
    std::size_t Size() const { return entries.size(); }
    const std::vector<std::pair<std::string, AnalyticsValue>>& Entries() const { return entries; }

    // A value as written out: decimal, "True"/"False", the name, or the text.
    static std::string ValueText(const AnalyticsValue& _value);
    // The multi-line readable form: "[", "\r\n", then "[key, value]" entries separated by ","
    // and "\r\n", then "]"; "[]" when empty.
    std::string ToReadableString() const;

private:
    std::vector<std::pair<std::string, AnalyticsValue>> entries;
};

}  // namespace Velmora::Platform
