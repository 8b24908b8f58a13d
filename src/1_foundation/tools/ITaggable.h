#pragma once

#include "1_foundation/tools/Tag.h"

#include <span>
#include <string>

namespace Velmora::Tools {

// What a tag filter evaluates: an item with an id and tags. Every definition is one.
class ITaggable {
public:
    virtual ~ITaggable() = default;
    virtual const std::string& Id() const = 0;
    virtual std::span<const Tag> TagsArray() const = 0;
};

}  // namespace Velmora::Tools
