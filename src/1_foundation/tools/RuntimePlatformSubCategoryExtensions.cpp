/*
 * Names the kinds of device within a platform and works out which kind the running device is. One
 * constant table links each kind to its platform, name and key, and the lookups in both directions
 * read it; Undefined is handled apart, as it has no row. Detection goes through
 * FromRuntimePlatform to one method per platform, which stores its first answer in shared state
 * and returns it from then on. The Android path depends on a display query that has to be set
 * before the first detection.
 */
#include "1_foundation/tools/RuntimePlatformSubCategoryExtensions.h"

#include "1_foundation/engine/AsciiText.h"
#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/PlatformLog.h"

#include <array>
#include <cmath>

namespace Velmora::Tools {

namespace {

using Sub = RuntimePlatformSubCategory;

// One row per kind. The views point at string literals, so GetName and GetKey can return them
// without copying or lifetime concerns.
struct SubCategoryEntry {
    Sub subCategory;
    RuntimePlatform platform;
    std::string_view name;
    std::string_view key;
};

// In value order, 1 to 6.
constexpr std::array subCategories{
    SubCategoryEntry{Sub::iOS_iPhone, RuntimePlatform::IOS, "iPhone", "ios_iphone"},
    SubCategoryEntry{Sub::iOS_iPad, RuntimePlatform::IOS, "iPad", "ios_ipad"},
    SubCategoryEntry{Sub::Android_Phone, RuntimePlatform::Android, "Phone", "android_phone"},
    SubCategoryEntry{Sub::Android_Tablet, RuntimePlatform::Android, "Tablet", "android_tablet"},
    SubCategoryEntry{Sub::Switch_Docked, RuntimePlatform::Switch, "Docked", "switch_docked"},
    SubCategoryEntry{Sub::Switch_Portable, RuntimePlatform::Switch, "Portable", "switch_portable"},
};

constexpr std::string_view undefinedName = "All";
constexpr std::string_view undefinedKey = "all";

// An empty optional means detection has not run yet, while a stored Undefined is a finished answer
// and is not tried again.
struct DetectionState {
    std::optional<Sub> detectedIOSSubCategory;
    std::optional<Sub> detectedAndroidSubCategory;
    std::optional<Sub> detectedSwitchSubCategory;
    RuntimePlatformSubCategoryExtensions::AndroidDisplayQuery androidDisplayQuery;
};

DetectionState& State() {
    static DetectionState state;
    return state;
}

// Undefined has no row and gives null, as does a number outside the enum; callers that accept
// Undefined test for it first.
const SubCategoryEntry* Find(Sub subCategory) {
    for (const SubCategoryEntry& entry : subCategories) {
        if (entry.subCategory == subCategory) return &entry;
    }
    return nullptr;
}

}  // namespace

std::optional<std::string_view> RuntimePlatformSubCategoryExtensions::GetName(Sub subCategory) {
    if (subCategory == Sub::Undefined) return undefinedName;
    if (const SubCategoryEntry* entry = Find(subCategory)) return entry->name;
    return std::nullopt;
}

std::optional<std::string_view> RuntimePlatformSubCategoryExtensions::GetKey(Sub subCategory) {
    if (subCategory == Sub::Undefined) return undefinedKey;
    if (const SubCategoryEntry* entry = Find(subCategory)) return entry->key;
    return std::nullopt;
}

std::optional<Sub> RuntimePlatformSubCategoryExtensions::TryFromKey(std::string_view key) {
    if (key == undefinedKey) return Sub::Undefined;
    for (const SubCategoryEntry& entry : subCategories) {
        if (entry.key == key) return entry.subCategory;
    }
    return std::nullopt;
}

std::optional<RuntimePlatform> RuntimePlatformSubCategoryExtensions::TryToRuntimePlatform(Sub subCategory) {
    // Undefined belongs to no single platform, so the failed lookup is the intended answer for it.
    if (const SubCategoryEntry* entry = Find(subCategory)) return entry->platform;
    return std::nullopt;
}

bool RuntimePlatformSubCategoryExtensions::PlatformHasSubCategories(RuntimePlatform platform) {
    return platform == RuntimePlatform::IOS || platform == RuntimePlatform::Android ||
           platform == RuntimePlatform::Switch;
}

void RuntimePlatformSubCategoryExtensions::ForEachPlatformSubCategory(
    RuntimePlatform platform, const std::function<bool(Sub)>& action) {
    // Calling an empty std::function throws, so a missing action ends the walk before it starts.
    if (!action) return;
    for (const SubCategoryEntry& entry : subCategories) {
        if (entry.platform == platform && !action(entry.subCategory)) return;
    }
}

std::optional<Sub> RuntimePlatformSubCategoryExtensions::FromRuntimePlatform(RuntimePlatform platform) {
    switch (platform) {
        case RuntimePlatform::IOS:
            return FromIOSPlatform();
        case RuntimePlatform::Android:
            return FromAndroidPlatform();
        case RuntimePlatform::Switch:
            return FromSwitchPlatform();
        // No value here means the platform has no kinds, which differs from Undefined, the answer
        // for a device whose kind is not known.
        default:
            return std::nullopt;
    }
}

Sub RuntimePlatformSubCategoryExtensions::FromIOSPlatform() {
    DetectionState& s = State();
    if (!s.detectedIOSSubCategory)
        s.detectedIOSSubCategory = FromIOSDeviceModel(Engine::Device::DeviceModel());
    return *s.detectedIOSSubCategory;
}

// Asks the display query once and classifies what it returns. A failure is stored as Undefined
// too, so the exception line is logged once rather than at each request.
Sub RuntimePlatformSubCategoryExtensions::FromAndroidPlatform() {
    DetectionState& s = State();
    if (s.detectedAndroidSubCategory) return *s.detectedAndroidSubCategory;
    // This text is what gets logged when no query is set; a query that fails can replace it with
    // its own reason.
    std::string error = "no bridge to the Android platform in this build";
    std::optional<AndroidDisplayMetrics> metrics;
    if (s.androidDisplayQuery) metrics = s.androidDisplayQuery(error);
    if (metrics) {
        s.detectedAndroidSubCategory = FromAndroidDisplay(*metrics);
    } else {
        Engine::PlatformLog::Write(Engine::LogType::Exception,
                                   "Android device kind could not be detected: " + error,
                                   "RuntimePlatformSubCategoryExtensions");
        s.detectedAndroidSubCategory = Sub::Undefined;
    }
    return *s.detectedAndroidSubCategory;
}

Sub RuntimePlatformSubCategoryExtensions::FromSwitchPlatform() {
    DetectionState& s = State();
    // Storing Undefined keeps the same pattern as the other platforms, although there is nothing
    // to detect.
    if (!s.detectedSwitchSubCategory) s.detectedSwitchSubCategory = Sub::Undefined;
    return *s.detectedSwitchSubCategory;
}

Sub RuntimePlatformSubCategoryExtensions::FromIOSDeviceModel(std::string_view model) {
    // Lower-casing first makes the search ignore case: "iPad13,4" becomes "ipad13,4" and contains
    // "ipad". A model with none of the three words, or an empty one, ends as Undefined.
    const std::string lower = Engine::AsciiText::ToLower(model);
    if (lower.find("ipad") != std::string::npos) return Sub::iOS_iPad;
    if (lower.find("iphone") != std::string::npos || lower.find("ipod") != std::string::npos) {
        return Sub::iOS_iPhone;
    }
    return Sub::Undefined;
}

Sub RuntimePlatformSubCategoryExtensions::FromAndroidDisplay(const AndroidDisplayMetrics& metrics) {
    // Single precision throughout, as the display reports its densities.
    const float width = static_cast<float>(metrics.widthPixels) / metrics.xdpi;
    const float height = static_cast<float>(metrics.heightPixels) / metrics.ydpi;
    const float widthSquared = width * width;
    const float heightSquared = height * height;
    // Pixels divided by density give inches. 1080 x 2400 at 400 dpi is 2.7 by 6 inches, a diagonal
    // of about 6.6 and so a phone; 1200 x 1920 at 240 dpi is 5 by 8, about 9.4 and so a tablet.
    const float diagonal = std::sqrt(widthSquared + heightSquared);
    // A diagonal that is not a number fails this test and reads as a phone.
    return diagonal >= ANDROID_MIN_TABLET_SCREEN_SIZE ? Sub::Android_Tablet : Sub::Android_Phone;
}

// Setting a query does not clear a stored answer: once Android detection has run, a new query is
// used only after Reset. An empty query makes the next detection fail.
void RuntimePlatformSubCategoryExtensions::SetAndroidDisplayQuery(AndroidDisplayQuery query) {
    State().androidDisplayQuery = std::move(query);
}

void RuntimePlatformSubCategoryExtensions::Reset() {
    // Replacing the whole state clears the three answers and the query together, so a field added
    // later is reset as well.
    State() = DetectionState{};
}

}  // namespace Velmora::Tools
