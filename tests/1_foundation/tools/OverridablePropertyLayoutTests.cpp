#include <gtest/gtest.h>

#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/tools/OverridableProperties.h"
#include "1_foundation/tools/OverridablePropertyLayout.h"
#include "1_foundation/tools/PlatformComponentProperties.h"
#include "1_foundation/tools/PlatformOverrideFallbacks.h"
#include "PlatformTestSupport.h"

#include <optional>
#include <string>
#include <vector>

namespace Velmora::Tools {
namespace {

using Testing::RunAs;
using P = RuntimePlatform;
using Sub = RuntimePlatformSubCategory;

// Two sizes, a tint and a count of one component, as a layout stores them: the sizes share a
// type and differ in their variants; the count is fixed in the layout.
const char* const kFields = R"({
  "popupSize": {
    "defaultValue": [100, 50],
    "platformOverrides": [{"platform": 11, "considerSubCategory": true, "subCategory": 4},
                          {"platform": 11},
                          {"platform": 2}],
    "platformValueOverrides": [[300, 200], [250, 150], [120, 60]],
    "platformGroupOverrides": [2],
    "platformGroupValueOverrides": [[200, 100]],
    "hasEditorOverride": true,
    "editorValueOverride": [1, 1]
  },
  "buttonSize": {"defaultValue": [40, 40], "platformGroupOverrides": [4], "platformGroupValueOverrides": [[64, 64]]},
  "tint": [0.5, 0.25, 1],
  "count": {"defaultValue": 3, "platformOverrides": [{"platform": 13}], "platformValueOverrides": [9],
            "runtimeValueHasBeenSet": true, "runtimeValue": 7}
})";

class OverridablePropertyLayoutTest : public Testing::PlatformTest {};

TEST_F(OverridablePropertyLayoutTest, PropertiesReadFromALayoutResolveByTheTableAndEachOnItsOwn) {
    PlatformOverrideFallbacks table;
    table.fallbackMatches = {{PlatformIdentifier::ForPlatform({P::Linux, false, Sub::Undefined}),
                              PlatformIdentifier::ForPlatform({P::Windows, false, Sub::Undefined})}};
    PlatformOverrideFallbacks::Replace(std::move(table));
    struct Row {
        P platform;
        std::optional<Sub> subCategory;
        Engine::Vector2 popup;
        Engine::Vector2 button;
        const char* why;
    };
    const std::vector<Row> rows = {
        {P::Android, Sub::Android_Tablet, {300, 200}, {40, 40}, "narrowed key listed first"},
        {P::Android, Sub::Android_Phone, {250, 150}, {40, 40}, "unnarrowed key"},
        {P::IOS, Sub::iOS_iPhone, {200, 100}, {40, 40}, "group variant"},
        {P::Linux, std::nullopt, {120, 60}, {40, 40}, "one fallback step to Windows"},
        {P::MacOS, std::nullopt, {100, 50}, {40, 40}, "default"},
        {P::Switch, Sub::Switch_Docked, {100, 50}, {64, 64}, "only the other size has a console variant"},
        {P::LinuxEditor, std::nullopt, {1, 1}, {40, 40}, "editor variant"},
    };
    const Engine::Json json = Engine::Json::parse(kFields);
    for (const Row& row : rows) {
        SCOPED_TRACE(RuntimePlatformExtensions::GetName(row.platform) + ": " + row.why);
        RunAs(row.platform, row.subCategory);
        Engine::FieldReader fields(json);
        OverridableVector2Property popupSize;
        OverridableVector2Property buttonSize;
        OverridableColorProperty tint;
        OverridableIntProperty count{1};
        ASSERT_TRUE(ReadOverridableProperty(fields, "popupSize", popupSize));
        ASSERT_TRUE(ReadOverridableProperty(fields, "buttonSize", buttonSize));
        ASSERT_TRUE(ReadOverridableProperty(fields, "tint", tint));
        ASSERT_TRUE(ReadOverridableProperty(fields, "count", count));
        fields.Finish();
        EXPECT_TRUE(fields.Problems().empty());
        EXPECT_EQ(popupSize.Value(), row.popup);
        EXPECT_EQ(buttonSize.Value(), row.button);
        EXPECT_EQ(tint.Value(), (Engine::Color{0.5f, 0.25f, 1.0f, 1.0f}));
        // Stored fixed: it never resolves, even on the platform of its variant.
        EXPECT_EQ(count.Value(), 7);
    }
}

TEST_F(OverridablePropertyLayoutTest,
       AbsentAndEmptyGroupListsAreToldApartAndBadFieldsAreReportedAndKeepTheProperty) {
    // A fallback naming a group looks for that group's variant; without any group list it takes
    // the first platform key of the group instead.
    PlatformOverrideFallbacks table;
    table.fallbackMatches = {{PlatformIdentifier::ForPlatform({P::IOS, false, Sub::Undefined}),
                              PlatformIdentifier::ForGroup(PlatformGroup::Consoles)}};
    PlatformOverrideFallbacks::Replace(std::move(table));
    RunAs(P::IOS, Sub::iOS_iPhone);
    const Engine::Json json = Engine::Json::parse(R"({
      "absent": {"defaultValue": "default", "platformOverrides": [{"platform": 25}], "platformValueOverrides": ["ps4"]},
      "empty": {"defaultValue": "default", "platformOverrides": [{"platform": 25}], "platformValueOverrides": ["ps4"],
                "platformGroupOverrides": [], "platformGroupValueOverrides": []},
      "wrongValue": {"defaultValue": 4},
      "wrongGroup": {"platformGroupOverrides": [3], "platformGroupValueOverrides": ["x"]},
      "wrongKey": {"platformOverrides": [{"platform": "android"}], "platformValueOverrides": ["x"]}
    })");
    Engine::FieldReader fields(json);
    OverridableStringProperty absent;
    OverridableStringProperty empty;
    EXPECT_TRUE(ReadOverridableProperty(fields, "absent", absent));
    EXPECT_TRUE(ReadOverridableProperty(fields, "empty", empty));
    EXPECT_EQ(absent.Value(), "ps4");
    EXPECT_EQ(empty.Value(), "default");

    for (const char* name : {"wrongValue", "wrongGroup", "wrongKey"}) {
        SCOPED_TRACE(name);
        OverridableStringProperty kept{"kept"};
        EXPECT_FALSE(ReadOverridableProperty(fields, name, kept));
        EXPECT_EQ(kept.Value(), "kept");
    }
    ASSERT_EQ(fields.Problems().size(), 3u);
    EXPECT_NE(fields.Problems()[0].find("wrongValue.defaultValue: expected a text"), std::string::npos);
    EXPECT_NE(fields.Problems()[1].find("wrongGroup.platformGroupOverrides[0]"), std::string::npos);
    EXPECT_NE(fields.Problems()[2].find("wrongKey.platformOverrides[0]"), std::string::npos);
}

TEST_F(OverridablePropertyLayoutTest, ThePlatformPartPropertiesResolveAsAnyOther) {
    RunAs(P::Android, Sub::Android_Tablet);
    OverridableTMPFontAssetReferenceProperty mainJA;
    mainJA.defaultValue.fontAsset = "NotoSansJP";
    mainJA.platformGroupOverrides = {PlatformGroup::Mobile};
    mainJA.platformGroupValueOverrides = {OverridableTMPFontAssetReference{"NotoSansJP-Mobile"}};
    OverridableTMPFontAssetReferenceProperty mainZH;
    mainZH.defaultValue.fontAsset = "NotoSansSC";
    EXPECT_EQ(mainJA.Value().fontAsset, "NotoSansJP-Mobile");
    EXPECT_EQ(mainZH.Value().fontAsset, "NotoSansSC");
    // A part whose screen is not built yet is declared all the same, and fixed at its first read.
    const OverridableShopUIProperty shop;
    EXPECT_FALSE(shop.RuntimeValueHasBeenSet());
    (void)shop.Value();
    EXPECT_TRUE(shop.RuntimeValueHasBeenSet());
}

}  // namespace
}  // namespace Velmora::Tools
