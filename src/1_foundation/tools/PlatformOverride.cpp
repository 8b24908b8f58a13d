/*
 * Answers which platform, group and sub-category the game acts as, by laying one process-wide
 * override state over what the device reports. Queries reach that state through State(), which
 * parses the built-in text at first use; ApplyOverrideText and Reset go to RawState() and skip
 * that parse. The platform is taken from the override, else the replaced report, else the device,
 * and group and sub-category are derived from it unless they have an override of their own.
 */
#include "1_foundation/tools/PlatformOverride.h"

#include "1_foundation/engine/Device.h"
#include "1_foundation/tools/PlatformGroupExtensions.h"
#include "1_foundation/tools/RuntimePlatformExtensions.h"
#include "1_foundation/tools/RuntimePlatformSubCategoryExtensions.h"

namespace Velmora::Tools {

namespace {

struct OverrideState {
    bool textRead = false;
    std::optional<RuntimePlatform> runtimePlatformOverride;
    std::optional<PlatformGroup> platformGroupOverride;
    std::optional<RuntimePlatformSubCategory> subCategoryOverride;
    // Sits below the overrides: parsing an override text leaves it alone, so it survives
    // ApplyOverrideText, and an "rp:" override still wins over it.
    std::optional<RuntimePlatform> reportedPlatform;
};

OverrideState& RawState() {
    static OverrideState state;
    return state;
}

void ParseOverrideText(OverrideState& s, std::string_view text) {
    // Cleared first, so a new text never inherits parts of the last one: "pg:b" after "rp:a|c"
    // leaves at most the group that "b" names.
    s.runtimePlatformOverride.reset();
    s.platformGroupOverride.reset();
    s.subCategoryOverride.reset();
    if (text.starts_with(PlatformOverride::RUNTIME_PLATFORM_PREFIX)) {
        std::string_view rest = text.substr(PlatformOverride::RUNTIME_PLATFORM_PREFIX.size());
        const std::size_t bar = rest.find('|');
        // Without a bar, find gives npos and substr(0, npos) takes the whole rest: "rp:a|b" yields
        // the key "a" here, and so does "rp:a".
        const std::string_view platformKey = rest.substr(0, bar);
        s.runtimePlatformOverride = RuntimePlatformExtensions::TryFromKey(platformKey);
        if (bar != std::string_view::npos) {
            // Read independently of the platform key, so it can be set while an unknown platform
            // key leaves the platform override empty.
            s.subCategoryOverride = RuntimePlatformSubCategoryExtensions::TryFromKey(rest.substr(bar + 1));
        }
    } else if (text.starts_with(PlatformOverride::PLATFORM_GROUP_PREFIX)) {
        s.platformGroupOverride =
            PlatformGroupExtensions::TryFromKey(text.substr(PlatformOverride::PLATFORM_GROUP_PREFIX.size()));
    }
}

OverrideState& State() {
    OverrideState& s = RawState();
    if (!s.textRead) {
        s.textRead = true;
        ParseOverrideText(s, PlatformOverride::PLATFORM_OVERRIDE_PROD_VALUE);
    }
    return s;
}

}  // namespace

RuntimePlatform PlatformOverride::ReportedPlatform() {
    const OverrideState& s = State();
    if (s.reportedPlatform) return *s.reportedPlatform;
    // The device's value is cast, not translated, so its numbering has to agree with
    // RuntimePlatform's.
    return static_cast<RuntimePlatform>(Engine::Device::Platform().runtimePlatform);
}

RuntimePlatform PlatformOverride::GetCurrentRuntimePlatform(bool) {
    const OverrideState& s = State();
    // A "pg:" text does not show here: the answer is then still the reported platform, while
    // GetCurrentPlatformGroup gives the overriding group.
    return s.runtimePlatformOverride ? *s.runtimePlatformOverride : ReportedPlatform();
}

PlatformGroup PlatformOverride::GetCurrentPlatformGroup(bool considerEditor) {
    const OverrideState& s = State();
    if (s.platformGroupOverride) return *s.platformGroupOverride;
    return PlatformGroupExtensions::FromRuntimePlatform(GetCurrentRuntimePlatform(considerEditor));
}

std::optional<RuntimePlatformSubCategory> PlatformOverride::GetCurrentSubCategory(bool considerEditor) {
    const OverrideState& s = State();
    if (s.subCategoryOverride) return *s.subCategoryOverride;
    return RuntimePlatformSubCategoryExtensions::FromRuntimePlatform(
        GetCurrentRuntimePlatform(considerEditor));
}

bool PlatformOverride::IsStandalone() {
    return MatchesPlatformGroup(PlatformGroup::Standalone);
}

bool PlatformOverride::IsMobile() {
    return MatchesPlatformGroup(PlatformGroup::Mobile);
}

bool PlatformOverride::IsConsole() {
    return MatchesPlatformGroup(PlatformGroup::Consoles);
}

bool PlatformOverride::IsiOS() {
    return MatchesPlatform({RuntimePlatform::IOS});
}

bool PlatformOverride::IsAndroid() {
    return MatchesPlatform({RuntimePlatform::Android});
}

bool PlatformOverride::IsSwitch() {
    return MatchesPlatform({RuntimePlatform::Switch});
}

bool PlatformOverride::MatchesPlatform(std::initializer_list<RuntimePlatform> platforms) {
    return MatchesPlatform(std::span<const RuntimePlatform>(platforms.begin(), platforms.size()));
}

bool PlatformOverride::MatchesPlatform(std::span<const RuntimePlatform> platforms) {
    const OverrideState& s = State();
    const RuntimePlatform running =
        s.runtimePlatformOverride ? *s.runtimePlatformOverride : ReportedPlatform();
    const bool runningInEditor = RuntimePlatformExtensions::IsEditorPlatform(running);
    for (const RuntimePlatform platform : platforms) {
        // A group override switches the test from platforms to groups: a listed platform matches
        // when it belongs to the overriding group, so IsiOS() and IsAndroid() are both true if
        // that group holds both. The editor rule below applies only without such an override.
        if (s.platformGroupOverride) {
            if (PlatformGroupExtensions::FromRuntimePlatform(platform) == *s.platformGroupOverride)
                return true;
        } else if (platform == running ||
                   (runningInEditor && RuntimePlatformExtensions::IsEditorPlatform(platform))) {
            return true;
        }
    }
    return false;
}

bool PlatformOverride::MatchesPlatformGroup(PlatformGroup group) {
    return GetCurrentPlatformGroup() == group;
}

bool PlatformOverride::IsLowMemoryDevice() {
    // Strictly below: a device reporting exactly 2560 does not count. Overrides have no influence,
    // as the memory comes straight from the device.
    return Engine::Device::SystemMemoryMB() < LOW_MEMORY_DEVICE;
}

std::optional<RuntimePlatform> PlatformOverride::RuntimePlatformOverride() {
    return State().runtimePlatformOverride;
}

std::optional<PlatformGroup> PlatformOverride::PlatformGroupOverride() {
    return State().platformGroupOverride;
}

std::optional<RuntimePlatformSubCategory> PlatformOverride::SubCategoryOverride() {
    return State().subCategoryOverride;
}

bool PlatformOverride::HasOverride() {
    const OverrideState& s = State();
    return s.runtimePlatformOverride.has_value() || s.platformGroupOverride.has_value();
}

std::string PlatformOverride::GetPlatformOrGroupName(bool includeSubCategory, bool considerEditor) {
    const OverrideState& s = State();
    // includeSubCategory has no effect under a group override: the group's name is returned alone.
    if (s.platformGroupOverride)
        return std::string(PlatformGroupExtensions::GetName(*s.platformGroupOverride));
    std::string name = RuntimePlatformExtensions::GetName(GetCurrentRuntimePlatform(considerEditor));
    if (!includeSubCategory) return name;
    std::optional<RuntimePlatformSubCategory> subCategory;
    if (s.runtimePlatformOverride && s.subCategoryOverride) {
        subCategory = s.subCategoryOverride;
    } else {
        subCategory = GetCurrentSubCategory(considerEditor);
    }
    if (!subCategory) return name;
    const auto subName = RuntimePlatformSubCategoryExtensions::GetName(*subCategory);
    if (!subName) return name;
    return name + " (" + std::string(*subName) + ")";
}

void PlatformOverride::ApplyOverrideText(std::string_view text) {
    OverrideState& s = RawState();
    // Marks the text as read, or the next State() would parse the built-in text over this one.
    s.textRead = true;
    ParseOverrideText(s, text);
}

void PlatformOverride::SetReportedPlatform(std::optional<RuntimePlatform> platform) {
    State().reportedPlatform = platform;
}

void PlatformOverride::Reset() {
    // A fresh state has textRead off, so the next query parses the built-in text again.
    RawState() = OverrideState{};
}

}  // namespace Velmora::Tools
