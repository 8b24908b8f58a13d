#pragma once

namespace Velmora::Tools {

// Marks a collection of taggable items of type T (databases, scene-object lists); it has no members.
template <typename T>
class ITaggableEnumerable {
public:
    virtual ~ITaggableEnumerable() = default;
};

}  // namespace Velmora::Tools
