/*
 * Answers every query from constant tables: one ties each group to its name and key, the others
 * list the platforms of each group. Lookup by platform has no table of its own but searches the
 * lists that PlatformsOf returns, so both directions agree. A new group needs an entry in
 * `groups`, a platform list, a case in PlatformsOf and a place in `groupsWithMembers`.
 */
#include "1_foundation/tools/PlatformGroupExtensions.h"

#include <array>

namespace Velmora::Tools {

namespace {

struct GroupEntry {
    PlatformGroup group;
    std::string_view name;
    std::string_view key;
};

constexpr std::array groups{
    GroupEntry{PlatformGroup::None, "None", "none"},
    GroupEntry{PlatformGroup::Standalone, "Standalone", "standalone"},
    GroupEntry{PlatformGroup::Mobile, "Mobile", "mobile"},
    GroupEntry{PlatformGroup::Consoles, "Consoles", "consoles"},
    GroupEntry{PlatformGroup::Other, "Other", "other"},
};

constexpr std::array standalonePlatforms{RuntimePlatform::Windows, RuntimePlatform::MacOS,
                                         RuntimePlatform::Linux};
constexpr std::array mobilePlatforms{RuntimePlatform::IOS, RuntimePlatform::Android};
constexpr std::array consolePlatforms{RuntimePlatform::PS4, RuntimePlatform::XboxOne,
                                      RuntimePlatform::Switch};
// Editors count as Other, so WindowsEditor does not resolve to Standalone.
constexpr std::array otherPlatforms{RuntimePlatform::WebGLPlayer, RuntimePlatform::MacEditor,
                                    RuntimePlatform::WindowsEditor, RuntimePlatform::LinuxEditor};

// None is left out because it has no platforms to search.
constexpr std::array groupsWithMembers{PlatformGroup::Standalone, PlatformGroup::Mobile,
                                       PlatformGroup::Consoles, PlatformGroup::Other};

}  // namespace

std::string_view PlatformGroupExtensions::GetName(PlatformGroup group) {
    for (const GroupEntry& entry : groups) {
        if (entry.group == group) return entry.name;
    }
    return {};
}

std::string_view PlatformGroupExtensions::GetKey(PlatformGroup group) {
    for (const GroupEntry& entry : groups) {
        if (entry.group == group) return entry.key;
    }
    return {};
}

// The key "none" gives a present value, PlatformGroup::None, whereas "Mobile" or an empty key
// gives nullopt.
std::optional<PlatformGroup> PlatformGroupExtensions::TryFromKey(std::string_view key) {
    for (const GroupEntry& entry : groups) {
        if (entry.key == key) return entry.group;
    }
    return std::nullopt;
}

// Android, for example, is missed in the Standalone list and found second in the Mobile one.
PlatformGroup PlatformGroupExtensions::FromRuntimePlatform(RuntimePlatform platform) {
    for (const PlatformGroup group : groupsWithMembers) {
        for (const RuntimePlatform member : PlatformsOf(group)) {
            if (member == platform) return group;
        }
    }
    return PlatformGroup::None;
}

// The spans view constants of static storage, so callers may keep them.
std::span<const RuntimePlatform> PlatformGroupExtensions::PlatformsOf(PlatformGroup group) {
    switch (group) {
        case PlatformGroup::Standalone:
            return standalonePlatforms;
        case PlatformGroup::Mobile:
            return mobilePlatforms;
        case PlatformGroup::Consoles:
            return consolePlatforms;
        case PlatformGroup::Other:
            return otherPlatforms;
        case PlatformGroup::None:
            break;
    }
    return {};
}

}  // namespace Velmora::Tools
