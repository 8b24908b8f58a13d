#include <gtest/gtest.h>

#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/JsonRecord.h"
#include "1_foundation/tools/OverridableProperties.h"
#include "1_foundation/tools/PlatformOverrideFallbacks.h"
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

PlatformWithSubCategory Key(P platform, std::optional<Sub> narrowedTo = std::nullopt) {
    return {platform, narrowedTo.has_value(), narrowedTo.value_or(Sub::Undefined)};
}

PlatformIdentifier Platform(P platform, std::optional<Sub> narrowedTo = std::nullopt) {
    return PlatformIdentifier::ForPlatform(Key(platform, narrowedTo));
}

FallbackMatch Falls(PlatformIdentifier source, PlatformIdentifier fallback) {
    return {std::move(source), std::move(fallback)};
}

class OverridablePropertyTest : public Testing::PlatformTest {
protected:
    static void UseFallbacks(std::vector<FallbackMatch> matches) {
        PlatformOverrideFallbacks table;
        table.fallbackMatches = std::move(matches);
        PlatformOverrideFallbacks::Replace(std::move(table));
    }
};

// One property with variants of every kind, read on every platform against one fallback table.
TEST_F(OverridablePropertyTest, ResolutionTablePerPlatformGroupAndFallback) {
    UseFallbacks({
        Falls(PlatformIdentifier::ForGroup(G::Other), Platform(P::IOS, Sub::iOS_iPad)),
        Falls(Platform(P::MacOS), Platform(P::Windows)), Falls(Platform(P::Linux), Platform(P::Windows)),
        Falls(Platform(P::IOS), Platform(P::Android)),
        Falls(Platform(P::Android), Platform(P::Windows)),  // never used: Android has its own variant
    });
    OverridableStringProperty prototype{"default"};
    prototype.platformOverrides = {Key(P::Android), Key(P::IOS, Sub::iOS_iPad), Key(P::Windows),
                                   Key(P::Switch, Sub::Switch_Docked)};
    prototype.platformValueOverrides = {"android", "ipad", "windows", "docked"};
    prototype.platformGroupOverrides = {G::Consoles, G::None};
    prototype.platformGroupValueOverrides = {"consoles", "no group"};
    prototype.hasEditorOverride = true;
    prototype.editorValueOverride = "editor";

    struct Row {
        P platform;
        std::optional<Sub> subCategory;
        std::string expected;
        const char* why;
    };
    const std::vector<Row> rows = {
        {P::Windows, std::nullopt, "windows", "own platform variant"},
        {P::MacOS, std::nullopt, "windows", "platform fallback"},
        {P::Linux, std::nullopt, "windows", "platform fallback (this build)"},
        {P::IOS, Sub::iOS_iPad, "ipad", "variant narrowed to the device"},
        {P::IOS, Sub::iOS_iPhone, "android", "narrowed variant does not apply; iOS falls back to Android"},
        {P::Android, Sub::Android_Tablet, "android", "unnarrowed variant for every device"},
        {P::Android, Sub::Undefined, "android", "unnarrowed variant when detection failed"},
        {P::tvOS, std::nullopt, "no group", "group None has a variant"},
        {P::Switch, Sub::Switch_Docked, "docked", "narrowed variant"},
        {P::Switch, Sub::Undefined, "consoles", "group variant"},
        {P::PS4, std::nullopt, "consoles", "group variant"},
        {P::XboxOne, std::nullopt, "consoles", "group variant"},
        {P::WebGLPlayer, std::nullopt, "ipad", "group fallback to a narrowed platform"},
        {P::WindowsEditor, std::nullopt, "editor", "editor variant"},
        {P::MacEditor, std::nullopt, "editor", "editor variant"},
        {P::LinuxEditor, std::nullopt, "editor", "editor variant"},
        {P{99}, std::nullopt, "no group", "an unknown platform is in group None"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(RuntimePlatformExtensions::GetName(row.platform) + ": " + row.why);
        RunAs(row.platform, row.subCategory);
        const OverridableStringProperty property = prototype;
        EXPECT_EQ(property.Value(), row.expected);
    }
}

TEST_F(OverridablePropertyTest, AFreshPropertyAnswersItsDefaultAndKeepsIt) {
    OverridableIntProperty count;
    EXPECT_FALSE(count.RuntimeValueHasBeenSet());
    EXPECT_EQ(count.Value(), 0);
    EXPECT_TRUE(count.RuntimeValueHasBeenSet());
    const int asValue = count;  // reads as its value
    EXPECT_EQ(asValue, 0);

    // Resolved once: neither a new platform nor a new table changes it.
    OverridableFloatProperty speed{1.0f};
    speed.platformGroupOverrides = {G::Mobile};
    speed.platformGroupValueOverrides = {2.0f};
    EXPECT_EQ(speed.Value(), 1.0f);
    RunAs(P::Android, Sub::Android_Phone);
    EXPECT_EQ(speed.Value(), 1.0f);
    EXPECT_EQ(OverridableFloatProperty(speed).Value(), 1.0f);  // a copy keeps the fixed value
}

TEST_F(OverridablePropertyTest, NarrowedAndUnnarrowedKeysGoByListOrder) {
    RunAs(P::Android, Sub::Android_Tablet);
    OverridableStringProperty unnarrowedFirst;
    unnarrowedFirst.platformOverrides = {Key(P::Android), Key(P::Android, Sub::Android_Tablet)};
    unnarrowedFirst.platformValueOverrides = {"a", "b"};
    EXPECT_EQ(unnarrowedFirst.Value(), "a");

    OverridableStringProperty narrowedFirst;
    narrowedFirst.platformOverrides = {Key(P::Android, Sub::Android_Tablet), Key(P::Android)};
    narrowedFirst.platformValueOverrides = {"b", "a"};
    EXPECT_EQ(narrowedFirst.Value(), "b");

    // A narrowed key and a key that narrows only in name (kind given, narrowing off).
    OverridableStringProperty loose;
    loose.platformOverrides = {Key(P::Android, Sub::Android_Phone), {P::Android, false, Sub::Android_Phone}};
    loose.platformValueOverrides = {"phone", "every android"};
    EXPECT_EQ(loose.Value(), "every android");
}

TEST_F(OverridablePropertyTest, PlatformVariantWinsOverGroupVariant) {
    RunAs(P::Android, Sub::Android_Phone);
    OverridableStringProperty groupOnly;
    groupOnly.platformGroupOverrides = {G::Mobile};
    groupOnly.platformGroupValueOverrides = {"c"};
    EXPECT_EQ(groupOnly.Value(), "c");

    OverridableStringProperty both = OverridableStringProperty{};
    both.platformGroupOverrides = {G::Mobile};
    both.platformGroupValueOverrides = {"c"};
    both.platformOverrides = {Key(P::Android)};
    both.platformValueOverrides = {"android"};
    EXPECT_EQ(both.Value(), "android");
}

TEST_F(OverridablePropertyTest, WritingFixesTheValue) {
    RunAs(P::Android, Sub::Android_Phone);
    OverridableStringProperty title;
    title.platformOverrides = {Key(P::Android)};
    title.platformValueOverrides = {"android"};
    OverridableStringProperty later = title;

    title.SetValue("found at run time");
    EXPECT_EQ(title.Value(), "found at run time");

    EXPECT_EQ(later.Value(), "android");
    later.SetValue("replaced");
    EXPECT_EQ(later.Value(), "replaced");
    EXPECT_EQ(later.DefaultValue(), "");
}

TEST_F(OverridablePropertyTest, OnlyOneFallbackStepIsTaken) {
    UseFallbacks(
        {Falls(Platform(P::IOS), Platform(P::Android)), Falls(Platform(P::Android), Platform(P::Windows))});
    RunAs(P::IOS, Sub::iOS_iPhone);
    OverridableStringProperty borrowsAndroid{"default"};
    borrowsAndroid.platformOverrides = {Key(P::Android)};
    borrowsAndroid.platformValueOverrides = {"android"};
    EXPECT_EQ(borrowsAndroid.Value(), "android");

    OverridableStringProperty onlyWindows{"default"};
    onlyWindows.platformOverrides = {Key(P::Windows)};
    onlyWindows.platformValueOverrides = {"windows"};
    EXPECT_EQ(onlyWindows.Value(), "default");  // Android's own fallback is not followed

    // Without a table there is simply no fallback step.
    PlatformOverrideFallbacks::Replace(std::nullopt);
    OverridableStringProperty fresh{"default"};
    fresh.platformOverrides = {Key(P::Android)};
    fresh.platformValueOverrides = {"android"};
    EXPECT_EQ(fresh.Value(), "default");
}

// A fallback naming a group looks for the group's own variant; only a property without any
// group list takes the first platform variant of that group instead.
TEST_F(OverridablePropertyTest, AbsentAndEmptyGroupListsDifferForGroupFallbacks) {
    UseFallbacks({Falls(Platform(P::Linux), PlatformIdentifier::ForGroup(G::Mobile))});
    OverridableStringProperty absent{"default"};
    absent.platformOverrides = {Key(P::Windows), Key(P::IOS), Key(P::Android)};
    absent.platformValueOverrides = {"windows", "ios", "android"};
    OverridableStringProperty empty = absent;
    empty.platformGroupOverrides.emplace();
    empty.platformGroupValueOverrides.emplace();

    EXPECT_EQ(absent.Value(), "ios");
    EXPECT_EQ(empty.Value(), "default");
}

TEST_F(OverridablePropertyTest, GroupOverrideLooksForItsGroup) {
    PlatformOverride::ApplyOverrideText("pg:mobile");
    OverridableStringProperty noGroups;
    noGroups.platformOverrides = {Key(P::Windows), Key(P::Android)};
    noGroups.platformValueOverrides = {"windows", "android"};
    EXPECT_EQ(noGroups.Value(), "android");

    OverridableStringProperty groups;
    groups.platformOverrides = {Key(P::Android)};
    groups.platformValueOverrides = {"android"};
    groups.platformGroupOverrides = {G::Standalone, G::Mobile};
    groups.platformGroupValueOverrides = {"standalone", "mobile"};
    EXPECT_EQ(groups.Value(), "mobile");
}

TEST_F(OverridablePropertyTest, KeysWithoutValuesArePassedOverAndReported) {
    RunAs(P::Android, Sub::Android_Phone);
    OverridableStringProperty broken{"default"};
    broken.platformOverrides = {Key(P::Android), Key(P::Android)};
    broken.platformValueOverrides.emplace();
    broken.platformGroupOverrides = {G::Mobile, G::Mobile};
    broken.platformGroupValueOverrides = std::vector<std::string>{};
    EXPECT_EQ(broken.Value(), "default");
    EXPECT_TRUE(log.Contains("has no value"));
    log.Expect("overridable property: platform key ", 2).Expect("overridable property: group key ", 4);
}

TEST_F(OverridablePropertyTest, StoredFormKeepsAllFieldsAndTheFixedState) {
    OverridableStringProperty stored{"default"};
    stored.platformOverrides = {Key(P::Linux)};
    stored.platformValueOverrides = {"linux"};
    stored.platformGroupOverrides.emplace();  // present and empty
    stored.hasEditorOverride = true;
    stored.editorValueOverride = "editor";

    const Engine::Json json = Engine::JsonRecord::ToJson(stored);
    EXPECT_TRUE(json["platformGroupOverrides"].is_array());
    EXPECT_TRUE(json["platformGroupValueOverrides"].is_null());
    OverridableStringProperty read;
    std::vector<std::string> errors;
    EXPECT_TRUE(Engine::JsonRecord::FromJson(json, read, &errors)) << errors.front();
    EXPECT_TRUE(read.platformGroupOverrides.has_value() && read.platformGroupOverrides->empty());
    EXPECT_FALSE(read.platformGroupValueOverrides.has_value());
    EXPECT_EQ(read.editorValueOverride, "editor");
    EXPECT_EQ(read.Value(), "linux");

    // A property stored fixed answers its stored value and never resolves.
    Engine::Json fixed = Engine::JsonRecord::ToJson(read);
    EXPECT_EQ(fixed["runtimeValueHasBeenSet"], true);
    fixed["runtimeValue"] = "fixed in the asset";
    OverridableStringProperty fixedRead;
    EXPECT_TRUE(Engine::JsonRecord::FromJson(fixed, fixedRead));
    EXPECT_EQ(fixedRead.Value(), "fixed in the asset");
}

// Switches (swipes, long presses) vary per platform; their value lists are packed bit lists.
TEST_F(OverridablePropertyTest, SwitchesResolveTheirVariantsAndSurviveTheStoredForm) {
    OverridableBoolProperty prototype{false};
    prototype.platformOverrides = {Key(P::Android), Key(P::Windows)};
    prototype.platformValueOverrides = {true, false};
    prototype.platformGroupOverrides = {G::Consoles};
    prototype.platformGroupValueOverrides = {true};
    struct Row {
        P platform;
        std::optional<Sub> subCategory;
        bool expected;
    };
    for (const Row& row : {Row{P::Android, Sub::Android_Phone, true}, Row{P::Windows, std::nullopt, false},
                           Row{P::PS4, std::nullopt, true}, Row{P::Linux, std::nullopt, false}}) {
        SCOPED_TRACE(RuntimePlatformExtensions::GetName(row.platform));
        RunAs(row.platform, row.subCategory);
        const OverridableBoolProperty property = prototype;
        EXPECT_EQ(property.Value(), row.expected);
    }

    RunAs(P::Android, Sub::Android_Phone);
    OverridableBoolProperty read;
    EXPECT_TRUE(Engine::JsonRecord::FromJson(Engine::JsonRecord::ToJson(prototype), read));
    EXPECT_TRUE(read.Value());
}

TEST_F(OverridablePropertyTest, AnswersForTheRunningDevice) {
    RunAs(P::IOS, Sub::iOS_iPad);
    const OverridableBoolProperty property;
    EXPECT_EQ(property.IdentifierPlatform(), P::IOS);
    EXPECT_EQ(property.IdentifierPlatformSubCategory(), Sub::iOS_iPad);
    EXPECT_EQ(property.GetIdentifierGroup(true), G::Mobile);
    EXPECT_FALSE(property.GetIdentifierGroup(false).has_value());
    PlatformOverride::ApplyOverrideText("pg:other");
    EXPECT_EQ(property.GetIdentifierGroup(false), G::Other);
}

}  // namespace
}  // namespace Velmora::Tools
