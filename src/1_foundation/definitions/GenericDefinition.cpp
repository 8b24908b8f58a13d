/*
 * Answers tag questions for a content definition and turns its "tier" tag into a number or an icon
 * template. The queries walk the same tag list in order and call Matches on the searched tag, not
 * on the stored one, so swapping the two could change the result. Value and tier lookups rest on
 * TryGetFirstTag: when several tags match, the earliest decides. The queries leave the definition
 * unchanged; the Init pair replaces its id and tags together.
 */
#include "1_foundation/definitions/GenericDefinition.h"

#include "1_foundation/definitions/DatabaseType.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/PrefabDefinition.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/tools/TagFilter.h"

#include <charconv>

namespace Velmora {

std::string GenericDefinition::ToString() const {
    return "Id:" + (id.empty() ? std::string("noId") : id) + " " + tags.ToString() + " (of type " +
           std::string(ClassName()) + ", at )";
}

void GenericDefinition::Init(std::string _id, Tools::TagsList _tags) {
    id = std::move(_id);
    tags = DefinitionTags(std::move(_tags));
}

// Copies the span into a list of its own and hands it to the virtual Init, so a derived class that
// overrides that one is reached by both forms.
void GenericDefinition::Init(std::string _id, std::span<const Tools::Tag> _tags) {
    Init(std::move(_id), Tools::TagsList(std::vector<Tools::Tag>(_tags.begin(), _tags.end())));
}

bool GenericDefinition::HasTag(const Tools::Tag& _searchedTag) const {
    for (const Tools::Tag& tag : tags.Tags()) {
        if (_searchedTag.Matches(tag)) return true;
    }
    return false;
}

int GenericDefinition::CountTag(const Tools::Tag& _searchedTag) const {
    int count = 0;
    for (const Tools::Tag& tag : tags.Tags()) {
        if (_searchedTag.Matches(tag)) ++count;
    }
    return count;
}

Tools::Tag GenericDefinition::GetFirstTag(const Tools::Tag& _searchedTag) const {
    return TryGetFirstTag(_searchedTag).value_or(Tools::Tag(""));
}

std::optional<Tools::Tag> GenericDefinition::TryGetFirstTag(const Tools::Tag& _searchedTag) const {
    for (const Tools::Tag& tag : tags.Tags()) {
        if (_searchedTag.Matches(tag)) return tag;
    }
    return std::nullopt;
}

void GenericDefinition::FillWithTagsMatching(std::vector<Tools::Tag>& _tagsToFill,
                                             const Tools::Tag& _searchedTag) const {
    // Clearing first lets a caller reuse one vector: nothing from an earlier search survives, and
    // no match leaves it empty.
    _tagsToFill.clear();
    for (const Tools::Tag& tag : tags.Tags()) {
        if (_searchedTag.Matches(tag)) _tagsToFill.push_back(tag);
    }
}

std::optional<std::string> GenericDefinition::GetTagValue(const Tools::Tag& _tag) const {
    const std::optional<Tools::Tag> found = TryGetFirstTag(_tag);
    if (!found) return std::nullopt;
    return found->SpecifiedValue();
}

bool GenericDefinition::HasMatchingTagWith(const GenericDefinition& _otherdefinition) const {
    // Tags a and b become the filter "a && b". Against a definition holding only a, this filter
    // fails although the reverse one passes, hence the test in both directions. A null filter
    // counts as no match.
    const auto ownFilter = Tools::TagFilter::FromString(tags.Join(" && "));
    const auto otherFilter = Tools::TagFilter::FromString(_otherdefinition.tags.Join(" && "));
    const bool otherMatches = ownFilter != nullptr && ownFilter->IsMatching(_otherdefinition);
    const bool selfMatches = otherFilter != nullptr && otherFilter->IsMatching(*this);
    return otherMatches && selfMatches;
}

std::optional<int> GenericDefinition::TryGetTier() const {
    const std::optional<std::string> value = GetTagValue(Tools::Tag("tier"));
    if (!value || value->empty()) return std::nullopt;
    int tier = 0;
    const char* end = value->data() + value->size();
    const auto [ptr, error] = std::from_chars(value->data(), end, tier);
    // from_chars stops at the first character it can't use: "3a" yields 3 but leaves ptr before
    // end, so it is refused. A number too large for int sets error instead.
    if (error != std::errc() || ptr != end) return std::nullopt;
    return tier;
}

int GenericDefinition::TierFromTag() const {
    if (const std::optional<int> tier = TryGetTier()) return *tier;
    Engine::PlatformLog::Assert("Unable to parse tier value " + GetTagValue(Tools::Tag("tier")).value_or("") +
                                " for " + ToString());
    return 0;
}

const PrefabDefinition* GenericDefinition::GetTierIconPrefab() const {
    const std::optional<std::string> tier = GetTagValue(Tools::Tag("tier"));
    // The tier is compared and used as text, without parsing: "3" on an improved definition gives
    // "tier-icon-3-improved".
    if (!tier || tier->empty() || *tier == "0") return nullptr;
    std::string prefabId = "tier-icon-" + *tier;
    if (HasTag(Tools::Tag("improved")) || HasTag(Tools::Tag("unlockable"))) prefabId += "-improved";
    return GameConfig::GetDefinition<PrefabDefinition>(DatabaseType::Prefabs, prefabId);
}

}  // namespace Velmora
