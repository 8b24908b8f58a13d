#pragma once

#include "1_foundation/engine/Json.h"

#include <functional>
#include <string>
#include <string_view>

namespace Velmora::Tools {

// One tag of a definition: an id alone ("special") or an id and a value joined by the first "="
// ("special=story"). Only the whole text is stored; the id and value are split from it.
class Tag {
public:
    Tag() = default;
    Tag(std::string_view _str);  // NOLINT: tags convert from their text
    Tag(const char* _str) : Tag(std::string_view(_str == nullptr ? "" : _str)) {}  // NOLINT
    Tag(const std::string& _str) : Tag(std::string_view(_str)) {}                  // NOLINT

    const std::string& Value() const { return value; }
    const std::string& Id() const { return id; }
    const std::string& SpecifiedValue() const { return specifiedValue; }
    bool HasSpecifiedValue() const { return !specifiedValue.empty(); }
    const std::string& ToString() const { return value; }

    // Exact comparison of id and value.
    friend bool operator==(const Tag& _a, const Tag& _b) {
        return _a.id == _b.id && _a.specifiedValue == _b.specifiedValue;
    }

    // This tag as a pattern: the ids are equal ignoring case and, when the pattern has a value,
    // so are the values. "faction" matches "Faction=phalanx"; "faction=phalanx" matches only that.
    bool Matches(const Tag& _otherTag) const;

    // Rebuilds the stored text from the id and value, before the tag is written.
    void OnBeforeSerialize();
    // Splits the stored text into id and value, after the tag is read.
    void OnAfterDeserialize();

    // Equality of two texts ignoring case, code point by code point (simple case mapping).
    static bool EqualsIgnoreCase(std::string_view _a, std::string_view _b);

private:
    std::string value;
    std::string id;
    std::string specifiedValue;
};

void to_json(Engine::Json& _json, const Tag& _tag);
// Reads {"value": "..."}; a missing value gives the empty tag.
void from_json(const Engine::Json& _json, Tag& _tag);

}  // namespace Velmora::Tools

// Tags hash by their id, so tags equal by id and value hash alike.
template <>
struct std::hash<Velmora::Tools::Tag> {
    std::size_t operator()(const Velmora::Tools::Tag& _tag) const noexcept {
        return std::hash<std::string>{}(_tag.Id());
    }
};
