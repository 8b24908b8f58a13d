/*
 * Turns filter text into a filter object and uses it to weigh outcomes. The constructor installs a
 * placeholder leaf, and OnAfterLoad replaces it with the parse of tagFilterToParse, while Init
 * takes a ready-made filter instead. The static tests sort a text into "#id", "@id" or filter
 * text, and the value estimate runs the current filter over the outcome database.
 */
#include "1_foundation/definitions/TagFilterDefinition.h"

#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/OutcomeDatabase.h"
#include "1_foundation/tools/PoolList.h"
#include "1_foundation/tools/TagFilterLeaf.h"
#include "1_foundation/tools/TagFilterParser.h"

#include <algorithm>

namespace Velmora {
namespace {

bool HasBlank(std::string_view _str) {
    return std::any_of(_str.begin(), _str.end(),
                       [](char _c) { return _c == ' ' || _c == '\t' || _c == '\n' || _c == '\r'; });
}

}  // namespace

TagFilterDefinition::TagFilterDefinition()
    : tagFilter(
          std::make_unique<Tools::TagFilterLeaf>(Tools::Tag(""), false, Tools::TagFilterLeafType::Tag)) {}

void TagFilterDefinition::OnAfterLoad() {
    tagFilter = Tools::TagFilterParser::Parse(tagFilterToParse);
}

void TagFilterDefinition::Init(std::string _id, std::unique_ptr<Tools::TagFilter> _filter,
                               std::optional<Tools::TagsList> _tagList) {
    if (_tagList) {
        Init(std::move(_id), std::move(*_tagList));
    } else {
        // Without a tag list, an empty one goes to the same two-argument Init, so both branches
        // set the base part alike.
        Init(std::move(_id), Tools::TagsList());
    }
    tagFilter = std::move(_filter);
}

bool TagFilterDefinition::IsTargetDefinitionId(std::string_view _str) {
    return !_str.empty() && !HasBlank(_str) && _str.front() == '#';
}

bool TagFilterDefinition::IsTagFilterDefinitionId(std::string_view _str) {
    return !_str.empty() && !HasBlank(_str) && _str.front() == '@';
}

bool TagFilterDefinition::IsStrTagFilter(std::string_view _str) {
    // Empty text and text with a blank fail both id tests, so "#a b" counts as filter text.
    return !IsTargetDefinitionId(_str) && !IsTagFilterDefinitionId(_str);
}

float TagFilterDefinition::GetAverageEquivalentScrapValue(int _sector) const {
    const auto* outcomes =
        GameConfig::GetDatabase<Outcomes::OutcomeDatabase>(Velmora::DatabaseType::Outcomes);
    // This exit comes before Reserve, so no pooled list is left unreturned.
    if (outcomes == nullptr || tagFilter == nullptr) return 0.0f;
    const auto& entries = outcomes->Entries();
    const Tools::TaggableItems items(entries);
    const auto weights = Tools::PoolList<float>::Reserve();
    Tools::TagFilter::InitWeights(items, *weights);
    tagFilter->Filter(items, weights.get());
    float sum = 0.0f;
    // Weights 2 and 0.5 on outcomes worth 10 and 40 give 20 + 20 = 40. Null entries and weights of
    // zero or less add nothing.
    for (std::size_t i = 0; i < weights->size() && i < entries.size(); ++i) {
        if ((*weights)[i] > 0.0f && entries[i] != nullptr) {
            const float value = entries[i]->GetAverageEquivalentScrapValue(_sector);
            const float weighted = (*weights)[i] * value;
            sum += weighted;
        }
    }
    Tools::PoolList<float>::Free(weights);
    return sum;
}

}  // namespace Velmora
