/*
 * Decides whether a modifier's change applies on a platform, and loads the settings that decision
 * rests on. ShouldApplyToPlatform compares the skipped list with what a provider names: by group
 * if it gives one, otherwise by platform and sub-category. The modifier is itself a provider
 * without a group, so testing it against itself takes the platform route.
 */
#include "1_foundation/tools/AbstractObjectModifier.h"

#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/JsonRecordReader.h"
#include "1_foundation/tools/PlatformGroupExtensions.h"
#include "1_foundation/tools/PlatformOverride.h"

#include <string>

namespace Velmora::Tools {

namespace {

// The list as a record field, so that the record reader reports what does not fit.
struct SkippedPlatformsField {
    std::vector<PlatformWithSubCategory> skippedPlatforms;
    template <class V>
    void Visit(V& v) {
        v("skippedPlatforms", skippedPlatforms);
    }
};

}  // namespace

std::optional<PlatformGroup> AbstractObjectModifier::GetIdentifierGroup(bool) const {
    return std::nullopt;
}

std::optional<RuntimePlatform> AbstractObjectModifier::IdentifierPlatform() const {
    return PlatformOverride::GetCurrentRuntimePlatform(considerEditorPlatform);
}

std::optional<RuntimePlatformSubCategory> AbstractObjectModifier::IdentifierPlatformSubCategory() const {
    return PlatformOverride::GetCurrentSubCategory(considerEditorPlatform);
}

// The other three flags keep their values.
void AbstractObjectModifier::Reset() {
    skippedPlatforms.reset();
    targetGameObjects.reset();
    applyToAttachedGameObject = true;
}

bool AbstractObjectModifier::ShouldApplyToPlatform(
    const IPlatformIdentifierProvider& identifierProvider) const {
    if (!skippedPlatforms) return true;
    if (skipForDevOrDebugBuildOnly) return true;
    const std::optional<PlatformGroup> group = identifierProvider.GetIdentifierGroup(false);
    const std::optional<RuntimePlatform> platform = identifierProvider.IdentifierPlatform();
    const std::optional<RuntimePlatformSubCategory> subCategory =
        identifierProvider.IdentifierPlatformSubCategory();

    // A group decides alone: one skipped platform belonging to it is enough, and sub-categories
    // are not looked at.
    if (group) {
        for (const PlatformWithSubCategory& skipped : *skippedPlatforms) {
            if (PlatformGroupExtensions::FromRuntimePlatform(skipped.platform) == *group) return false;
        }
        return true;
    }
    // A provider that names neither group nor platform can match no entry, so the change applies.
    if (!platform) return true;
    const bool considerSubCategories = ConsiderPlatformSubCategories();
    for (const PlatformWithSubCategory& skipped : *skippedPlatforms) {
        if (skipped.platform != *platform) continue;
        // The platform alone decides when sub-categories do not count or the provider gives none.
        // Otherwise an entry with its flag set must name the same sub-category, and one with the
        // flag off matches only while its own is Undefined.
        const bool matches =
            !considerSubCategories || !subCategory ||
            (skipped.considerSubCategory && skipped.subCategory == *subCategory) ||
            (!skipped.considerSubCategory && skipped.subCategory == RuntimePlatformSubCategory::Undefined);
        // A mismatch does not end the search, since the same platform may be listed again with
        // another sub-category.
        if (matches) return false;
    }
    return true;
}

void AbstractObjectModifier::Read(Engine::FieldReader& fields) {
    fields.Read("skipForDevOrDebugBuildOnly", skipForDevOrDebugBuildOnly);
    fields.Read("considerEditorPlatform", considerEditorPlatform);
    fields.Read("usePlatformFallbacks", usePlatformFallbacks);
    fields.Read("applyToAttachedGameObject", applyToAttachedGameObject);
    // A missing key leaves the list as it was, while an explicit null clears it.
    if (const Engine::Json* raw = fields.Raw("skippedPlatforms")) {
        if (raw->is_null()) {
            skippedPlatforms.reset();
        } else {
            // The list is wrapped in an object under the name Visit looks up, because the reader
            // works on records.
            Engine::Json wrapper = Engine::Json::object();
            wrapper["skippedPlatforms"] = *raw;
            SkippedPlatformsField field;
            Engine::JsonRecordReader reader;
            reader.ReadRecord(wrapper, field, {});
            for (const std::string& error : reader.Errors()) fields.Report(error);
            // A list replaces the old one even if some entries raised errors; any other value
            // leaves the old one in place.
            if (raw->is_array()) skippedPlatforms = std::move(field.skippedPlatforms);
        }
    }
}

}  // namespace Velmora::Tools
