#pragma once

#include "1_foundation/tools/TagFilter.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Velmora::Tools {

enum class TagFilterLeafType { Tag = 0, FilterId = 1, DefinitionId = 2 };

// A leaf of a filter tree: tests one tag ("faction=phalanx"), one definition id ("#someId") or
// applies a named filter ("@someFilterId"); "!" inverts tag and id tests.
class TagFilterLeaf : public TagFilter {
public:
    // Finds the tree of the named filter with that id, or null when there is none.
    using NamedFilterLookupCb = std::function<TagFilter*(std::string_view _filterId)>;

    TagFilterLeaf(Tag _tag, bool _isExcluded, TagFilterLeafType _type);
    // "!" excludes; then a leading "#" or "@" sets the type; the rest is the tag text.
    static std::unique_ptr<TagFilterLeaf> FromString(std::string_view _text);

    bool IsExcluded() const { return isExcluded; }
    const Tag& GetTag() const { return tag; }
    TagFilterLeafType Type() const { return tagFilterLeafType; }
    // The named filter's tree used in the latest evaluation, or null.
    TagFilter* FilterLinked() const { return filterLinked; }

    std::string ToString() const override;
    void FilterSelf(const TaggableItems& _items) override;
    void PropagateExclusion(const TagFilter* _filterForExclusion, bool _mergeToResult,
                            const TaggableItems& _items) override;
    void Clean() override;

    bool IsMatching(const ITaggable* _itemWithTags) const;
    bool IsMatchingTag(const ITaggable& _itemWithTags) const;
    bool IsMatchingDefId(const ITaggable& _itemWithTags) const;

    // How "@" leaves find named filters; the definition databases install it.
    static void SetNamedFilterLookup(NamedFilterLookupCb _lookup);
    static void Reset();

private:
    static NamedFilterLookupCb& NamedFilterLookup();
    void FillZeros(std::size_t _count);

    Tag tag;
    bool isExcluded = false;
    TagFilterLeafType tagFilterLeafType = TagFilterLeafType::Tag;
    TagFilter* filterLinked = nullptr;
};

}  // namespace Velmora::Tools
