#pragma once

#include "1_foundation/tools/PlatformGroup.h"
#include "1_foundation/tools/RuntimePlatform.h"
#include "1_foundation/tools/RuntimePlatformSubCategory.h"

#include <optional>

namespace Velmora::Tools {

// A point of view from which platform variants are chosen: a platform or group named in data,
// or the running device as a property or a modifier sees it.
class IPlatformIdentifierProvider {
public:
    virtual ~IPlatformIdentifierProvider() = default;

    // The group named directly; with `deductFromPlatform`, also one derived from the platform.
    virtual std::optional<PlatformGroup> GetIdentifierGroup(bool deductFromPlatform) const = 0;
    virtual std::optional<RuntimePlatform> IdentifierPlatform() const = 0;
    virtual std::optional<RuntimePlatformSubCategory> IdentifierPlatformSubCategory() const = 0;

protected:
    IPlatformIdentifierProvider() = default;
    IPlatformIdentifierProvider(const IPlatformIdentifierProvider&) = default;
    IPlatformIdentifierProvider& operator=(const IPlatformIdentifierProvider&) = default;
};

}  // namespace Velmora::Tools
