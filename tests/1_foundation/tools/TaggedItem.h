/*
 * Gives filter tests an item whose id and tags are set once, at construction, with each tag parsed
 * from its text.
 */
#pragma once

#include "1_foundation/tools/ITaggable.h"
#include "1_foundation/tools/Tag.h"

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Tools::TestSupport {

// A definition stand-in for filter tests: an id and some tags.
class TaggedItem : public ITaggable {
public:
    TaggedItem(std::string _id, std::initializer_list<std::string_view> _tags) : id(std::move(_id)) {
        for (std::string_view tag : _tags) tags.emplace_back(tag);
    }
    const std::string& Id() const override { return id; }
    // The span views the item's own vector, so it must not outlive the item.
    std::span<const Tag> TagsArray() const override { return tags; }

private:
    std::string id;
    std::vector<Tag> tags;
};

}  // namespace Velmora::Tools::TestSupport
