#pragma once

#include "1_foundation/tools/ITaggable.h"
#include "1_foundation/tools/ItemPointer.h"
#include "1_foundation/tools/PoolList.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "1_foundation/tools/Tag.h"
#include "1_foundation/tools/TaggableItems.h"

#include <cstddef>
#include <memory>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Velmora::Tools {

class TagFilterOperator;

namespace Detail {
template <typename R>
using FilterItemOf = std::remove_const_t<
    std::remove_pointer_t<decltype(ItemPointer(std::declval<std::ranges::range_reference_t<const R>>()))>>;
}  // namespace Detail

// A node of a tag-filter tree (parsed from texts such as "faction=phalanx && !special"). Applied
// to a sequence of tagged items, a tree gives every item a weight: 0 when rejected, else a share
// of 1 shaped by the item's "weight" tag and the weights written in the filter. Picks by these
// weights must come out the same for the same seed, so the order of evaluation and the single
// precision arithmetic are fixed. During an evaluation each node holds one weight per item in a
// pooled list; between evaluations it holds none.
class TagFilter {
public:
    TagFilter() = default;
    TagFilter(const TagFilter&) = delete;
    TagFilter& operator=(const TagFilter&) = delete;
    virtual ~TagFilter() = default;

    // The filter's text form (parsing it gives an equivalent tree).
    virtual std::string ToString() const = 0;
    // Fills this node's weights for `_items`.
    virtual void FilterSelf(const TaggableItems& _items) = 0;
    // Zeroes this node's weights where `_filterForExclusion` gives 0, then re-merges when asked.
    virtual void PropagateExclusion(const TagFilter* _filterForExclusion, bool _mergeToResult,
                                    const TaggableItems& _items) = 0;
    // Gives the pooled weight lists of the subtree back.
    virtual void Clean();

    // Weights of the current evaluation, or null between evaluations.
    const std::vector<float>* ItemsWeight() const { return itemsWeight; }
    bool IsEvaluating() const { return evaluating; }

    // The tag "weight", whose value scales an item's weight.
    static const Tag& WeightTag();
    // Parses a filter text.
    static std::unique_ptr<TagFilter> FromString(std::string_view _text);
    // A new And of the given filters, each with weight 1.
    static std::unique_ptr<TagFilterOperator> And(std::vector<std::unique_ptr<TagFilter>> _filters);

    // Writes one weight per item into the caller's list. A null list is reported.
    void Filter(const TaggableItems& _items, std::vector<float>* _itemsWeightToFill);
    template <std::ranges::random_access_range R>
    void Filter(const R& _items, std::vector<float>* _itemsWeightToFill) {
        Filter(TaggableItems(_items), _itemsWeightToFill);
    }

    // Whether the filter accepts one item (an accepted item whose weight factor is 0 is not).
    bool IsMatching(const ITaggable* _item);
    bool IsMatching(const ITaggable& _item) { return IsMatching(&_item); }

    // One item drawn by weight with exactly one draw, or null when nothing can be picked.
    template <std::ranges::random_access_range R>
    const Detail::FilterItemOf<R>* Pick(const R& _items, SeededRandomizer& _randomizer);
    // Pick, reporting when nothing was picked.
    template <std::ranges::random_access_range R>
    const Detail::FilterItemOf<R>* EnsurePick(const R& _items, SeededRandomizer& _randomizer);
    // Appends, in sequence order, every item with a positive weight; the list is not cleared.
    template <std::ranges::random_access_range R>
    void FilterAndFill(const R& _items, std::vector<const Detail::FilterItemOf<R>*>& _filteredItemsToFill);

    // The list becomes one entry per item: the item's weight factor.
    static void InitWeights(const TaggableItems& _items, std::vector<float>& _itemsWeight);
    // 1 unless the item's final "weight" tag gives another number (0 for a null item or an
    // unreadable number).
    static float GetItemWeightFactor(const ITaggable* _itemWithTags);
    // Index drawn with r = total × Value (one draw): the first item whose running sum exceeds r.
    // -1 when none does.
    static int PickIndexFrom(std::size_t _count, SeededRandomizer& _randomizer,
                             std::span<const float> _itemsWeight);
    template <std::ranges::random_access_range R>
    static const Detail::FilterItemOf<R>* PickFrom(const R& _items, SeededRandomizer& _randomizer,
                                                   std::span<const float> _itemsWeight);
    // The share of the total weight held by the items `_filter` accepts.
    template <std::ranges::random_access_range R>
    static float GetNormalizedPercent(TagFilter& _filter, std::span<const float> _weights, const R& _items);
    // Expected scrap value of the outcomes this filter selects: Σ weight × the outcome's average
    // equivalent scrap value for sector 1, over outcomes of positive weight.
    template <std::ranges::random_access_range R>
    float GetScrapEquivalentAverage(const R& _outcomes);

protected:
    // Takes a list from the pool when the node has none.
    std::vector<float>& EnsureList();
    static void Normalize(std::vector<float>& _list);

    std::vector<float>* itemsWeight = nullptr;
    PoolList<float>::Ptr ownedWeights;  // a pooled list this filter reserved for itself
    bool evaluating = false;

    friend class TagFilterLeaf;
    friend class TagFilterOperator;

private:
    void ReportNothingPickable(const TaggableItems& _items) const;
};

template <std::ranges::random_access_range R>
const Detail::FilterItemOf<R>* TagFilter::PickFrom(const R& _items, SeededRandomizer& _randomizer,
                                                   std::span<const float> _itemsWeight) {
    const int index =
        PickIndexFrom(static_cast<std::size_t>(std::ranges::size(_items)), _randomizer, _itemsWeight);
    if (index < 0) return nullptr;
    return Detail::ItemPointer(std::ranges::begin(_items)[index]);
}

template <std::ranges::random_access_range R>
const Detail::FilterItemOf<R>* TagFilter::Pick(const R& _items, SeededRandomizer& _randomizer) {
    const TaggableItems items(_items);
    const PoolList<float>::Ptr weights = PoolList<float>::Reserve();
    InitWeights(items, *weights);
    Filter(items, weights.get());
    const auto* picked = PickFrom(_items, _randomizer, *weights);
    PoolList<float>::Free(weights);
    return picked;
}

template <std::ranges::random_access_range R>
const Detail::FilterItemOf<R>* TagFilter::EnsurePick(const R& _items, SeededRandomizer& _randomizer) {
    const auto* picked = Pick(_items, _randomizer);
    if (picked == nullptr) ReportNothingPickable(TaggableItems(_items));
    return picked;
}

template <std::ranges::random_access_range R>
void TagFilter::FilterAndFill(const R& _items,
                              std::vector<const Detail::FilterItemOf<R>*>& _filteredItemsToFill) {
    std::vector<float> weights;
    Filter(TaggableItems(_items), &weights);
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (weights[i] > 0.0f) {
            _filteredItemsToFill.push_back(
                Detail::ItemPointer(std::ranges::begin(_items)[static_cast<std::ptrdiff_t>(i)]));
        }
    }
}

template <std::ranges::random_access_range R>
float TagFilter::GetNormalizedPercent(TagFilter& _filter, std::span<const float> _weights, const R& _items) {
    float accepted = 0.0f;
    float total = 0.0f;
    const TaggableItems items(_items);
    for (std::size_t i = 0; i < items.Count() && i < _weights.size(); ++i) {
        if (_filter.IsMatching(items.At(i))) accepted += _weights[i];
        total += _weights[i];
    }
    return accepted / total;
}

template <std::ranges::random_access_range R>
float TagFilter::GetScrapEquivalentAverage(const R& _outcomes) {
    const TaggableItems items(_outcomes);
    const PoolList<float>::Ptr weights = PoolList<float>::Reserve();
    InitWeights(items, *weights);
    Filter(items, weights.get());
    float sum = 0.0f;
    for (std::size_t i = 0; i < weights->size(); ++i) {
        if ((*weights)[i] > 0.0f) {
            const auto* outcome =
                Detail::ItemPointer(std::ranges::begin(_outcomes)[static_cast<std::ptrdiff_t>(i)]);
            const float value = outcome->GetAverageEquivalentScrapValue(1);
            const float weighted = value * (*weights)[i];
            sum += weighted;
        }
    }
    PoolList<float>::Free(weights);
    return sum;
}

}  // namespace Velmora::Tools
