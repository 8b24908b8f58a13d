/*
 * Checks how a modifier decides whether it applies to a platform. A provider, which stands for one
 * platform, a group or the running device, is held against the modifier's skipped entries, and a
 * match means the modifier does not apply. A sub-category can spare a provider from an entry only
 * while the modifier considers sub-categories and the provider names one. The tests set the list
 * directly, except the last, which reads it from JSON.
 */
#include <gtest/gtest.h>

#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/tools/AbstractObjectModifier.h"
#include "1_foundation/tools/PlatformIdentifier.h"
#include "PlatformTestSupport.h"

#include <optional>
#include <vector>

namespace Velmora::Tools {
namespace {

using Testing::RunAs;
using P = RuntimePlatform;
using G = PlatformGroup;
using Sub = RuntimePlatformSubCategory;

// The smallest modifier: it only decides.
class TestModifier : public Engine::ComponentOf<TestModifier, AbstractObjectModifier> {
public:
    bool considerSubCategories = true;
    // The answer comes from a plain field, so the table test can switch it between calls on one
    // modifier.
    bool ConsiderPlatformSubCategories() const override { return considerSubCategories; }
};

// Without a second argument the identifier carries no sub-category: the narrowing flag is false
// and the kind is Undefined. With one, both are set together.
PlatformIdentifier Platform(P platform, std::optional<Sub> narrowedTo = std::nullopt) {
    return PlatformIdentifier::ForPlatform(
        {platform, narrowedTo.has_value(), narrowedTo.value_or(Sub::Undefined)});
}

class AbstractObjectModifierTest : public Testing::PlatformTest {};

TEST_F(AbstractObjectModifierTest, NoListOrDevFlagAppliesEverywhere) {
    TestModifier modifier;
    EXPECT_TRUE(modifier.ShouldApplyToPlatform(Platform(P::Android)));
    // An empty list is a different state from no list at all, and both have to skip nothing.
    modifier.skippedPlatforms.emplace();
    EXPECT_TRUE(modifier.ShouldApplyToPlatform(Platform(P::Android)));
    modifier.skippedPlatforms = {{P::Android, false, Sub::Undefined}};
    EXPECT_FALSE(modifier.ShouldApplyToPlatform(Platform(P::Android)));
    modifier.skipForDevOrDebugBuildOnly = true;
    // The entry for Android is still in the list; with the flag set it no longer skips in this
    // run.
    EXPECT_TRUE(modifier.ShouldApplyToPlatform(Platform(P::Android)));
}

TEST_F(AbstractObjectModifierTest, SkippedEntriesAgainstProviders) {
    // The last two entries both lack narrowing but act differently: the iOS one has no kind and
    // skips every iOS device, while the Switch one names a kind and so does not match a provider
    // that has a kind of its own.
    const std::vector<PlatformWithSubCategory> skipped = {
        {P::Android, true, Sub::Android_Tablet},  // tablets only
        {P::IOS, false, Sub::Undefined},          // every iOS device
        {P::Switch, false, Sub::Switch_Docked},   // kind given without narrowing
    };
    struct Row {
        PlatformIdentifier provider;
        bool considerSubCategories;
        bool applies;
        const char* why;
    };
    // Each entry is tried with and without a kind on the provider, and with kinds considered or
    // not. For the tablet entry, a phone is spared while kinds are considered, but skipped once
    // they are not, since only the platform is then compared. Groups look at the entry's platform
    // alone, so the tablet entry is enough to skip all of Mobile.
    const std::vector<Row> rows = {
        {Platform(P::Android, Sub::Android_Tablet), true, false, "narrowed entry, same kind"},
        {Platform(P::Android, Sub::Android_Phone), true, true, "narrowed entry, other kind"},
        {Platform(P::Android), true, false, "provider without a kind"},
        {Platform(P::Android, Sub::Android_Phone), false, false, "kinds not considered"},
        {Platform(P::IOS, Sub::iOS_iPad), true, false, "unnarrowed entry"},
        {Platform(P::Switch, Sub::Switch_Docked), true, true, "kind without narrowing never matches a kind"},
        {Platform(P::Switch, Sub::Switch_Docked), false, false, "... unless kinds are not considered"},
        {Platform(P::Switch), true, false, "... or the provider has no kind"},
        {Platform(P::Linux), true, true, "not skipped"},
        {PlatformIdentifier::ForGroup(G::Mobile), true, false, "a skipped platform is in the group"},
        {PlatformIdentifier::ForGroup(G::Consoles), true, false, "whatever the entry's kind"},
        {PlatformIdentifier::ForGroup(G::Standalone), true, true, "no skipped platform in the group"},
        {PlatformIdentifier{}, true, true, "a provider without platform"},
    };
    TestModifier modifier;
    modifier.skippedPlatforms = skipped;
    for (const Row& row : rows) {
        // The rows share one assertion, so the trace is what tells which of them failed.
        SCOPED_TRACE(row.why);
        modifier.considerSubCategories = row.considerSubCategories;
        EXPECT_EQ(modifier.ShouldApplyToPlatform(row.provider), row.applies);
    }
}

TEST_F(AbstractObjectModifierTest, StandsForTheRunningDevice) {
    // The running device has to be set before the modifier is asked, as its identifier is taken
    // from it.
    RunAs(P::Android, Sub::Android_Tablet);
    TestModifier modifier;
    // A modifier standing for the device names a platform and never a group, which leads the
    // decision to the platform and kind comparison.
    EXPECT_FALSE(modifier.GetIdentifierGroup(true).has_value());
    EXPECT_EQ(modifier.IdentifierPlatform(), P::Android);
    EXPECT_EQ(modifier.IdentifierPlatformSubCategory(), Sub::Android_Tablet);
    modifier.skippedPlatforms = {{P::Android, true, Sub::Android_Tablet}};
    // The modifier is passed as its own provider, which asks whether it applies on the device it
    // runs on.
    EXPECT_FALSE(modifier.ShouldApplyToPlatform(modifier));
    RunAs(P::Android, Sub::Android_Phone);
    // The same modifier with the same list now applies: the device is looked up at each call, not
    // remembered from the tablet run.
    EXPECT_TRUE(modifier.ShouldApplyToPlatform(modifier));

    modifier.applyToAttachedGameObject = false;
    // This makes an empty list, so that Reset has something to clear; the check below is that the
    // list is gone, not just empty.
    modifier.targetGameObjects.emplace();
    modifier.Reset();
    EXPECT_FALSE(modifier.skippedPlatforms.has_value());
    EXPECT_FALSE(modifier.targetGameObjects.has_value());
    EXPECT_TRUE(modifier.applyToAttachedGameObject);
}

TEST_F(AbstractObjectModifierTest, ReadsItsSettingsAndReportsBadEntries) {
    // The first entry gives its platform and kind as numbers, which have to read as Android and
    // its tablet kind. The second gives a platform name as text, which is the one fault in the
    // input.
    const auto json = Engine::ParseJson(R"({
        "skipForDevOrDebugBuildOnly": false, "usePlatformFallbacks": false,
        "skippedPlatforms": [{"platform": 11, "considerSubCategory": true, "subCategory": 4},
                             {"platform": "ios"}]
    })",
                                        "test");
    ASSERT_TRUE(json.has_value());
    Engine::FieldReader fields(*json);
    TestModifier modifier;
    modifier.Read(fields);
    // Reading is finished before the problems are counted, so the count covers whatever the reader
    // reports at the end as well.
    fields.Finish();
    EXPECT_FALSE(modifier.usePlatformFallbacks);
    ASSERT_TRUE(modifier.skippedPlatforms.has_value());
    // The faulty entry still takes its place in the list; reading goes on past it and does not
    // drop the good one.
    ASSERT_EQ(modifier.skippedPlatforms->size(), 2u);
    EXPECT_EQ((*modifier.skippedPlatforms)[0],
              (PlatformWithSubCategory{P::Android, true, Sub::Android_Tablet}));
    ASSERT_EQ(fields.Problems().size(), 1u);
    // The problem names the field by its path with a zero-based index, so [1] points at the second
    // entry.
    EXPECT_NE(fields.Problems()[0].find("skippedPlatforms[1].platform"), std::string::npos)
        << fields.Problems()[0];
}

}  // namespace
}  // namespace Velmora::Tools
