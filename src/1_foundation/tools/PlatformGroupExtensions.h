#pragma once

#include "1_foundation/tools/PlatformGroup.h"
#include "1_foundation/tools/RuntimePlatform.h"

#include <optional>
#include <span>
#include <string_view>

namespace Velmora::Tools {

// Names, keys and members of the platform groups. A platform belongs to at most one group.
class PlatformGroupExtensions {
public:
    // "None", "Standalone", "Mobile", "Consoles", "Other"; empty for a value that is no member.
    static std::string_view GetName(PlatformGroup group);
    // The lower-case name ("mobile"); empty for a value that is no member.
    static std::string_view GetKey(PlatformGroup group);
    // Exact, case-sensitive comparison.
    static std::optional<PlatformGroup> TryFromKey(std::string_view key);
    // The platform's group, None when it is in none (tvOS, unknown values).
    static PlatformGroup FromRuntimePlatform(RuntimePlatform platform);
    // The members of a group in their fixed order; empty for None.
    static std::span<const RuntimePlatform> PlatformsOf(PlatformGroup group);
};

}  // namespace Velmora::Tools
