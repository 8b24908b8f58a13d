/*
 * Evaluates the ends of a filter tree. A tag or definition id leaf tests each item, gives accepted
 * ones their weight factor and normalizes the list. An "@" leaf looks up a named tree, evaluates
 * it and copies its weights, then passes later exclusions and Clean on to it. The lookup is shared
 * by all leaves and must be installed before an "@" leaf is evaluated, otherwise that leaf reports
 * and rejects everything.
 */
#include "1_foundation/tools/TagFilterLeaf.h"

#include "1_foundation/engine/PlatformLog.h"

#include <string>
#include <utility>

namespace Velmora::Tools {

TagFilterLeaf::TagFilterLeaf(Tag _tag, bool _isExcluded, TagFilterLeafType _type)
    : tag(std::move(_tag)), isExcluded(_isExcluded), tagFilterLeafType(_type) {}

// The order of the prefixes matters: "!#abc" is an excluded definition id "abc", while in "#!abc"
// the "!" stays part of the id.
std::unique_ptr<TagFilterLeaf> TagFilterLeaf::FromString(std::string_view _text) {
    bool excluded = false;
    TagFilterLeafType type = TagFilterLeafType::Tag;
    if (!_text.empty() && _text.front() == '!') {
        excluded = true;
        _text.remove_prefix(1);
    }
    if (!_text.empty() && _text.front() == '#') {
        type = TagFilterLeafType::DefinitionId;
        _text.remove_prefix(1);
    } else if (!_text.empty() && _text.front() == '@') {
        type = TagFilterLeafType::FilterId;
        _text.remove_prefix(1);
    }
    return std::make_unique<TagFilterLeaf>(Tag(_text), excluded, type);
}

std::string TagFilterLeaf::ToString() const {
    std::string text = isExcluded ? "!" : "";
    if (tagFilterLeafType == TagFilterLeafType::DefinitionId) text += "#";
    if (tagFilterLeafType == TagFilterLeafType::FilterId) text += "@";
    return text + tag.Value();
}

bool TagFilterLeaf::IsMatchingTag(const ITaggable& _itemWithTags) const {
    for (const Tag& itemTag : _itemWithTags.TagsArray()) {
        if (tag.Matches(itemTag)) return true;
    }
    return false;
}

bool TagFilterLeaf::IsMatchingDefId(const ITaggable& _itemWithTags) const {
    // The id split like a tag text and compared exactly, without building a tag per item.
    const std::string_view id = _itemWithTags.Id();
    // Unlike tag tests, this one is case-sensitive: "#Abc" does not accept the id "abc".
    const std::size_t equals = id.find('=');
    if (equals == std::string_view::npos) return id == tag.Id() && tag.SpecifiedValue().empty();
    return id.substr(0, equals) == tag.Id() && id.substr(equals + 1) == tag.SpecifiedValue();
}

// Hides the base class's IsMatching when called on a leaf type. This one runs no evaluation and
// ignores the weight factor, so an item with "weight=0" can match here. A null item is refused
// before "!" is applied, so an excluding leaf refuses it too.
bool TagFilterLeaf::IsMatching(const ITaggable* _itemWithTags) const {
    if (_itemWithTags == nullptr) return false;
    switch (tagFilterLeafType) {
        case TagFilterLeafType::Tag:
            // Comparing with isExcluded inverts the test for "!" leaves: a hit gives true != true,
            // which is false.
            return IsMatchingTag(*_itemWithTags) != isExcluded;
        case TagFilterLeafType::DefinitionId:
            return IsMatchingDefId(*_itemWithTags) != isExcluded;
        case TagFilterLeafType::FilterId:
            break;
    }
    Engine::PlatformLog::Assert("Should not call IsMatching method for this TagFilterLeafType \"FilterId\"");
    return isExcluded;
}

void TagFilterLeaf::FillZeros(std::size_t _count) {
    std::vector<float>& list = EnsureList();
    list.assign(_count, 0.0f);
}

void TagFilterLeaf::FilterSelf(const TaggableItems& _items) {
    std::vector<float>& list = EnsureList();
    if (tagFilterLeafType != TagFilterLeafType::FilterId) {
        list.resize(_items.Count());
        for (std::size_t i = 0; i < _items.Count(); ++i) {
            const ITaggable* item = _items.At(i);
            // Accepted items of weight 1 and 3 with a rejected one between them give {1, 0, 3},
            // then {0.25, 0, 0.75}.
            list[i] = IsMatching(item) ? GetItemWeightFactor(item) : 0.0f;
        }
        Normalize(list);
        return;
    }

    // Cleared first, so that the early returns below leave no link from an earlier evaluation for
    // PropagateExclusion and Clean to follow.
    filterLinked = nullptr;
    // The lookup is tested first because calling an empty std::function throws. No lookup and an
    // unknown id both end as null.
    TagFilter* named = NamedFilterLookup() ? NamedFilterLookup()(tag.Value()) : nullptr;
    if (named == nullptr) {
        // Without its named filter the leaf accepts nothing.
        Engine::PlatformLog::Assert("No tag filter definition found for filter id \"" + tag.Value() + "\"");
        FillZeros(_items.Count());
        return;
    }
    // Evaluating a filter that is already under way would recurse without end.
    if (named->IsEvaluating()) {
        Engine::PlatformLog::Assert("Tag filter \"" + tag.Value() + "\" refers to itself");
        FillZeros(_items.Count());
        return;
    }
    named->evaluating = true;
    named->FilterSelf(_items);
    named->evaluating = false;
    // A raw pointer that stays set after Clean, so the named tree must stay alive while this leaf
    // may still be cleaned or evaluated.
    filterLinked = named;
    // Copied rather than shared, since this leaf's list may be the one the caller lent to Filter.
    list = *named->ItemsWeight();
}

void TagFilterLeaf::PropagateExclusion(const TagFilter* _filterForExclusion, bool _mergeToResult,
                                       const TaggableItems& _items) {
    // The named tree applies the exclusion at its own leaves, and the copy held here is then
    // refreshed.
    if (filterLinked != nullptr) {
        filterLinked->PropagateExclusion(_filterForExclusion, _mergeToResult, _items);
        EnsureList() = *filterLinked->ItemsWeight();
        return;
    }
    // The excluding filter must already have been evaluated, as its list is read without a null
    // check. Only its zeros count: {0.25, 0.25, 0.5} with the third item excluded becomes {0.5,
    // 0.5, 0}.
    const std::vector<float>* exclusion = _filterForExclusion->ItemsWeight();
    std::vector<float>& list = EnsureList();
    for (std::size_t i = 0; i < list.size() && i < exclusion->size(); ++i) {
        if ((*exclusion)[i] == 0.0f) list[i] = 0.0f;
    }
    Normalize(list);
}

// The named tree is not a child of any node here, so its lists are given back through the link. A
// leaf that found a reference back to a running filter has no link, so that path is not followed.
void TagFilterLeaf::Clean() {
    TagFilter::Clean();
    if (filterLinked != nullptr) filterLinked->Clean();
}

TagFilterLeaf::NamedFilterLookupCb& TagFilterLeaf::NamedFilterLookup() {
    static NamedFilterLookupCb lookup;
    return lookup;
}

void TagFilterLeaf::SetNamedFilterLookup(NamedFilterLookupCb _lookup) {
    NamedFilterLookup() = std::move(_lookup);
}

// After this, "@" leaves report a missing filter and give zeros until a lookup is set again.
void TagFilterLeaf::Reset() {
    NamedFilterLookup() = nullptr;
}

}  // namespace Velmora::Tools
