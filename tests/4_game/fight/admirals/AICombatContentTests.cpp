/*
 * Checks AICombatLibrary from two sides. The shipped library has to turn every AI configuration
 * that a fight definition refers to into behaviours that have actions, and a small inline library
 * with planted faults has to yield one error per fault while the remaining entries stay usable.
 * The fixture resets the library after each test, before the base fixture is torn down.
 */
#include "4_game/fight/admirals/AdmiralsTestSupport.h"

#include "4_game/fight/admirals/ai/AICombatLibrary.h"

#include "1_foundation/definitions/FightDatabase.h"
#include "1_foundation/definitions/FightDefinition.h"
#include "1_foundation/engine/Json.h"

#include <gtest/gtest.h>

namespace Velmora::Fight::AI::TestSupport {
namespace {

class AICombatContentTest : public PlayerStatus::TestSupport::BattleshipTest {
protected:
    void TearDown() override {
        AICombatLibrary::Reset();
        BattleshipTest::TearDown();
    }
};

TEST_F(AICombatContentTest, EveryConfigurationAFightUsesResolvesToItsBehavioursAndActions) {
    const AICombatLibrary& library = AICombatLibrary::Shipped();
    EXPECT_TRUE(library.LoadErrors().empty()) << ::testing::PrintToString(library.LoadErrors());
    const auto* fights = GameConfig::Definitions()->FightConfigurations();
    ASSERT_NE(fights, nullptr);
    int checked = 0;
    for (const auto& fight : fights->Entries()) {
        // A fight that names no AI configuration has nothing to resolve, so it is skipped and not
        // counted.
        if (fight->AiConfigurationId().empty()) continue;
        SCOPED_TRACE(fight->Id());
        const auto* config =
            GameConfig::GetDefinition<AIConfig>(DatabaseType::AiConfigs, fight->AiConfigurationId());
        // Fatal on purpose: the configuration is dereferenced right below.
        ASSERT_NE(config, nullptr) << fight->AiConfigurationId();
        EXPECT_GT(config->IntervalBetweenActions(), 0.0f);
        std::vector<std::string> missing;
        const AIController::Behaviours behaviours = library.BehavioursFor(*config, &missing);
        EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
        EXPECT_FALSE(behaviours.empty());
        for (const auto& behaviour : behaviours)
            EXPECT_FALSE(behaviour->Actions().empty()) << behaviour->Name();
        ++checked;
    }
    // Keeps the test from passing on a database where the loop skipped every fight.
    EXPECT_GT(checked, 0);
}

TEST_F(AICombatContentTest, AFaultyLibraryNamesEachFaultAndKeepsTheRest) {
    const auto json = Engine::ParseJson(R"({
        "actions": [
            {"id": "launch", "actionType": 9, "maxSquadronOnBattlefield": 2},
            {"id": "repair", "actionType": 2},
            {"id": "launch", "actionType": 13},
            {"id": "odd", "actionType": 12, "colour": 3}
        ],
        "behaviours": [
            {"id": "routine", "situationType": 6, "actions": ["launch", "nowhere"]}
        ]})",
                                        "inline");
    ASSERT_TRUE(json.has_value());
    std::vector<std::string> errors;
    const AICombatLibrary library = AICombatLibrary::FromJson(*json, errors);
    // One error each for actions[1], actions[2], actions[3] and the behaviour's unknown action, in
    // document order, actions before behaviours. The count is asserted because the lines below
    // index into the list.
    ASSERT_EQ(errors.size(), 4u) << ::testing::PrintToString(errors);
    EXPECT_NE(errors[0].find("actions[1] 'repair'"), std::string::npos) << "a type without a class";
    EXPECT_NE(errors[1].find("actions[2] 'launch'"), std::string::npos) << "an id used twice";
    EXPECT_NE(errors[2].find("colour"), std::string::npos) << "an unknown field";
    EXPECT_NE(errors[3].find("no action 'nowhere'"), std::string::npos);
    ASSERT_NE(library.FindBehaviour("routine"), nullptr);
    // The behaviour names two actions; "nowhere" is dropped and "launch" stays.
    ASSERT_EQ(library.FindBehaviour("routine")->Actions().size(), 1u);
    // Of the two entries called "launch" the first one wins. Had the later one replaced it, the
    // type here would differ.
    EXPECT_EQ(library.FindBehaviour("routine")->Actions().front()->ActionType(),
              Actions::AICombatActionType::SquadronDeploy);
    EXPECT_NE(library.FindAction("odd"), nullptr) << "an unknown field is reported, the action kept";
}

}  // namespace
}  // namespace Velmora::Fight::AI::TestSupport
