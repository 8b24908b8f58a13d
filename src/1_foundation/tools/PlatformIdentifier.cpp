/*
 * Builds identifiers and answers questions about them, with `type` deciding which of the two
 * stored values counts. The factories fill only the matching value and leave the other at its
 * default. Queries check `type` first, so an Empty identifier yields nullopt or false throughout.
 */
#include "1_foundation/tools/PlatformIdentifier.h"

#include "1_foundation/tools/PlatformGroupExtensions.h"

namespace Velmora::Tools {

PlatformIdentifier PlatformIdentifier::ForGroup(PlatformGroup group) {
    PlatformIdentifier identifier;
    identifier.type = PlatformIdentifierType::Group;
    identifier.platformGroup = group;
    return identifier;
}

PlatformIdentifier PlatformIdentifier::ForPlatform(PlatformWithSubCategory platform) {
    PlatformIdentifier identifier;
    identifier.type = PlatformIdentifierType::Platform;
    identifier.platformWithSubCategory = platform;
    return identifier;
}

std::optional<PlatformGroup> PlatformIdentifier::GetIdentifierGroup(bool deductFromPlatform) const {
    if (type == PlatformIdentifierType::Group) return platformGroup;
    // Without the flag a platform identifier gives nullopt; with it, one for Android gives Mobile.
    if (type == PlatformIdentifierType::Platform && deductFromPlatform) {
        return PlatformGroupExtensions::FromRuntimePlatform(platformWithSubCategory.platform);
    }
    return std::nullopt;
}

std::optional<RuntimePlatform> PlatformIdentifier::IdentifierPlatform() const {
    if (type == PlatformIdentifierType::Platform) return platformWithSubCategory.platform;
    return std::nullopt;
}

std::optional<RuntimePlatformSubCategory> PlatformIdentifier::IdentifierPlatformSubCategory() const {
    if (type == PlatformIdentifierType::Platform && platformWithSubCategory.considerSubCategory) {
        return platformWithSubCategory.subCategory;
    }
    return std::nullopt;
}

bool PlatformIdentifier::MatchesPlatform(RuntimePlatform platform,
                                         std::optional<RuntimePlatformSubCategory> subCategory) const {
    if (type != PlatformIdentifierType::Platform) return false;
    // An identifier that does not narrow ignores `subCategory`, whether given or absent.
    if (!platformWithSubCategory.Narrows()) return platformWithSubCategory.platform == platform;
    return subCategory.has_value() && platformWithSubCategory.platform == platform &&
           platformWithSubCategory.subCategory == *subCategory;
}

// Compares group identifiers only: one for Android does not match Mobile here, though
// GetIdentifierGroup(true) would return that group.
bool PlatformIdentifier::MatchesPlatformGroup(PlatformGroup group) const {
    return type == PlatformIdentifierType::Group && platformGroup == group;
}

}  // namespace Velmora::Tools
