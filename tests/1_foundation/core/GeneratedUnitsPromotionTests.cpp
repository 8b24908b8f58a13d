/*
 * Tests that loading an older run save keeps the abilities that generated officers and squadrons
 * had rolled. The suite loads the shipped configuration pack once and shares it, while the fixture
 * puts it into a fresh game for a test. The save text goes through ReadTestDocument with the run
 * state promoters, and the checks read the JSON tree that the loader leaves behind. Expected
 * values come from running the pre-3.0.0 generators again with the saved seeds.
 */
#include "1_foundation/core/SaveDocumentTestSupport.h"

#include "1_foundation/core/SaveDocumentPromoters.h"
#include "1_foundation/definitions/ConfigurationLoader.h"
#include "1_foundation/definitions/DefinitionsTestSupport.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/OfficerDefinition.h"
#include "1_foundation/definitions/SquadronDefinition.h"
#include "1_foundation/engine/Assets.h"
#include "1_foundation/engine/ContentPaths.h"
#include "2_rules/exploration/ShopCatalogue.h"

#include <gtest/gtest.h>

namespace Velmora::Core::Testing {
namespace {

using Json = Engine::Json;

// Runs saved before 3.0.0 with generated crew: the shipped officer and squadron templates.
class GeneratedUnitsPromotionTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Engine::Assets::Reset();
        Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
        ShopCatalogue::Registered();  // the pack's shops: these tests use none themselves
        std::vector<std::string> errors;
        Velmora::TestSupport::LogCapture log;
        // If no pack comes back, the assertion in SetUp fails the test before a game is built on
        // it.
        Pack() = ConfigurationLoader::Load("Configuration", &errors);
    }
    static void TearDownTestSuite() { Pack().reset(); }
    void SetUp() override {
        ASSERT_NE(Pack(), nullptr);
        game = std::make_unique<Velmora::TestSupport::ConfiguredGame>(Pack());
    }
    // A function-local static handed out by reference, so the static suite functions can fill and
    // empty it. TearDownTestSuite lets go of the pack at the end of the suite instead of at
    // program exit.
    static std::shared_ptr<Configuration>& Pack() {
        static std::shared_ptr<Configuration> pack;
        return pack;
    }
    std::unique_ptr<Velmora::TestSupport::ConfiguredGame> game;
};

TEST_F(GeneratedUnitsPromotionTest, OldRollsSurviveAsAbilityOverrides) {
    TestDocumentLoader loader;
    auto document = ReadTestDocument(R"({"scrapAmount": 5, "saveVersion": "2.0.0",
        "officers": [{"officerKey": "officer-procedural-1", "seed": 41}, {"officerKey": "pirate-smuggler", "seed": 3}],
        "squadrons": [{"squadronKey": "cruiser-procedural", "seed": 17}, {"squadronKey": "cruiser-mk1", "seed": 2}]})",
                                     loader, SaveDocumentPromoters::RunStatePromoters());
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->Condition(), SerializableStateCondition::Complete);
    // Refers to the loader's own tree, so the checks on it come before the loader is used for the
    // next document.
    const Json& tree = loader.lastTree;

    const auto* officer =
        GameConfig::GetDefinition<Fight::OfficerDefinition>(DatabaseType::Officers, "officer-procedural-1");
    ASSERT_NE(officer, nullptr);
    // The expected index is computed from the template and the saved seed 41, so it follows the
    // shipped data instead of a number fixed here.
    EXPECT_EQ(tree["officers"][0]["abilityOverrideIndex"],
              static_cast<int>(officer->CreateRandomOfficerDefinition_PreV300(41)->OfficerAbillity()));
    EXPECT_FALSE(tree["officers"][1].contains("abilityOverrideIndex"));  // a named officer keeps its own

    const auto* squadron =
        GameConfig::GetDefinition<Fight::SquadronDefinition>(DatabaseType::Squadrons, "cruiser-procedural");
    ASSERT_NE(squadron, nullptr);
    EXPECT_EQ(tree["squadrons"][0]["ability1OverrideIndex"],
              static_cast<int>(squadron->CreateRandomSquadronDefinition_PreV300(17)->Abilities()[0]));
    // Just the first ability of the generated squadron gets an override; cruiser-mk1 gets none,
    // although it carries a seed too.
    EXPECT_FALSE(tree["squadrons"][0].contains("ability2OverrideIndex"));
    EXPECT_FALSE(tree["squadrons"][1].contains("ability1OverrideIndex"));

    // An id the databases do not know ends the load.
    EXPECT_THROW(ReadTestDocument(R"({"scrapAmount": 5, "saveVersion": "2.0.0", "squadrons": [],
                                      "officers": [{"officerKey": "officer-gone", "seed": 1}]})",
                                  loader, SaveDocumentPromoters::RunStatePromoters()),
                 SaveReadError);
}

}  // namespace
}  // namespace Velmora::Core::Testing
