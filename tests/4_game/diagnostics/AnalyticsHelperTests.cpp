/*
 * Calls AnalyticsHelper and then checks which keys and values its payloads hold. Calls such as
 * RunGameOver, EventShown or OutcomeResult fill one shared payload, read back through Payload(),
 * while the Add functions write into a payload the test passes in. A later call replaces what an
 * earlier one left in the shared payload, so each call is checked before the next is made.
 * StartRun has to come first wherever run data is expected, and the fixture resets the shared
 * state around each test.
 */
#include "4_game/diagnostics/DiagnosticsTestSupport.h"

#include "1_foundation/definitions/EventDefinition.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/OutcomeResult.h"
#include "2_rules/navigation/NavigationSystem.h"
#include "2_rules/navigation/POI.h"
#include "2_rules/player/PlayerState.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Velmora::Platform::DiagnosticsTesting {
namespace {

using Outcomes::OutcomeContext;
using Outcomes::OutcomeResult;
using Type = Outcomes::OutcomeItemType;

// Keeps the order of Entries(), so comparing the result with a list checks order as well as
// presence, and a stray key fails it.
std::vector<std::string> PayloadKeys(const AnalyticsPayload& _payload) {
    std::vector<std::string> keys;
    for (const auto& entry : _payload.Entries()) keys.push_back(entry.first);
    return keys;
}

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class AnalyticsPayloads : public DiagnosticsTest {};

// Outcome payloads: Fight and Event items are not counted, and an outcome with nothing counted
// leaves the payload empty; items of one type add up under one key.
TEST_F(AnalyticsPayloads, AnOutcomeCountsItsItemsByTypeAndNothingCountedLeavesNothing) {
    // The counted cases expect resources_scrap_count, a key the full player data lacks outside a
    // run.
    ASSERT_NE(StartRun(), nullptr);
    struct OutcomeCase {
        std::string name;
        std::vector<std::pair<Type, int>> items;
        std::vector<std::pair<std::string, std::int64_t>> deltas;  // empty: the payload is empty
    };
    // Amounts are signed and add up by type: two officers of 1 each give one delta of 2, and fuel
    // taken away stays negative at -2.
    const std::vector<OutcomeCase> cases = {
        {"a fight alone", {{Type::Fight, 1}}, {}},
        {"a fight and an event", {{Type::Fight, 1}, {Type::Event, 1}}, {}},
        {"two officers", {{Type::Officer, 1}, {Type::Officer, 1}}, {{"outcome_result_delta_Officer", 2}}},
        {"scrap and fuel beside a fight",
         {{Type::Scrap, 30}, {Type::Fight, 1}, {Type::Fuel, -2}},
         {{"outcome_result_delta_Scrap", 30}, {"outcome_result_delta_Fuel", -2}}},
    };
    for (const OutcomeCase& c : cases) {
        SCOPED_TRACE(c.name);
        OutcomeResult result(OutcomeContext::EventOutcome);
        // Both officers carry the same id and still give 2, so the delta sums amounts and does not
        // count distinct officers.
        for (const auto& [type, amount] : c.items)
            result.Add(type, amount, type == Type::Officer ? "mara-voss" : "");
        AnalyticsHelper::OutcomeResult(result);
        const AnalyticsPayload& payload = AnalyticsHelper::Payload();
        // Nothing counted means that even the context key is missing, so the checks below do not
        // apply to this case.
        if (c.deltas.empty()) {
            EXPECT_TRUE(payload.Empty()) << payload.ToReadableString();
            continue;
        }
        // Find gives a null pointer for a missing key, so it is asserted before it is
        // dereferenced.
        ASSERT_NE(payload.Find("outcome_result_context"), nullptr);
        EXPECT_EQ(AnalyticsPayload::ValueText(*payload.Find("outcome_result_context")), "EventOutcome");
        EXPECT_TRUE(payload.Contains("resources_scrap_count"));
        EXPECT_TRUE(payload.Contains("outcome_result_equivalent_scrap_earned"));
        for (const auto& [key, amount] : c.deltas) {
            ASSERT_NE(payload.Find(key), nullptr) << key;
            EXPECT_EQ(*payload.Find(key), AnalyticsValue(amount)) << key;
        }
    }
}

// Outside a run only what needs no run is written.
TEST_F(AnalyticsPayloads, OutsideARunOnlyTheKeysThatNeedNoRunAreWritten) {
    AnalyticsPayload full;
    AnalyticsHelper::AddFullPlayerData(full);
    // The whole list is compared, so a run key written without a run fails here, and so does a
    // changed order.
    EXPECT_EQ(PayloadKeys(full),
              (std::vector<std::string>{"meta_playmode", "meta_resolution_width", "meta_resolution_height",
                                        "meta_os", "meta_game_lang"}));
    EXPECT_EQ(AnalyticsPayload::ValueText(*full.Find("meta_playmode")), "NORMAL");
    EXPECT_EQ(AnalyticsPayload::ValueText(*full.Find("meta_game_lang")), "EN");

    AnalyticsHelper::RunGameOver("defeat");
    EXPECT_EQ(PayloadKeys(AnalyticsHelper::Payload()), (std::vector<std::string>{"run_game_over_type"}));
    // Pins the text form: CRLF before the entry, the entry as [key, value], and brackets around
    // the whole. The report tests look for the same form in PlayerData.txt.
    EXPECT_EQ(AnalyticsHelper::Payload().ToReadableString(), "[\r\n[run_game_over_type, defeat]]");

    AnalyticsHelper::GameLaunched();
    EXPECT_EQ(AnalyticsHelper::Payload().Size(), 5u);
    // Has nothing to write without a run, and the five entries of the call before must not linger.
    AnalyticsHelper::LeaveResourcesSummary();
    EXPECT_TRUE(AnalyticsHelper::Payload().Empty());
}

// In a run the full player data carries every group in order, and the current point of interest
// names its event, "(done)" once it was played.
TEST_F(AnalyticsPayloads, InARunThePlayerDataFollowsThePlayersPosition) {
    ASSERT_NE(StartRun(), nullptr);
    const std::string eventId = "distress-beacon";
    Navigation::POI* poi = EnterSecondSystem(eventId);
    ASSERT_NE(poi, nullptr);

    AnalyticsPayload full;
    AnalyticsHelper::AddFullPlayerData(full);
    const std::vector<std::string> keys = PayloadKeys(full);
    // A missing key gives keys.size(), so a position below the size means the key is present.
    auto position = [&keys](const std::string& _key) {
        return std::find(keys.begin(), keys.end(), _key) - keys.begin();
    };
    for (const char* key :
         {"meta_os", "progression_current_sector_number", "units_fighter_count", "resources_fuel_count",
          "resources_commandos_run_lost_count", "generic_current_system_type", "generic_current_poi_category",
          "Last Event Id", "generic_current_run_seed", "generic_current_poi_seed"})
        EXPECT_LT(position(key), static_cast<std::ptrdiff_t>(keys.size())) << key;
    EXPECT_LT(position("meta_os"), position("progression_current_sector_number"));
    EXPECT_LT(position("resources_fuel_count"), position("resources_scrap_run_won_count"));
    EXPECT_LT(position("Last Event Id"), position("generic_current_run_seed"));
    // 7 is the seed StartRun passes to StartNewRun.
    EXPECT_EQ(*full.Find("generic_current_run_seed"), AnalyticsValue(std::int64_t{7}));
    EXPECT_EQ(AnalyticsPayload::ValueText(*full.Find("Last Event Id")), eventId);
    EXPECT_FALSE(full.Contains("upgrade_Hull")) << "no event carries the upgrades";

    poi->EventProcessed();
    AnalyticsPayload after;
    // The position part alone writes the event id, and the suffix is added to the written text:
    // "distress-beacon" becomes "distress-beacon (done)".
    AnalyticsHelper::AddCurrentPositionData(after);
    EXPECT_EQ(AnalyticsPayload::ValueText(*after.Find("Last Event Id")), eventId + " (done)");

    AnalyticsPayload upgrades;
    AnalyticsHelper::AddUpgradeData(upgrades);
    // The count is pinned, so a key added to or removed from AddUpgradeData has to be matched
    // here.
    EXPECT_EQ(upgrades.Size(), 12u);
    EXPECT_EQ(upgrades.Entries().front().first, "upgrade_Hull");
}

// The run state's three calls reach the payloads once the hooks are installed.
TEST_F(AnalyticsPayloads, TheRunStatesCallsReachThePayloadsThroughTheHooks) {
    // Installed before the run starts, because starting it is the first of the three calls; the
    // fixture's TearDown removes the hooks again.
    AnalyticsHelper::InstallRunHooks();
    ASSERT_NE(StartRun(), nullptr);
    EXPECT_EQ(PayloadKeys(AnalyticsHelper::Payload()),
              (std::vector<std::string>{"generic_current_run_seed", "generic_current_sector_seed"}));
    OutcomeResult officers(OutcomeContext::Unknown);
    officers.Add(Type::Scrap, 5);
    GameState::CurrentRunState()->ApplyOutcome(officers);
    EXPECT_EQ(*AnalyticsHelper::Payload().Find("outcome_result_delta_Scrap"),
              AnalyticsValue(std::int64_t{5}));
    GameState::EndRun(GameState::GameOverType::returnToMenu);
    // Through the hook the text is the enumerator's name, where a direct RunGameOver writes the
    // string it is given.
    EXPECT_EQ(AnalyticsPayload::ValueText(*AnalyticsHelper::Payload().Find("run_game_over_type")),
              "returnToMenu");
}

// A shown event writes its id and its five tag flags; a missing one is reported and changes nothing.
TEST_F(AnalyticsPayloads, AShownEventWritesItsFlagsAndAMissingOneIsReported) {
    ASSERT_NE(StartRun(), nullptr);
    const auto* event =
        GameConfig::GetDefinition<Events::EventDefinition>(DatabaseType::Events, "distress-beacon");
    ASSERT_NE(event, nullptr);
    AnalyticsHelper::EventShown(event);
    const AnalyticsPayload& payload = AnalyticsHelper::Payload();
    EXPECT_EQ(AnalyticsPayload::ValueText(*payload.Find("event_shown_eventId")), event->Id());
    for (const char* flag : {"event_shown_isRisky", "event_shown_isConditional", "event_shown_isForcedFight",
                             "event_shown_isNothing", "event_shown_isSpecial"})
        ASSERT_NE(payload.Find(flag), nullptr) << flag;
    // Both values come from the shipped event, so retagging distress-beacon in the content breaks
    // these lines.
    EXPECT_EQ(*payload.Find("event_shown_isRisky"), AnalyticsValue(true));
    EXPECT_EQ(*payload.Find("event_shown_isForcedFight"), AnalyticsValue(false));

    // The payload of the event shown above must survive the null call, neither cleared nor
    // extended.
    const std::size_t before = payload.Size();
    log.Expect("AnalyticsHelper.EventShown with null event");
    AnalyticsHelper::EventShown(nullptr);
    EXPECT_EQ(AnalyticsHelper::Payload().Size(), before);
}

}  // namespace
}  // namespace Velmora::Platform::DiagnosticsTesting
