#pragma once

#include "1_foundation/tools/IPlatformIdentifierProvider.h"
#include "1_foundation/tools/PlatformGroup.h"
#include "1_foundation/tools/PlatformWithSubCategory.h"

#include <cstdint>
#include <optional>

namespace Velmora::Tools {

// What a platform identifier names.
enum class PlatformIdentifierType : std::int32_t {
    Empty = 0,
    Group = 1,
    Platform = 2,
};

// Names one platform (optionally one kind of device), one group, or nothing, in data such as the
// fallback table and the platform variants of texts. A new identifier is Empty.
class PlatformIdentifier : public IPlatformIdentifierProvider {
public:
    PlatformIdentifierType type = PlatformIdentifierType::Empty;
    PlatformGroup platformGroup = PlatformGroup::None;
    PlatformWithSubCategory platformWithSubCategory;

    PlatformIdentifier() = default;
    static PlatformIdentifier ForGroup(PlatformGroup group);
    static PlatformIdentifier ForPlatform(PlatformWithSubCategory platform);

    bool HasValue() const { return type != PlatformIdentifierType::Empty; }

    // A group identifier's group whatever `deductFromPlatform` is; with it, a platform
    // identifier's group (possibly None).
    std::optional<PlatformGroup> GetIdentifierGroup(bool deductFromPlatform) const override;
    std::optional<RuntimePlatform> IdentifierPlatform() const override;
    // The sub-category (possibly Undefined) of a platform identifier that narrows by it.
    std::optional<RuntimePlatformSubCategory> IdentifierPlatformSubCategory() const override;

    // Whether this names `3_services/platform`; a narrowed identifier also needs the same device kind, so an
    // absent `subCategory` never matches it.
    bool MatchesPlatform(RuntimePlatform platform,
                         std::optional<RuntimePlatformSubCategory> subCategory) const;
    bool MatchesPlatformGroup(PlatformGroup group) const;

    template <class V>
    void Visit(V& v) {
        v("type", type);
        v("platformGroup", platformGroup);
        v("platformWithSubCategory", platformWithSubCategory);
    }

    friend bool operator==(const PlatformIdentifier& a, const PlatformIdentifier& b) {
        return a.type == b.type && a.platformGroup == b.platformGroup &&
               a.platformWithSubCategory == b.platformWithSubCategory;
    }
};

}  // namespace Velmora::Tools
