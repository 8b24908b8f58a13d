/*
 * Combines the weights of child filters. An Or adds its children's lists scaled by their branch
 * weights; an And multiplies them after spreading each child's rejections to its siblings.
 * Children are kept by kind, groups apart from leaves, so the written order between the two kinds
 * is lost. A merge reads the children's lists directly, so every child must have run FilterSelf
 * first. The visiting order of leaves and groups is part of the result, because single precision
 * sums depend on it.
 */
#include "1_foundation/tools/TagFilterOperator.h"

#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/tools/NumberText.h"

#include <string>
#include <utility>

namespace Velmora::Tools {

TagFilterOperator::TagFilterOperator(TagFilterOperatorType _operator) : filterOperator(_operator) {}

TagFilterOperator::TagFilterOperator(TagFilterOperatorType _operator,
                                     std::vector<std::unique_ptr<TagFilter>> _filters)
    : filterOperator(_operator) {
    for (auto& filter : _filters) AddFilter(std::move(filter), 1.0f);
}

TagFilterOperator::TagFilterOperator(std::vector<TagFilterBranchLeaf> _leafFilters,
                                     TagFilterOperatorType _operator,
                                     std::vector<TagFilterBranchOperator> _groupFilters)
    : filterOperator(_operator),
      subFiltersGroups(std::move(_groupFilters)),
      subFiltersLeaves(std::move(_leafFilters)) {}

TagFilterOperator::TagFilterOperator(std::vector<std::unique_ptr<TagFilterLeaf>> _leafFilters,
                                     TagFilterOperatorType _operator)
    : filterOperator(_operator) {
    // Stored without the null check that AddFilter makes, so the leaves given here must not be
    // null.
    for (auto& leaf : _leafFilters) subFiltersLeaves.push_back({1.0f, std::move(leaf)});
}

TagFilterOperator::TagFilterOperator(std::unique_ptr<TagFilterLeaf> _leafFilter)
    : filterOperator(TagFilterOperatorType::Or) {
    subFiltersLeaves.push_back({1.0f, std::move(_leafFilter)});
}

// Takes ownership and sorts the filter by its real type. A filter of another type is reported, not
// added, and destroyed on return.
void TagFilterOperator::AddFilter(std::unique_ptr<TagFilter> _filter, float _weight) {
    if (_filter == nullptr) {
        Engine::PlatformLog::Assert("Trying to add a null Filter");
        Engine::PlatformLog::Assert("Unknown Filter class ");
        return;
    }
    if (auto* group = dynamic_cast<TagFilterOperator*>(_filter.get())) {
        // The cast pointer refers to the same object, so the old owner must let go before the new
        // one takes it; otherwise it would be deleted twice.
        _filter.release();
        subFiltersGroups.push_back({_weight, std::unique_ptr<TagFilterOperator>(group)});
    } else if (auto* leaf = dynamic_cast<TagFilterLeaf*>(_filter.get())) {
        _filter.release();
        subFiltersLeaves.push_back({_weight, std::unique_ptr<TagFilterLeaf>(leaf)});
    } else {
        Engine::PlatformLog::Assert("Unknown Filter class " + _filter->ToString());
    }
}

float TagFilterOperator::TotalWeight() const {
    float total = 0.0f;
    for (const auto& leaf : subFiltersLeaves) total += leaf.weight;
    for (const auto& group : subFiltersGroups) total += group.weight;
    return total;
}

void TagFilterOperator::Clear() {
    subFiltersGroups.clear();
    subFiltersLeaves.clear();
}

// Replaces a node by its child for as long as CanSimplify allows, so nested wrappers go in one
// call. It relies on CanSimplify being false for a node without children, since front() needs an
// element. A null filter, or one that is not an operator, comes back unchanged.
std::unique_ptr<TagFilter> TagFilterOperator::ExtractSimplified(std::unique_ptr<TagFilter> _filter) {
    while (true) {
        auto* node = dynamic_cast<TagFilterOperator*>(_filter.get());
        if (node == nullptr || !node->CanSimplify()) return _filter;
        std::unique_ptr<TagFilter> child;
        if (!node->subFiltersGroups.empty()) {
            child = std::move(node->subFiltersGroups.front().filter);
        } else {
            child = std::move(node->subFiltersLeaves.front().filter);
        }
        // The child has already been moved out, so destroying the old node here does not take it
        // along.
        _filter = std::move(child);
    }
}

// With a group of weight 1, a leaf of weight 3 and a drawn value of 0.5, the threshold is 2; the
// sums are 1 and then 4, so the leaf is returned. Groups are tried before leaves, and changing
// that order would change what a seed selects.
TagFilter* TagFilterOperator::SelectRandomFilterFromWeight(SeededRandomizer& _randomizer) const {
    const float threshold = TotalWeight() * _randomizer.Value();
    float sum = 0.0f;
    for (const auto& group : subFiltersGroups) {
        // A weight of 0 counts as a tiny amount, so when all weights are 0 the threshold is 0 and
        // the first child is still selected.
        sum += group.weight == 0.0f ? 0.00001f : group.weight;
        if (sum > threshold) return group.filter.get();
    }
    for (const auto& leaf : subFiltersLeaves) {
        sum += leaf.weight == 0.0f ? 0.00001f : leaf.weight;
        if (sum > threshold) return leaf.filter.get();
    }
    Engine::PlatformLog::Assert("A filter should always be selected");
    return nullptr;
}

// Writes groups before leaves, whatever order they were added in: the leaf c and the group of a
// and b under Or give "(a && b) || c", with each weight in brackets ahead of its child. An And
// writes no weights because MergeAnd does not use them.
std::string TagFilterOperator::ToString() const {
    const std::string_view word = filterOperator == TagFilterOperatorType::Or ? " || " : " && ";
    const bool writeWeights = filterOperator == TagFilterOperatorType::Or && !dontUseFilterWeights;
    std::string text;
    auto appendWeight = [&](float _weight) {
        if (!writeWeights) return;
        text += '[';
        text += NumberText::Float(_weight);
        text += ']';
    };
    for (std::size_t i = 0; i < subFiltersGroups.size(); ++i) {
        appendWeight(subFiltersGroups[i].weight);
        text += '(';
        text += subFiltersGroups[i].filter->ToString();
        text += ')';
        // After the last group the word is needed only if leaves follow.
        if (i + 1 < subFiltersGroups.size() || !subFiltersLeaves.empty()) text += word;
    }
    for (std::size_t i = 0; i < subFiltersLeaves.size(); ++i) {
        appendWeight(subFiltersLeaves[i].weight);
        text += subFiltersLeaves[i].filter->ToString();
        if (i + 1 < subFiltersLeaves.size()) text += word;
    }
    return text;
}

void TagFilterOperator::FilterSelf(const TaggableItems& _items) {
    // The merges fetch this same list through EnsureList, so the reference also sees what they
    // write.
    std::vector<float>& list = EnsureList();
    const std::size_t count = _items.Count();
    if (IsEmpty()) {
        // An empty operator accepts everything: four items get 0.25 each after normalizing.
        list.assign(count, 1.0f);
    } else if (filterOperator == TagFilterOperatorType::Or) {
        for (auto& leaf : subFiltersLeaves) leaf.filter->FilterSelf(_items);
        for (auto& group : subFiltersGroups) group.filter->FilterSelf(_items);
        MergeOr(count);
    } else {
        for (auto& group : subFiltersGroups) group.filter->FilterSelf(_items);
        for (auto& leaf : subFiltersLeaves) leaf.filter->FilterSelf(_items);
        // Rejections are spread before merging so that an Or below shares its weight among the
        // surviving items only. Say a accepts items 1 and 2, b accepts item 3, and "a || b" has
        // equal weights, giving {0.25, 0.25, 0.5}. If a sibling rejects item 1, a becomes {0, 1,
        // 0} and the Or {0, 0.5, 0.5}. Without this step item 3 would keep twice the weight of
        // item 2.
        for (auto& group : subFiltersGroups) PropagateExclusion(group.filter.get(), false, _items);
        for (auto& leaf : subFiltersLeaves) PropagateExclusion(leaf.filter.get(), false, _items);
        // The calls above pass false because one merge after all exclusions is enough for this
        // node.
        MergeAnd(count);
    }
    // Needed for the empty case. After a merge the list is already normalized, but dividing again
    // may still change the last bits, and picks by seed depend on these.
    Normalize(list);
}

// Hands the exclusion down to all children except the excluding filter itself. Nested operators
// are told to merge again, since their own lists are out of date once their children change.
void TagFilterOperator::PropagateExclusion(const TagFilter* _filterForExclusion, bool _mergeToResult,
                                           const TaggableItems& _items) {
    for (auto& group : subFiltersGroups) {
        if (group.filter.get() != _filterForExclusion)
            group.filter->PropagateExclusion(_filterForExclusion, true, _items);
    }
    for (auto& leaf : subFiltersLeaves) {
        if (leaf.filter.get() != _filterForExclusion)
            leaf.filter->PropagateExclusion(_filterForExclusion, true, _items);
    }
    if (_mergeToResult) Merge(_items.Count());
}

void TagFilterOperator::Merge(std::size_t _count) {
    if (filterOperator == TagFilterOperatorType::Or) {
        MergeOr(_count);
    } else {
        MergeAnd(_count);
    }
}

// With branch weights 1 and 3 and child lists {1, 0} and {0, 1}, the result is {0.25, 0.75}.
void TagFilterOperator::MergeOr(std::size_t _count) {
    std::vector<float>& list = EnsureList();
    const float total = TotalWeight();
    list.assign(_count, 0.0f);
    auto mergeChild = [&](float _weight, const TagFilter& _child) {
        const std::vector<float>& childList = *_child.ItemsWeight();
        const float share = _weight / total;
        for (std::size_t i = 0; i < _count && i < childList.size(); ++i) {
            // Without filter weights an item counts 1 as soon as one child accepts it, so item
            // weights are lost too and accepted items end with equal shares.
            if (dontUseFilterWeights) {
                list[i] = childList[i] + list[i] > 0.0f ? 1.0f : 0.0f;
            } else {
                const float part = childList[i] * share;
                list[i] = list[i] + part;
            }
        }
    };
    for (const auto& leaf : subFiltersLeaves) mergeChild(leaf.weight, *leaf.filter);
    for (const auto& group : subFiltersGroups) mergeChild(group.weight, *group.filter);
    Normalize(list);
}

// Starts from 1, the neutral factor, so a single 0 from any child rejects the item. {0.5, 0.5}
// times {0.25, 0.75} gives {0.125, 0.375}, normalized to {0.25, 0.75}.
void TagFilterOperator::MergeAnd(std::size_t _count) {
    std::vector<float>& list = EnsureList();
    list.assign(_count, 1.0f);
    auto mergeChild = [&](const TagFilter& _child) {
        const std::vector<float>& childList = *_child.ItemsWeight();
        for (std::size_t i = 0; i < _count && i < childList.size(); ++i) list[i] = list[i] * childList[i];
    };
    for (const auto& group : subFiltersGroups) mergeChild(*group.filter);
    for (const auto& leaf : subFiltersLeaves) mergeChild(*leaf.filter);
    Normalize(list);
}

// Each node reserves its own list, so the call must reach every child, or their lists would stay
// out of the pool.
void TagFilterOperator::Clean() {
    TagFilter::Clean();
    for (auto& leaf : subFiltersLeaves) leaf.filter->Clean();
    for (auto& group : subFiltersGroups) group.filter->Clean();
}

}  // namespace Velmora::Tools
