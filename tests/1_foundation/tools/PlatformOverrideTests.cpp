/*
 * Tests how the current platform, group and device kind are worked out, and how an override text
 * changes the answers. Texts start with "rp:" for a platform, optionally followed by "|" and a
 * kind, or with "pg:" for a group. The override and the simulated platform set by RunAs are shared
 * static state, so within a test each call builds on what earlier ones left behind.
 */
#include <gtest/gtest.h>

#include "1_foundation/engine/Device.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "PlatformTestSupport.h"

#include <optional>
#include <string>
#include <vector>

namespace Velmora::Tools {
namespace {

using Testing::RunAs;
using P = RuntimePlatform;
using G = PlatformGroup;
using Sub = RuntimePlatformSubCategory;

class PlatformOverrideTest : public Testing::PlatformTest {};

// The baseline without override: the real platform decides, and Linux has no device kinds, so the
// kind is absent and not Undefined.
TEST_F(PlatformOverrideTest, ThisBuildRunsAsALinuxDesktop) {
    EXPECT_EQ(PlatformOverride::GetCurrentRuntimePlatform(), P::Linux);
    EXPECT_EQ(PlatformOverride::GetCurrentPlatformGroup(), G::Standalone);
    EXPECT_FALSE(PlatformOverride::GetCurrentSubCategory().has_value());
    EXPECT_TRUE(PlatformOverride::IsStandalone());
    EXPECT_FALSE(PlatformOverride::IsMobile() || PlatformOverride::IsConsole());
    EXPECT_FALSE(PlatformOverride::IsAndroid() || PlatformOverride::IsiOS() || PlatformOverride::IsSwitch());
    EXPECT_FALSE(PlatformOverride::HasOverride());
    EXPECT_EQ(PlatformOverride::GetPlatformOrGroupName(true), "Linux");
}

TEST_F(PlatformOverrideTest, OverrideTexts) {
    // hasOverride has its own column because it does not follow from a parsed kind: an unknown
    // platform with a valid kind stores the kind, yet counts as no override.
    struct Row {
        std::string text;
        std::optional<P> platform;
        std::optional<G> group;
        std::optional<Sub> subCategory;
        bool hasOverride;
    };
    // The parts after "rp:" are read independently, so a bad kind such as "tablet" leaves Android
    // in force, and "all" gives the kind Undefined. After "pg:" the entire rest is the key, which
    // is why "consoles|x" names no group.
    const std::vector<Row> rows = {
        {"none", std::nullopt, std::nullopt, std::nullopt, false},
        {"rp:android", P::Android, std::nullopt, std::nullopt, true},
        {"rp:ios|ios_ipad", P::IOS, std::nullopt, Sub::iOS_iPad, true},
        {"rp:switch|all", P::Switch, std::nullopt, Sub::Undefined, true},
        {"rp:nowhere|android_tablet", std::nullopt, std::nullopt, Sub::Android_Tablet, false},
        {"rp:android|tablet", P::Android, std::nullopt, std::nullopt, true},
        {"rp:Android", std::nullopt, std::nullopt, std::nullopt, false},    // keys are case-sensitive
        {"rp:maceditor", std::nullopt, std::nullopt, std::nullopt, false},  // editors have no key
        {"pg:consoles", std::nullopt, G::Consoles, std::nullopt, true},
        {"pg:consoles|x", std::nullopt, std::nullopt, std::nullopt, false},
        {"pg:", std::nullopt, std::nullopt, std::nullopt, false},
        {"android", std::nullopt, std::nullopt, std::nullopt, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        // Nothing is reset between rows, so each text must also clear what the previous one set.
        // The row with "rp:nowhere" follows "rp:switch|all" and has to end with no platform.
        PlatformOverride::ApplyOverrideText(row.text);
        EXPECT_EQ(PlatformOverride::RuntimePlatformOverride(), row.platform);
        EXPECT_EQ(PlatformOverride::PlatformGroupOverride(), row.group);
        EXPECT_EQ(PlatformOverride::SubCategoryOverride(), row.subCategory);
        EXPECT_EQ(PlatformOverride::HasOverride(), row.hasOverride);
    }
}

TEST_F(PlatformOverrideTest, OverridesDecideThePlatformAndGroupQueries) {
    PlatformOverride::ApplyOverrideText("rp:android|android_phone");
    EXPECT_EQ(PlatformOverride::GetCurrentRuntimePlatform(), P::Android);
    EXPECT_EQ(PlatformOverride::GetCurrentPlatformGroup(), G::Mobile);
    EXPECT_EQ(PlatformOverride::GetCurrentSubCategory(), Sub::Android_Phone);
    EXPECT_TRUE(PlatformOverride::IsMobile() && PlatformOverride::IsAndroid());
    EXPECT_FALSE(PlatformOverride::IsStandalone());
    // The argument chooses whether the device kind is added in brackets.
    EXPECT_EQ(PlatformOverride::GetPlatformOrGroupName(true), "Android (Phone)");
    EXPECT_EQ(PlatformOverride::GetPlatformOrGroupName(false), "Android");

    // A group override matches every platform of the group, and names only the group.
    PlatformOverride::ApplyOverrideText("pg:consoles");
    // A group override leaves the current platform at Linux; only the group and the matching
    // queries change. IsSwitch is true below because Switch is one of the consoles.
    EXPECT_EQ(PlatformOverride::GetCurrentRuntimePlatform(), P::Linux);
    EXPECT_EQ(PlatformOverride::GetCurrentPlatformGroup(), G::Consoles);
    EXPECT_TRUE(PlatformOverride::IsConsole() && PlatformOverride::IsSwitch());
    // One fitting platform in the list is enough: Android is no console, but XboxOne is.
    EXPECT_TRUE(PlatformOverride::MatchesPlatform({P::Android, P::XboxOne}));
    // The real platform no longer matches itself, since Linux belongs to Standalone and the
    // override says Consoles.
    EXPECT_FALSE(PlatformOverride::MatchesPlatform({P::Linux}));
    EXPECT_EQ(PlatformOverride::GetPlatformOrGroupName(true), "Consoles");
}

TEST_F(PlatformOverrideTest, TvOSIsInNoGroup) {
    RunAs(P::tvOS);
    EXPECT_EQ(PlatformOverride::GetCurrentPlatformGroup(), G::None);
    EXPECT_FALSE(PlatformOverride::IsStandalone() || PlatformOverride::IsMobile() ||
                 PlatformOverride::IsConsole());
    // G::None can be matched here because the query compares it with the current group, which for
    // tvOS is exactly that.
    EXPECT_TRUE(PlatformOverride::MatchesPlatformGroup(G::None));
    EXPECT_EQ(PlatformOverride::GetPlatformOrGroupName(true), "tvOS");
}

TEST_F(PlatformOverrideTest, AnyEditorMatchesAnyEditor) {
    RunAs(P::MacEditor);
    // Editors are interchangeable when matching, so code that asks for one editor platform also
    // runs in the others.
    EXPECT_TRUE(PlatformOverride::MatchesPlatform({P::WindowsEditor}));
    EXPECT_TRUE(PlatformOverride::MatchesPlatform({P::Linux, P::LinuxEditor}));
    // An editor does not count as the desktop platform it runs on, and an empty list matches
    // nothing.
    EXPECT_FALSE(PlatformOverride::MatchesPlatform({P::MacOS}));
    EXPECT_FALSE(PlatformOverride::MatchesPlatform(std::span<const P>{}));
    EXPECT_EQ(PlatformOverride::GetCurrentPlatformGroup(), G::Other);
    EXPECT_EQ(PlatformOverride::GetPlatformOrGroupName(true), "Editor");

    // The rule does not work the other way: a Linux player is not taken for the Linux editor.
    RunAs(P::Linux);
    EXPECT_FALSE(PlatformOverride::MatchesPlatform({P::LinuxEditor}));
}

TEST_F(PlatformOverrideTest, NameCarriesTheDeviceKind) {
    RunAs(P::IOS, Sub::iOS_iPad);
    EXPECT_EQ(PlatformOverride::GetPlatformOrGroupName(true), "iOS (iPad)");
    // Undefined is a kind that is present, so it is still named, as "All"; only an absent kind
    // leaves the brackets out.
    RunAs(P::Android, Sub::Undefined);
    EXPECT_EQ(PlatformOverride::GetPlatformOrGroupName(true), "Android (All)");
    // The device is still simulated as Android, but both platform and kind in the name come from
    // the override.
    PlatformOverride::ApplyOverrideText("rp:switch|switch_docked");
    EXPECT_EQ(PlatformOverride::GetPlatformOrGroupName(true), "Switch (Docked)");
}

// The limit itself is not low: 2559 counts as low memory and 2560 does not.
TEST_F(PlatformOverrideTest, LowMemoryIsBelow2560Megabytes) {
    Engine::Device::SetSystemMemoryMB(2559);
    EXPECT_TRUE(PlatformOverride::IsLowMemoryDevice());
    Engine::Device::SetSystemMemoryMB(2560);
    EXPECT_FALSE(PlatformOverride::IsLowMemoryDevice());
}

}  // namespace
}  // namespace Velmora::Tools
