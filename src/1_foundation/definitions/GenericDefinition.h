#pragma once

#include "1_foundation/definitions/DefinitionTags.h"
#include "1_foundation/tools/ITaggable.h"
#include "1_foundation/tools/Tag.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora {

class PrefabDefinition;

// Base of every piece of content: an id, unique within its database, and tags in authored order.
// Definitions are loaded once and shared read-only; the tag queries below match a searched tag
// against each tag in order, ids ignoring case, values ignoring case when the search gives one.
//
// Each concrete definition declares its content fields with a Visit that starts with
// VisitDefinition, so that reading and writing go through the engine's JSON records.
class GenericDefinition : public Tools::ITaggable {
public:
    GenericDefinition() = default;
    GenericDefinition(const GenericDefinition&) = default;
    GenericDefinition& operator=(const GenericDefinition&) = default;
    ~GenericDefinition() override = default;

    // "Id:{id} {tags} (of type {class}, at )", with "noId" for an empty id.
    virtual std::string ToString() const;
    const std::string& Id() const override { return id; }
    std::span<const Tools::Tag> TagsArray() const override { return tags.Tags(); }
    const Tools::TagsList& Tags() const { return tags; }
    // Whether content validation expects this definition in a database.
    virtual bool ShouldTestDatabasePresence() const { return true; }
    virtual void Init(std::string _id, Tools::TagsList _tags);
    void Init(std::string _id, std::span<const Tools::Tag> _tags);
    // The short name of the definition's class, for messages.
    virtual std::string_view ClassName() const { return "GenericDefinition"; }
    bool IsStub() const { return false; }
    // Runs after the definition has been read from its asset.
    virtual void OnAfterLoad() {}

    bool HasTag(const Tools::Tag& _searchedTag) const;
    int CountTag(const Tools::Tag& _searchedTag) const;
    // The first matching tag, or the empty tag.
    Tools::Tag GetFirstTag(const Tools::Tag& _searchedTag) const;
    std::optional<Tools::Tag> TryGetFirstTag(const Tools::Tag& _searchedTag) const;
    void FillWithTagsMatching(std::vector<Tools::Tag>& _tagsToFill, const Tools::Tag& _searchedTag) const;
    // The value of the first matching tag (empty for a tag without one), or nothing.
    std::optional<std::string> GetTagValue(const Tools::Tag& _tag) const;
    // Whether each definition carries every tag of the other.
    bool HasMatchingTagWith(const GenericDefinition& _otherdefinition) const;
    // The whole value of the "tier" tag read as a decimal integer; nothing without the tag, with an
    // empty value or with anything else in it.
    std::optional<int> TryGetTier() const;
    // That tier; 0, with the report "Unable to parse tier value …", when there is none.
    int TierFromTag() const;
    // The template of the tier icon: "tier-icon-{tier}", "-improved" for improved or unlockable
    // definitions; nothing without a tier or for tier 0.
    const PrefabDefinition* GetTierIconPrefab() const;

    // The content file the definition was read from, for reports.
    const std::string& AssetName() const { return assetName; }
    void SetAssetName(std::string _assetName) { assetName = std::move(_assetName); }

    template <class V>
    void VisitDefinition(V& _v) {
        _v("id", id);
        _v("tags", tags);
    }

protected:
    std::string id;
    DefinitionTags tags;

private:
    std::string assetName;
};

}  // namespace Velmora
