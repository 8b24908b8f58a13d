/*
 * Checks that the example JSON records and the configuration types agree field for field. Each
 * test parameter pairs a fixture name with an instance of ReadAs for one type; the test loads the
 * text by that name, parses it and hands the JSON to the reader, which returns a list of reports.
 * The test passes when that list is empty. One name serves as file name, parser source name and
 * test suffix, so it must match the JSON file exactly.
 */
#include "TuningTestSupport.h"

#include "1_foundation/definitions/AuxiliarySystemConfiguration.h"
#include "1_foundation/definitions/BossSuperPowerConfiguration.h"
#include "1_foundation/definitions/ChaptersConfiguration.h"
#include "1_foundation/definitions/ColorsConfiguration.h"
#include "1_foundation/definitions/CursorsConfiguration.h"
#include "1_foundation/definitions/DifficultyConfiguration.h"
#include "1_foundation/definitions/DifficultyConfigurationsChapter.h"
#include "1_foundation/definitions/EventsConfiguration.h"
#include "1_foundation/definitions/ExpeditionConfiguration.h"
#include "1_foundation/definitions/FightConfiguration.h"
#include "1_foundation/definitions/HcoAbilitySettings.h"
#include "1_foundation/definitions/IconsConfiguration.h"
#include "1_foundation/definitions/NavigationConfiguration.h"
#include "1_foundation/definitions/OfficerConfiguration.h"
#include "1_foundation/definitions/StoryConfiguration.h"
#include "1_foundation/definitions/TimingsConfiguration.h"
#include "1_foundation/definitions/UpgradeConfiguration.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace Velmora {
namespace {

// The example records under data/tuning are what the content pack starts from: each must read
// without a single report (a misspelt or missing field name shows up here).
struct FixtureCase {
    const char* name;
    std::function<std::vector<std::string>(const Engine::Json&)> read;

    // GoogleTest finds this by argument-dependent lookup; without it a failing case would print
    // the raw bytes of the struct instead of its name.
    friend void PrintTo(const FixtureCase& _case, std::ostream* _out) { *_out << _case.name; }
};

// Converts to the std::function in FixtureCase, so the record type is hidden behind one signature
// and a single test body serves every type. Reports are returned rather than asserted here, which
// lets the test show them together in one failure.
template <class T>
std::vector<std::string> ReadAs(const Engine::Json& _json) {
    T record;
    std::vector<std::string> errors;
    Engine::JsonRecord::FromJson(_json, record, &errors);
    // Writing the record back must give every field the fixture gives, in the same order.
    const Engine::Json written = Engine::JsonRecord::ToJson(record);
    // Compared as vectors, so position counts: [a, b] against [b, a] fails just as a missing key
    // does. Only the top-level keys are collected; the fields of nested objects are not compared
    // here.
    std::vector<std::string> writtenKeys, fixtureKeys;
    for (const auto& [key, value] : written.items()) writtenKeys.push_back(key);
    for (const auto& [key, value] : _json.items()) fixtureKeys.push_back(key);
    if (writtenKeys != fixtureKeys)
        errors.push_back("fixture fields differ from the record's fields or order");
    return errors;
}

class TuningFixtureTest : public ::testing::TestWithParam<FixtureCase> {};

TEST_P(TuningFixtureTest, ReadsCompletelyWithoutReports) {
    const std::string text = TestSupport::TuningFixtureText(GetParam().name);
    // A file that cannot be opened gives an empty text, so this names the missing fixture before
    // the parser could report a less helpful error.
    ASSERT_FALSE(text.empty()) << "missing fixture " << GetParam().name;
    std::string error;
    const auto json = Engine::ParseJson(text, GetParam().name, &error);
    // Must be an ASSERT, since the next line dereferences the optional.
    ASSERT_TRUE(json.has_value()) << error;
    EXPECT_THAT(GetParam().read(*json), ::testing::IsEmpty());
}

// A further record type needs a JSON file and one entry here. The last argument turns the name
// into the test's suffix, so names must be unique and made of characters GoogleTest accepts in
// test names.
INSTANTIATE_TEST_SUITE_P(
    Records, TuningFixtureTest,
    ::testing::Values(FixtureCase{"OfficerConfiguration", ReadAs<OfficerConfiguration>},
                      FixtureCase{"ExpeditionConfiguration", ReadAs<ExpeditionConfiguration>},
                      FixtureCase{"AuxiliarySystemConfiguration", ReadAs<AuxiliarySystemConfiguration>},
                      FixtureCase{"EventsConfiguration", ReadAs<EventsConfiguration>},
                      FixtureCase{"TimingsConfiguration", ReadAs<TimingsConfiguration>},
                      FixtureCase{"NavigationConfiguration", ReadAs<NavigationConfiguration>},
                      FixtureCase{"ColorsConfiguration", ReadAs<ColorsConfiguration>},
                      FixtureCase{"IconsConfiguration", ReadAs<IconsConfiguration>},
                      FixtureCase{"CursorsConfiguration", ReadAs<CursorsConfiguration>},
                      FixtureCase{"ChaptersConfiguration", ReadAs<ChaptersConfiguration>},
                      FixtureCase{"DifficultyConfiguration", ReadAs<DifficultyConfiguration>},
                      FixtureCase{"DifficultyConfigurationsChapter", ReadAs<DifficultyConfigurationsChapter>},
                      FixtureCase{"StoryConfiguration", ReadAs<StoryConfiguration>},
                      FixtureCase{"HcoAbilitySettings", ReadAs<HcoAbilitySettings>},
                      FixtureCase{"BossSuperPowerConfiguration", ReadAs<BossSuperPowerConfiguration>},
                      FixtureCase{"FightConfiguration", ReadAs<FightConfiguration>},
                      FixtureCase{"UpgradeConfiguration", ReadAs<UpgradeConfiguration>}),
    [](const ::testing::TestParamInfo<FixtureCase>& _info) { return std::string(_info.param.name); });

}  // namespace
}  // namespace Velmora
