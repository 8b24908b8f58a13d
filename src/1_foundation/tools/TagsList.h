#pragma once

#include "1_foundation/engine/Json.h"
#include "1_foundation/tools/Tag.h"

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Tools {

// The tags a definition carries, in authored order.
class TagsList {
public:
    TagsList() = default;
    explicit TagsList(std::vector<Tag> _tags) : tags(std::move(_tags)) {}
    explicit TagsList(std::span<const std::string> _tags);
    TagsList(std::initializer_list<std::string_view> _tags);

    std::span<const Tag> Tags() const { return tags; }
    std::vector<Tag>& Tags() { return tags; }
    void Add(const Tag& _tag) { tags.push_back(_tag); }
    // The tag texts joined by `_link`, for turning a definition's own tags into a filter text.
    std::string Join(std::string_view _link = " && ") const;
    // " [a, b]", with the leading blank; " []" when empty.
    std::string ToString() const;

private:
    std::vector<Tag> tags;
};

void to_json(Engine::Json& _json, const TagsList& _list);
// Reads {"tags": [...]}; a missing array gives an empty list.
void from_json(const Engine::Json& _json, TagsList& _list);

}  // namespace Velmora::Tools
