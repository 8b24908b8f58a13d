/*
 * Tests the table that maps a platform or group to the identifier to use in its place. Lookups run
 * in two stages, platform entries first and group entries second, and table order counts only
 * within a stage. The other tests cover the shared instance, which is loaded once whether or not
 * that succeeds, and the JSON reader, which drops bad entries and collects an error text for each
 * problem.
 */
#include <gtest/gtest.h>

#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/JsonRecord.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/tools/PlatformOverrideFallbacks.h"
#include "PlatformTestSupport.h"

#include <string>
#include <vector>

namespace Velmora::Tools {
namespace {

using P = RuntimePlatform;
using G = PlatformGroup;
using Sub = RuntimePlatformSubCategory;

// Builds a platform identifier that narrows by kind exactly when a kind is passed.
// Platform(P::IOS) therefore covers every iOS device, while Platform(P::IOS, Sub::iOS_iPad) covers
// only the iPad.
PlatformIdentifier Platform(P platform, std::optional<Sub> subCategory = std::nullopt) {
    return PlatformIdentifier::ForPlatform(
        {platform, subCategory.has_value(), subCategory.value_or(Sub::Undefined)});
}

class FallbacksTest : public Testing::PlatformTest {};

TEST_F(FallbacksTest, PlatformEntriesWinOverEarlierGroupEntries) {
    PlatformOverrideFallbacks table;
    // The order is deliberate: the broad group entry stands first, where a plain first-match
    // search would choose it for iOS, and the iPad entry stands before the general iOS one, which
    // would otherwise hide it.
    table.fallbackMatches = {
        {PlatformIdentifier::ForGroup(G::Mobile), Platform(P::Windows)},
        {Platform(P::IOS), PlatformIdentifier{}},  // no fallback: skipped
        {Platform(P::IOS, Sub::iOS_iPad), Platform(P::Android, Sub::Android_Tablet)},
        {Platform(P::IOS), Platform(P::Android)},
    };
    // The group entry is passed over in the platform stage and the entry without a fallback is
    // skipped, so the iPad entry is the first that counts.
    EXPECT_EQ(table.TryGetFallback(P::IOS, Sub::iOS_iPad), Platform(P::Android, Sub::Android_Tablet));
    // An iPhone, or an iOS device of no given kind, fails the iPad entry and falls through to the
    // general one.
    EXPECT_EQ(table.TryGetFallback(P::IOS, Sub::iOS_iPhone), Platform(P::Android));
    EXPECT_EQ(table.TryGetFallback(P::IOS, std::nullopt), Platform(P::Android));
    EXPECT_EQ(table.TryGetFallback(P::Android, Sub::Android_Phone), Platform(P::Windows));  // group stage
    EXPECT_FALSE(table.TryGetFallback(P::Linux, std::nullopt).has_value());
    EXPECT_FALSE(table.TryGetFallback(G::Consoles).has_value());

    // With a group override, the group stage uses the overriding group.
    PlatformOverride::ApplyOverrideText("pg:mobile");
    // Linux found nothing above. The override makes the group stage look up Mobile in its place,
    // so the first entry now applies.
    EXPECT_EQ(table.TryGetFallback(P::Linux, std::nullopt), Platform(P::Windows));
}

TEST_F(FallbacksTest, TheGameTableLoadsCleanlyAndOnce) {
    const PlatformOverrideFallbacks* table = PlatformOverrideFallbacks::Instance();
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(log.messages.empty());
    EXPECT_FALSE(table->fallbackMatches.empty());
    // A second call must hand out the same object, so callers may compare or keep the pointer
    // between calls.
    EXPECT_EQ(PlatformOverrideFallbacks::Instance(), table);
    EXPECT_EQ(table->TryGetFallback(P::tvOS, std::nullopt), Platform(P::IOS));
}

TEST_F(FallbacksTest, AMissingTableMeansNoFallbackAndIsReportedOnce) {
    // Has to come before the first Instance call, since that call settles the result.
    Engine::ContentPaths::SetRoot(VELMORA_TEST_DATA_DIR "/nowhere");
    EXPECT_EQ(PlatformOverrideFallbacks::Instance(), nullptr);
    // Counts the reports after the first failure. The second call must return null again without
    // adding one, so a failed load is remembered and not retried with new messages.
    const std::size_t reports = log.messages.size();
    EXPECT_GE(reports, 1u);
    EXPECT_EQ(PlatformOverrideFallbacks::Instance(), nullptr);
    EXPECT_EQ(log.messages.size(), reports);
    log.Expect("Missing asset \"PlatformOverrideFallbacks\"");
}

TEST_F(FallbacksTest, BadEntriesAreReportedAndLeftOut) {
    // Each of the first three entries has one bad value in its source: type 5, group 3 and kind 9.
    // The fourth is valid apart from an extra field, which is reported but does not cost the entry
    // its place.
    const auto json = Engine::ParseJson(R"({
        "fallbackMatches": [
            {"source": {"type": 5}, "fallback": {"type": 1, "platformGroup": 2}},
            {"source": {"type": 1, "platformGroup": 3}, "fallback": {"type": 1, "platformGroup": 2}},
            {"source": {"type": 2, "platformWithSubCategory": {"platform": 8, "considerSubCategory": true,
                        "subCategory": 9}}, "fallback": {"type": 1, "platformGroup": 2}},
            {"source": {"type": 2, "platformWithSubCategory": {"platform": 31}},
             "fallback": {"type": 2, "platformWithSubCategory": {"platform": 8}}, "note": "kept"}
        ]
    })",
                                        "test");
    // Stops the test here if the text did not parse, because json is dereferenced next.
    ASSERT_TRUE(json.has_value());
    std::vector<std::string> errors;
    const PlatformOverrideFallbacks table = PlatformOverrideFallbacks::FromJson(*json, errors);
    ASSERT_EQ(table.fallbackMatches.size(), 1u);
    // The surviving source leaves out the kind fields and still equals an identifier without a
    // kind, so they are optional.
    EXPECT_EQ(table.fallbackMatches[0].source, Platform(P::tvOS));
    // Field errors come first, in entry order, followed by one line for each dropped entry.
    // Indexes refer to positions in the JSON, not in the resulting table.
    EXPECT_EQ(errors,
              (std::vector<std::string>{
                  "fallbackMatches[0].source.type: 5 names no value of the enumeration",
                  "fallbackMatches[1].source.platformGroup: 3 names no value of the enumeration",
                  "fallbackMatches[2].source.platformWithSubCategory.subCategory: 9 names no value of "
                  "the enumeration",
                  "fallbackMatches[3].note: unknown field", "fallbackMatches[0]: entry left out",
                  "fallbackMatches[1]: entry left out", "fallbackMatches[2]: entry left out"}));
}

}  // namespace
}  // namespace Velmora::Tools
