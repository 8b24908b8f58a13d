#pragma once

#include "1_foundation/definitions/DatabaseType.h"
#include "1_foundation/definitions/GenericDefinition.h"
#include "1_foundation/tools/TagFilter.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Velmora {

// A named tag filter, referred to elsewhere by its id ("@id" in a filter text). The filter text is
// parsed each time the definition is loaded.
class TagFilterDefinition : public GenericDefinition {
public:
    TagFilterDefinition();
    TagFilterDefinition(const TagFilterDefinition&) = delete;
    TagFilterDefinition& operator=(const TagFilterDefinition&) = delete;

    std::string_view ClassName() const override { return "TagFilterDefinition"; }

    // The parsed filter. A pick evaluates it in place, so it is handed out for writing.
    Tools::TagFilter* Filter() const { return tagFilter.get(); }
    Velmora::DatabaseType DatabaseType() const { return type; }
    const std::string& TagFilterToParse() const { return tagFilterToParse; }
    bool CheckConsistencyForNonEmptyness() const { return checkConsistencyForNonEmptyness; }

    // Parses the filter text.
    void OnAfterLoad() override;
    // A filter made by code, with optional tags.
    void Init(std::string _id, std::unique_ptr<Tools::TagFilter> _filter,
              std::optional<Tools::TagsList> _tagList = std::nullopt);
    using GenericDefinition::Init;

    // "#id": no blank, not empty, starts with "#".
    static bool IsTargetDefinitionId(std::string_view _str);
    // "@id": no blank, not empty, starts with "@".
    static bool IsTagFilterDefinitionId(std::string_view _str);
    // Neither of the two.
    static bool IsStrTagFilter(std::string_view _str);

    // Σ weight × average scrap value in the sector over the outcomes this filter keeps (not
    // divided by the total weight).
    float GetAverageEquivalentScrapValue(int _sector = 1) const;

    template <class V>
    void Visit(V& _v) {
        VisitDefinition(_v);
        _v("checkConsistencyForNonEmptyness", checkConsistencyForNonEmptyness);
        _v("type", type);
        _v("tagFilterToParse", tagFilterToParse);
    }

private:
    bool checkConsistencyForNonEmptyness = false;
    Velmora::DatabaseType type = DatabaseType::Battleships;
    mutable std::unique_ptr<Tools::TagFilter> tagFilter;
    std::string tagFilterToParse;
};

}  // namespace Velmora
