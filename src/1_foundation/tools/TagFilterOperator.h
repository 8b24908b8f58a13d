#pragma once

#include "1_foundation/tools/TagFilter.h"
#include "1_foundation/tools/TagFilterLeaf.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmora::Tools {

enum class TagFilterOperatorType { And = 0, Or = 1 };

class TagFilterOperator;

// A leaf child and its weight; -1 means the text gave none.
struct TagFilterBranchLeaf {
    float weight = -1.0f;
    std::unique_ptr<TagFilterLeaf> filter;
};

// A group child and its weight; -1 means the text gave none.
struct TagFilterBranchOperator {
    float weight = -1.0f;
    std::unique_ptr<TagFilterOperator> filter;
};

// An inner node of a filter tree: its children combine by And (weights multiply, an item must pass
// every child) or by Or (weights add; with a weight on every branch, each branch gets its share of
// the probability). Group children and leaf children are kept apart, groups first in the text form.
class TagFilterOperator : public TagFilter {
public:
    explicit TagFilterOperator(TagFilterOperatorType _operator = TagFilterOperatorType::And);
    // Each filter added with weight 1.
    TagFilterOperator(TagFilterOperatorType _operator, std::vector<std::unique_ptr<TagFilter>> _filters);
    TagFilterOperator(std::vector<TagFilterBranchLeaf> _leafFilters, TagFilterOperatorType _operator,
                      std::vector<TagFilterBranchOperator> _groupFilters);
    // Each leaf added with weight 1; the databases AND lists of leaves with it.
    TagFilterOperator(std::vector<std::unique_ptr<TagFilterLeaf>> _leafFilters,
                      TagFilterOperatorType _operator);
    // An Or holding one leaf of weight 1.
    explicit TagFilterOperator(std::unique_ptr<TagFilterLeaf> _leafFilter);

    TagFilterOperatorType Operator() const { return filterOperator; }
    void SetOperator(TagFilterOperatorType _operator) { filterOperator = _operator; }
    bool DontUseFilterWeights() const { return dontUseFilterWeights; }
    void SetDontUseFilterWeights(bool _dontUse) { dontUseFilterWeights = _dontUse; }
    const std::vector<TagFilterBranchOperator>& Groups() const { return subFiltersGroups; }
    const std::vector<TagFilterBranchLeaf>& Leaves() const { return subFiltersLeaves; }

    // An operator goes to the groups, a leaf to the leaves; a null filter is reported.
    void AddFilter(std::unique_ptr<TagFilter> _filter, float _weight = 1.0f);
    int Count() const { return static_cast<int>(subFiltersGroups.size() + subFiltersLeaves.size()); }
    bool IsEmpty() const { return Count() == 0; }
    // Leaf weights in order, then group weights, in single precision.
    float TotalWeight() const;
    void Clear();

    static float MergeWeightsOr(float _a, float _b) { return _a + _b; }
    static float MergeWeightsAnd(float _a, float _b) { return _a * _b; }

    bool CanSimplify() const { return Count() == 1; }
    // While the node is an operator with one child, replaces it by that child.
    static std::unique_ptr<TagFilter> ExtractSimplified(std::unique_ptr<TagFilter> _filter);

    // One child drawn by branch weight (one draw), groups first; null, reported, when none.
    TagFilter* SelectRandomFilterFromWeight(SeededRandomizer& _randomizer) const;

    std::string ToString() const override;
    void FilterSelf(const TaggableItems& _items) override;
    void PropagateExclusion(const TagFilter* _filterForExclusion, bool _mergeToResult,
                            const TaggableItems& _items) override;
    void Clean() override;

private:
    void Merge(std::size_t _count);
    void MergeOr(std::size_t _count);
    void MergeAnd(std::size_t _count);

    TagFilterOperatorType filterOperator = TagFilterOperatorType::And;
    bool dontUseFilterWeights = false;
    std::vector<TagFilterBranchOperator> subFiltersGroups;
    std::vector<TagFilterBranchLeaf> subFiltersLeaves;
};

}  // namespace Velmora::Tools
