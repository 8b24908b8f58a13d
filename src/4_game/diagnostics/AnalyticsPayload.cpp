/*
 * Keeps a payload as a list of pairs and searches it from the front by key. `Set` either finds the
 * key and swaps its value or appends a pair, so keys stay unique and in order, and
 * `ToReadableString` writes them out through `ValueText`.
 */
#include "4_game/diagnostics/AnalyticsPayload.h"

namespace Velmora::Platform {

void AnalyticsPayload::Set(std::string_view _key, AnalyticsValue _value) {
    for (auto& [key, value] : entries) {
        if (key == _key) {
            value = std::move(_value);
            return;
        }
    }
    entries.emplace_back(std::string(_key), std::move(_value));
}

// The pointer leads into the list, so a later `Set` that adds a key, or a `Clear`, can leave it
// dangling.
const AnalyticsValue* AnalyticsPayload::Find(std::string_view _key) const {
    for (const auto& [key, value] : entries) {
        if (key == _key) return &value;
    }
    return nullptr;
}

std::string AnalyticsPayload::ValueText(const AnalyticsValue& _value) {
    struct Writer {
        std::string operator()(std::int64_t _number) const { return std::to_string(_number); }
        std::string operator()(bool _flag) const { return _flag ? "True" : "False"; }
        std::string operator()(const std::string& _text) const { return _text; }
        std::string operator()(const AnalyticsEnumValue& _enum) const { return _enum.name; }
    };
    return std::visit(Writer{}, _value);
}

std::string AnalyticsPayload::ToReadableString() const {
    if (entries.empty()) return "[]";
    std::string text = "[\r\n";
    // The last entry has no separator: a=1 and b=true end as "[a, 1],\r\n[b, True]]".
    for (std::size_t i = 0; i < entries.size(); ++i) {
        text += "[" + entries[i].first + ", " + ValueText(entries[i].second) + "]";
        if (i + 1 < entries.size()) text += ",\r\n";
    }
    return text + "]";
}

}  // namespace Velmora::Platform
