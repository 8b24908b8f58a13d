/*
 * Checks the helpers around FactionName: parsing and printing names, event weights, dock
 * differences and final boss steps. Several loops cast 0 to 7 to FactionName, so the expected
 * tables depend on the numeric order of the enum; reordering it or adding a faction means updating
 * them. Values without an entry give 0 and a report.
 */
#include "1_foundation/definitions/FactionNameExtensions.h"

#include "TuningTestSupport.h"

#include "1_foundation/definitions/EventsConfiguration.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmora {
namespace {

using TestSupport::LogCapture;
using TestSupport::RecordFromJson;

TEST(FactionNameExtensionsTest, ParsesExactLowerCaseNamesAndTheOlderPragmahName) {
    struct Case {
        const char* text;
        bool valid;
        FactionName faction;
    };
    const Case cases[] = {
        {"scrapper", true, FactionName::scrapper}, {"church", true, FactionName::church},
        {"phalanx", true, FactionName::phalanx},   {"pragmah", true, FactionName::pragmah},
        {"zavozad", true, FactionName::pragmah},   {"Pirate", false, FactionName::empire},
        {"", false, FactionName::empire},          {"pirate ", false, FactionName::empire},
    };
    for (const Case& c : cases) {
        // Starts as church so that a failed parse can be seen to overwrite it with empire instead
        // of leaving it alone.
        FactionName parsed = FactionName::church;
        EXPECT_EQ(FactionNameExtensions::TryParse(c.text, parsed), c.valid) << c.text;
        EXPECT_EQ(parsed, c.faction) << c.text;
        EXPECT_EQ(FactionNameExtensions::IsValid(c.text), c.valid) << c.text;
    }
    EXPECT_EQ(FactionNameExtensions::ToString(FactionName::pragmah), "pragmah");
    for (int i = 0; i < 8; ++i) {
        FactionName parsed{};
        // Round trip: each printed name must parse back to the same value, so a new faction needs
        // both directions.
        EXPECT_TRUE(FactionNameExtensions::TryParse(FactionNameExtensions::ToString(FactionName(i)), parsed));
        EXPECT_EQ(parsed, FactionName(i));
    }
}

TEST(FactionNameExtensionsTest, NotMainWeightsComeFromTheEventsRecordByFaction) {
    // The weights are written in enum order and rise by 0.1, so a swapped faction shows up at
    // once: FactionName(2) must give 0.1 × 3 = 0.3, the value of notMainHouseKB.
    const auto events = RecordFromJson<EventsConfiguration>(
        R"({"notMainChurch": 0.1, "notMainHouseAS": 0.2, "notMainHouseKB": 0.3, "notMainPirate": 0.4,
            "notMainScrapper": 0.5, "notMainEmpire": 0.6, "notMainZavozad": 0.7, "notMainPhalanx": 0.8})");
    for (int i = 0; i < 8; ++i) {
        EXPECT_FLOAT_EQ(FactionNameExtensions::GetNotMainFactionEventPercent(FactionName(i), events),
                        0.1f * static_cast<float>(i + 1))
            << i;
    }
    LogCapture log;
    // One past the last faction: the weight is 0 and the report shows the bare number.
    EXPECT_EQ(FactionNameExtensions::GetNotMainFactionEventPercent(FactionName(8), events), 0.0f);
    EXPECT_THAT(log.TakeAsserts(), ::testing::ElementsAre("Unimplemented GetNotMainPercent for fation: 8"));
}

TEST(FactionNameExtensionsTest, DockDifferencesAndFinalBossSteps) {
    // Indexed by the enum value; only 0 and 3 have one dock less than the base.
    const int docks[] = {-1, 0, 0, -1, 0, 0, 0, 0};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(FactionNameExtensions::GetSquadronDockDifferenceFromBase(FactionName(i)), docks[i]) << i;
    }
    EXPECT_EQ(FactionNameExtensions::GetFinalBossStep(FactionName::houseas), 1);
    EXPECT_EQ(FactionNameExtensions::GetFinalBossStep(FactionName::housekb), 2);
    EXPECT_EQ(FactionNameExtensions::GetFinalBossStep(FactionName::empire), 3);

    LogCapture log;
    // Only the three factions above have a step. A known faction is reported by name, while the
    // invalid -1 below is reported as a number.
    EXPECT_EQ(FactionNameExtensions::GetFinalBossStep(FactionName::pirate), 0);
    EXPECT_EQ(FactionNameExtensions::GetSquadronDockDifferenceFromBase(FactionName(-1)), 0);
    EXPECT_THAT(log.TakeAsserts(),
                ::testing::ElementsAre("FinalBossStep do not exists for faction: pirate",
                                       "GetSquadronDockDifferenceFromBase do not exists for faction: -1"));
}

}  // namespace
}  // namespace Velmora
