#pragma once

#include "1_foundation/tools/PlatformGroup.h"
#include "1_foundation/tools/RuntimePlatform.h"
#include "1_foundation/tools/RuntimePlatformSubCategory.h"

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Velmora::Tools {

// Which platform, group and kind of device the game runs as. The answers come from the platform
// layer, unless the override text ("rp:<platform key>[|<sub-category key>]" or "pg:<group key>")
// makes the game act as another platform or group. A shipped game uses "none", which overrides
// nothing; tests set their own text, or replace the platform the platform layer reports.
// Process-wide; the override text is read once, before the first query.
class PlatformOverride {
public:
    static constexpr std::string_view PLATFORM_OVERRIDE_PROD_VALUE = "none";
    static constexpr std::string_view RUNTIME_PLATFORM_PREFIX = "rp:";
    static constexpr std::string_view PLATFORM_GROUP_PREFIX = "pg:";
    // Devices with less memory than this, in megabytes, save on effects and memory.
    static constexpr int LOW_MEMORY_DEVICE = 2560;
    // The stored setting a development build could take the override text from.
    static constexpr std::string_view PREFNAME_PLATFORM_OVERRIDE = "velmora.debug.platformOverride";

    // `considerEditor` does not change the answers; callers say whether they care for editors.
    static RuntimePlatform GetCurrentRuntimePlatform(bool considerEditor = true);
    static PlatformGroup GetCurrentPlatformGroup(bool considerEditor = true);
    static std::optional<RuntimePlatformSubCategory> GetCurrentSubCategory(bool considerEditor = true);

    static bool IsStandalone();
    static bool IsMobile();
    static bool IsConsole();
    static bool IsiOS();
    static bool IsAndroid();
    static bool IsSwitch();
    // Whether the game runs as one of `platforms`; any editor platform matches any editor.
    static bool MatchesPlatform(std::span<const RuntimePlatform> platforms);
    static bool MatchesPlatform(std::initializer_list<RuntimePlatform> platforms);
    static bool MatchesPlatformGroup(PlatformGroup group);
    // Less system memory than LOW_MEMORY_DEVICE megabytes.
    static bool IsLowMemoryDevice();

    static std::optional<RuntimePlatform> RuntimePlatformOverride();
    static std::optional<PlatformGroup> PlatformGroupOverride();
    static std::optional<RuntimePlatformSubCategory> SubCategoryOverride();
    // A platform or group override is set (a sub-category override alone does not count).
    static bool HasOverride();

    // For display: the overriding group's name, or the platform's name, with its device kind in
    // brackets when asked for ("iOS (iPad)").
    static std::string GetPlatformOrGroupName(bool includeSubCategory, bool considerEditor = true);

    // Replaces the override text and reads it again (tests, developer tools). Keys that are not
    // in their tables leave their override unset.
    static void ApplyOverrideText(std::string_view text);
    // Replaces the platform the platform layer reports (tests); nothing restores the real one.
    static void SetReportedPlatform(std::optional<RuntimePlatform> platform);
    // Back to the shipped text and the reported platform.
    static void Reset();

private:
    static RuntimePlatform ReportedPlatform();
};

}  // namespace Velmora::Tools
