/*
 * Checks the lookup tables for platforms, groups and device kinds, and the detection of a kind
 * from device data. Table tests compare names, keys and memberships row by row and read keys back
 * where that is allowed. Detection tests feed iOS model strings and Android display sizes to pure
 * functions, then drive the cached Android path through a replaceable query. That query and its
 * cached result are static state, so the order of setting, asking and resetting matters.
 */
#include <gtest/gtest.h>

#include "1_foundation/tools/PlatformGroupExtensions.h"
#include "1_foundation/tools/RuntimePlatformExtensions.h"
#include "1_foundation/tools/RuntimePlatformSubCategoryExtensions.h"
#include "PlatformTestSupport.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace Velmora::Tools {
namespace {

using P = RuntimePlatform;
using G = PlatformGroup;
using Sub = RuntimePlatformSubCategory;

// Expected table entries for one platform. The key is the stable identifier: the three editors
// share the name "Editor" but have different keys.
struct PlatformRow {
    P platform;
    std::string name;
    std::string key;
    G group;
};

TEST(PlatformTables, NameKeyAndGroupOfEveryPlatform) {
    // The last row is a value outside the enumeration: its number serves as both name and key, and
    // it belongs to no group.
    const std::vector<PlatformRow> rows = {
        {P::Windows, "Windows", "windows", G::Standalone},
        {P::MacOS, "macOS", "macos", G::Standalone},
        {P::Linux, "Linux", "linux", G::Standalone},
        {P::IOS, "iOS", "ios", G::Mobile},
        {P::Android, "Android", "android", G::Mobile},
        {P::tvOS, "tvOS", "tvos", G::None},
        {P::PS4, "PS4", "ps4", G::Consoles},
        {P::Switch, "Switch", "switch", G::Consoles},
        {P::XboxOne, "XboxOne", "xboxone", G::Consoles},
        {P::WebGLPlayer, "WebGLPlayer", "webglplayer", G::Other},
        {P::WindowsEditor, "Editor", "windowseditor", G::Other},
        {P::MacEditor, "Editor", "maceditor", G::Other},
        {P::LinuxEditor, "Editor", "linuxeditor", G::Other},
        {P{99}, "99", "99", G::None},
    };
    for (const PlatformRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(RuntimePlatformExtensions::GetName(row.platform), row.name);
        EXPECT_EQ(RuntimePlatformExtensions::GetKey(row.platform), row.key);
        EXPECT_EQ(PlatformGroupExtensions::FromRuntimePlatform(row.platform), row.group);
    }
}

TEST(PlatformTables, OnlyEligiblePlatformKeysReadBackExactly) {
    // Only this direction is guaranteed for all keys tested here: an eligible platform's key leads
    // back to the same platform.
    for (const P platform : RuntimePlatformExtensions::EligiblePlatforms()) {
        EXPECT_EQ(RuntimePlatformExtensions::TryFromKey(RuntimePlatformExtensions::GetKey(platform)),
                  platform);
    }
    // Ten is the number of named platforms in the table above without the three editors.
    EXPECT_EQ(RuntimePlatformExtensions::EligiblePlatforms().size(), 10u);
    // Reading is stricter than writing. GetKey produces "windowseditor" and "99", yet neither is
    // accepted back, and different case or a trailing space is refused too.
    for (const char* key : {"windowseditor", "Android", "android ", "", "99"}) {
        EXPECT_FALSE(RuntimePlatformExtensions::TryFromKey(key).has_value()) << key;
    }
    for (const P editor : RuntimePlatformExtensions::EditorPlatforms()) {
        EXPECT_TRUE(RuntimePlatformExtensions::IsEditorPlatform(editor));
    }
    EXPECT_FALSE(RuntimePlatformExtensions::IsEditorPlatform(P::Linux));
    EXPECT_EQ(RuntimePlatformExtensions::PlatformNameToKey("WebGLPlayer"), "webglplayer");
}

TEST(PlatformTables, GroupsAndTheirMembers) {
    // The order within each list is part of the check, as vectors are compared element by element.
    // None has no members, even though tvOS and unknown values map to it, so the two lookups are
    // not exact inverses.
    const std::vector<std::pair<G, std::vector<P>>> members = {
        {G::Standalone, {P::Windows, P::MacOS, P::Linux}},
        {G::Mobile, {P::IOS, P::Android}},
        {G::Consoles, {P::PS4, P::XboxOne, P::Switch}},
        {G::Other, {P::WebGLPlayer, P::MacEditor, P::WindowsEditor, P::LinuxEditor}},
        {G::None, {}},
    };
    for (const auto& [group, platforms] : members) {
        // Copied into a vector so that it can be compared with the expected list.
        const auto found = PlatformGroupExtensions::PlatformsOf(group);
        EXPECT_EQ(std::vector<P>(found.begin(), found.end()), platforms);
        const std::string_view key = PlatformGroupExtensions::GetKey(group);
        EXPECT_EQ(PlatformGroupExtensions::TryFromKey(key), group) << key;
    }
    EXPECT_EQ(PlatformGroupExtensions::GetName(G::Consoles), "Consoles");
    EXPECT_EQ(PlatformGroupExtensions::GetKey(G::Consoles), "consoles");
    EXPECT_TRUE(PlatformGroupExtensions::GetName(G{3}).empty());  // not a member: no name, no fault
    EXPECT_FALSE(PlatformGroupExtensions::TryFromKey("Mobile").has_value());
}

TEST(PlatformTables, SubCategoriesBelongToTheirPlatforms) {
    struct Row {
        Sub subCategory;
        std::string_view name;
        std::string_view key;
        std::optional<P> platform;
    };
    // Names such as "Phone" are short and leave the platform out, while keys carry it as a prefix.
    // Undefined fits several platforms, so it leads back to none.
    const std::vector<Row> rows = {
        {Sub::Undefined, "All", "all", std::nullopt},
        {Sub::iOS_iPhone, "iPhone", "ios_iphone", P::IOS},
        {Sub::iOS_iPad, "iPad", "ios_ipad", P::IOS},
        {Sub::Android_Phone, "Phone", "android_phone", P::Android},
        {Sub::Android_Tablet, "Tablet", "android_tablet", P::Android},
        {Sub::Switch_Docked, "Docked", "switch_docked", P::Switch},
        {Sub::Switch_Portable, "Portable", "switch_portable", P::Switch},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(RuntimePlatformSubCategoryExtensions::GetName(row.subCategory), row.name);
        EXPECT_EQ(RuntimePlatformSubCategoryExtensions::GetKey(row.subCategory), row.key);
        EXPECT_EQ(RuntimePlatformSubCategoryExtensions::TryFromKey(row.key), row.subCategory);
        EXPECT_EQ(RuntimePlatformSubCategoryExtensions::TryToRuntimePlatform(row.subCategory), row.platform);
    }
    // Values outside the enumeration give no name and no key, unlike unknown platforms, which fall
    // back to their number.
    EXPECT_FALSE(RuntimePlatformSubCategoryExtensions::GetName(Sub{7}).has_value());
    EXPECT_FALSE(RuntimePlatformSubCategoryExtensions::GetKey(Sub{-1}).has_value());

    for (const P platform : {P::IOS, P::Android, P::Switch}) {
        EXPECT_TRUE(RuntimePlatformSubCategoryExtensions::PlatformHasSubCategories(platform));
    }
    EXPECT_FALSE(RuntimePlatformSubCategoryExtensions::PlatformHasSubCategories(P::tvOS));

    std::vector<Sub> seen;
    // The callback's result controls the walk: true goes on, false stops. Undefined is not
    // visited, so Switch yields just its two real kinds.
    RuntimePlatformSubCategoryExtensions::ForEachPlatformSubCategory(P::Switch, [&](Sub s) {
        seen.push_back(s);
        return true;
    });
    EXPECT_EQ(seen, (std::vector<Sub>{Sub::Switch_Docked, Sub::Switch_Portable}));
    seen.clear();
    RuntimePlatformSubCategoryExtensions::ForEachPlatformSubCategory(P::IOS, [&](Sub s) {
        seen.push_back(s);
        return false;  // stops after the first
    });
    EXPECT_EQ(seen, std::vector<Sub>{Sub::iOS_iPhone});
    // A null callback is accepted and must not be called.
    RuntimePlatformSubCategoryExtensions::ForEachPlatformSubCategory(P::IOS, nullptr);
}

TEST(SubCategoryDetection, IOSDeviceModels) {
    // Case does not matter, and iPad is decided before iPhone: the fourth model contains both
    // words and counts as an iPad. An iPod is treated as an iPhone, while other or empty models
    // stay Undefined.
    const std::vector<std::pair<std::string_view, Sub>> models = {
        {"iPad13,4", Sub::iOS_iPad},          {"iPhone15,2", Sub::iOS_iPhone}, {"iPod9,1", Sub::iOS_iPhone},
        {"IPAD touch iphone", Sub::iOS_iPad}, {"AppleTV6,2", Sub::Undefined},  {"", Sub::Undefined},
    };
    for (const auto& [model, expected] : models) {
        EXPECT_EQ(RuntimePlatformSubCategoryExtensions::FromIOSDeviceModel(model), expected) << model;
    }
}

TEST(SubCategoryDetection, AndroidTabletsFromSevenInchesOfDiagonal) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Each row holds width and height in pixels, then the pixels per inch for each axis. The
    // fourth display measures 1080 / 400 = 2.7 by 2400 / 400 = 6 inches, a diagonal of about 6.6,
    // hence a phone. Where the density makes the diagonal not a number, every comparison with 7 is
    // false, so the result is Phone; a division of 1000 by 0 gives infinity, which passes the
    // limit.
    const std::vector<std::pair<AndroidDisplayMetrics, Sub>> displays = {
        {{420, 560, 60.0f, 80.0f}, Sub::Android_Tablet},  // 7 × 7 inches
        {{699, 0, 100.0f, 100.0f}, Sub::Android_Phone},   // 6.99 inches
        {{700, 0, 100.0f, 100.0f}, Sub::Android_Tablet},  // exactly 7.0
        {{1080, 2400, 400.0f, 400.0f}, Sub::Android_Phone},
        {{0, 0, 0.0f, 0.0f}, Sub::Android_Phone},  // not a number
        {{1000, 1000, nan, 100.0f}, Sub::Android_Phone},
        {{1000, 0, 0.0f, 100.0f}, Sub::Android_Tablet},  // infinitely wide: a tablet by the numbers
    };
    for (const auto& [metrics, expected] : displays) {
        EXPECT_EQ(RuntimePlatformSubCategoryExtensions::FromAndroidDisplay(metrics), expected)
            << metrics.widthPixels << "x" << metrics.heightPixels;
    }
}

class AndroidDetection : public Testing::PlatformTest {};

TEST_F(AndroidDetection, IsCachedAndAFailingBridgeIsLoggedOnce) {
    // Counts the runs of both queries below, which is how the test tells a cached answer from a
    // new detection.
    int calls = 0;
    RuntimePlatformSubCategoryExtensions::SetAndroidDisplayQuery(
        [&](std::string& error) -> std::optional<AndroidDisplayMetrics> {
            ++calls;
            error = "no current activity";
            return std::nullopt;
        });
    // The first call runs the query; the next must answer from the cache although the result was a
    // failure. This holds across two entry points, so they share one cache.
    EXPECT_EQ(RuntimePlatformSubCategoryExtensions::FromRuntimePlatform(P::Android), Sub::Undefined);
    EXPECT_EQ(RuntimePlatformSubCategoryExtensions::FromAndroidPlatform(), Sub::Undefined);
    EXPECT_EQ(calls, 1);
    // Guards the access to messages[0] and proves that the second call logged nothing.
    ASSERT_EQ(log.messages.size(), 1u);
    EXPECT_EQ(log.messages[0].type, Engine::LogType::Exception);
    EXPECT_TRUE(log.Contains("no current activity"));
    log.Expect("Android device kind could not be detected: no current activity");

    // Clears the cached Undefined. Without it the new query would not be asked and the kind would
    // stay as it was.
    RuntimePlatformSubCategoryExtensions::Reset();
    RuntimePlatformSubCategoryExtensions::SetAndroidDisplayQuery([&](std::string&) {
        ++calls;
        // 1600 / 213 is about 7.5 inches and 2560 / 213 about 12, a diagonal of about 14.2, well
        // into tablet size.
        return std::optional(AndroidDisplayMetrics{1600, 2560, 213.0f, 213.0f});
    });
    EXPECT_EQ(RuntimePlatformSubCategoryExtensions::FromAndroidPlatform(), Sub::Android_Tablet);
    EXPECT_EQ(RuntimePlatformSubCategoryExtensions::FromAndroidPlatform(), Sub::Android_Tablet);
    // One failed run and one successful run; the repeated call after the success was again served
    // from the cache.
    EXPECT_EQ(calls, 2);
}

TEST_F(AndroidDetection, OnlyPlatformsWithKindsAreDetected) {
    // This build has no bridge to Android: the kind is Undefined and the failure says why.
    EXPECT_EQ(RuntimePlatformSubCategoryExtensions::FromRuntimePlatform(P::Android), Sub::Undefined);
    EXPECT_TRUE(log.Contains("no bridge"));
    log.Expect("Android device kind could not be detected: no bridge");
    // Switch has kinds, but none is detected, so the answer is Undefined. Linux and tvOS have no
    // kinds at all and give no value, which callers can tell apart.
    EXPECT_EQ(RuntimePlatformSubCategoryExtensions::FromRuntimePlatform(P::Switch), Sub::Undefined);
    EXPECT_FALSE(RuntimePlatformSubCategoryExtensions::FromRuntimePlatform(P::Linux).has_value());
    EXPECT_FALSE(RuntimePlatformSubCategoryExtensions::FromRuntimePlatform(P::tvOS).has_value());
}

}  // namespace
}  // namespace Velmora::Tools
