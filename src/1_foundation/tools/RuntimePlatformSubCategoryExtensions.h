#pragma once

#include "1_foundation/tools/RuntimePlatform.h"
#include "1_foundation/tools/RuntimePlatformSubCategory.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Velmora::Tools {

// What the Android display reports, through the bridge to the Android platform's objects.
struct AndroidDisplayMetrics {
    int widthPixels = 0;
    int heightPixels = 0;
    float xdpi = 0.0f;
    float ydpi = 0.0f;
};

// Names and keys of device kinds, which platform each belongs to, and the detection of the
// running device's kind. Each platform's detection runs at its first request and its answer,
// whatever it is, holds for the life of the process.
class RuntimePlatformSubCategoryExtensions {
public:
    // Screens with a diagonal of at least this many inches are tablets.
    static constexpr float ANDROID_MIN_TABLET_SCREEN_SIZE = 7.0f;

    // Asks the Android display for its metrics; nothing, with `error` set, when the bridge fails.
    using AndroidDisplayQuery = std::function<std::optional<AndroidDisplayMetrics>(std::string& error)>;

    // "All" for Undefined, "iPhone", "iPad", "Phone", "Tablet", "Docked", "Portable"; nothing for
    // a value outside the table.
    static std::optional<std::string_view> GetName(RuntimePlatformSubCategory subCategory);
    // "all" for Undefined, else the lower-case member name ("android_tablet").
    static std::optional<std::string_view> GetKey(RuntimePlatformSubCategory subCategory);
    static std::optional<RuntimePlatformSubCategory> TryFromKey(std::string_view key);
    // The platform a kind belongs to; nothing for Undefined.
    static std::optional<RuntimePlatform> TryToRuntimePlatform(RuntimePlatformSubCategory subCategory);
    static bool PlatformHasSubCategories(RuntimePlatform platform);
    // Calls `action` for each kind of `3_services/platform` in value order until it returns false.
    static void ForEachPlatformSubCategory(RuntimePlatform platform,
                                           const std::function<bool(RuntimePlatformSubCategory)>& action);

    // The detected kind of the running device for iOS, Android and Switch; nothing otherwise.
    static std::optional<RuntimePlatformSubCategory> FromRuntimePlatform(RuntimePlatform platform);
    static RuntimePlatformSubCategory FromIOSPlatform();
    static RuntimePlatformSubCategory FromAndroidPlatform();
    // Docked and portable are never told apart: always Undefined.
    static RuntimePlatformSubCategory FromSwitchPlatform();

    // The kind an iOS device model names ("iPad13,4" is an iPad; "iPod" counts as an iPhone).
    static RuntimePlatformSubCategory FromIOSDeviceModel(std::string_view model);
    // Phone or tablet by the screen's diagonal in inches; a diagonal that is not a number is a phone.
    static RuntimePlatformSubCategory FromAndroidDisplay(const AndroidDisplayMetrics& metrics);

    // The bridge to the Android display. This build has none, so Android detection fails (and
    // says so) unless one is set.
    static void SetAndroidDisplayQuery(AndroidDisplayQuery query);
    // Forgets the detections and the display query (tests).
    static void Reset();
};

}  // namespace Velmora::Tools
