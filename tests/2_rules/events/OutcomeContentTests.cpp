/*
 * Loads the real content directory through the configuration loader and checks its outcomes and
 * events for broken references and failing rolls. The loaded configuration is installed for the
 * length of the test, so the lookups through GameConfig read the same pack that was loaded. The
 * engine's asset and content path settings are shared by the whole process: they are set before
 * loading and put back at the end.
 */
#include "2_rules/events/OutcomeTestSupport.h"

#include "1_foundation/definitions/ConfigurationLoader.h"
#include "1_foundation/definitions/EventDatabase.h"
#include "1_foundation/definitions/OutcomeDatabase.h"
#include "1_foundation/definitions/OutcomeItemTypeExtensions.h"
#include "1_foundation/definitions/ShopConfiguration.h"
#include "1_foundation/engine/Assets.h"
#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "2_rules/exploration/ShopCatalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmora::Outcomes {
namespace {

using TestSupport::ConfiguredGame;
using TestSupport::FakeOutcomeRun;
using TestSupport::LogCapture;
using Type = OutcomeItemType;

// The shipped content pack, installed as the game's configuration.
std::shared_ptr<Configuration> ShippedPack() {
    // Assets are reset before the root changes, and the shop catalogue is touched before the load
    // because the pack's shops refer to it. Load problems are collected in a list and fail the
    // test with their text, but the configuration is still returned.
    Engine::Assets::Reset();
    Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
    ShopCatalogue::Registered();  // the pack's shops: these tests use none themselves
    std::vector<std::string> errors;
    LogCapture log;
    auto configuration = ConfigurationLoader::Load("Configuration", &errors);
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
    return configuration;
}

// These are the kinds whose tag filter id has to name an existing filter; for other kinds the id
// is not checked.
bool PicksADefinition(Type _type) {
    return _type == Type::BattleshipWeapon || _type == Type::Officer || _type == Type::Squadron ||
           _type == Type::AuxiliarySystem;
}

// Every shipped outcome rolls without a report; its bounds are the right way round and the
// filters it names exist; events name their dialog and the outcomes their tags refer to.
TEST(ShippedOutcomes, HoldTogetherAndRollCleanly) {
    ConfiguredGame game(ShippedPack());
    const auto* outcomes = GameConfig::GetDatabase<OutcomeDatabase>(DatabaseType::Outcomes);
    ASSERT_NE(outcomes, nullptr);
    FakeOutcomeRun run;
    for (const auto& outcome : outcomes->Entries()) {
        SCOPED_TRACE(outcome->Id());
        EXPECT_FALSE(outcome->OutcomeItems().empty());
        for (const OutcomeItemGenerator& generator : outcome->OutcomeItems()) {
            EXPECT_EQ(generator.DefinitionOwner(), outcome.get());
            EXPECT_LE(generator.Min(), generator.Max());
            if (PicksADefinition(generator.Type())) {
                EXPECT_TRUE(GameConfig::DefinitionExists(DatabaseType::TagFilters, generator.TagFilterId()))
                    << generator.TagFilterId();
            }
        }
        // A fresh capture for each outcome ties a report to the id in the trace. Ten seeds vary
        // the draws.
        LogCapture log;
        for (int seed = 0; seed < 10; ++seed) {
            Tools::SeededRandomizer randomizer(seed);
            outcome->ComputeResult(randomizer, OutcomeContext::EventOutcome);
        }
        EXPECT_TRUE(log.asserts.empty()) << ::testing::PrintToString(log.asserts);
    }
    // A turn is worth the average of "scrap-m".
    EXPECT_FLOAT_EQ(game.Config().ShopConfiguration().TurnScrapEquivalence(), 18.5f);

    const auto* events = GameConfig::GetDatabase<Events::EventDatabase>(DatabaseType::Events);
    ASSERT_NE(events, nullptr);
    for (const auto& event : events->Entries()) {
        SCOPED_TRACE(event->Id());
        EXPECT_FALSE(event->DialogLocalizerId().empty());
        // The tag is optional: an event without it passes, and one that has it must name a known
        // outcome.
        if (const auto outcomeId = event->GetTagValue(Tools::Tag("outcome-id"))) {
            EXPECT_TRUE(GameConfig::DefinitionExists(DatabaseType::Outcomes, *outcomeId)) << *outcomeId;
        }
    }
    Engine::Assets::Reset();
    Engine::ContentPaths::Reset();
}

}  // namespace
}  // namespace Velmora::Outcomes
