#include "1_foundation/engine/EngineFixture.h"

#include "6_screens/fight/view/ShieldViz.h"

#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/EngineSystems.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "5_kit/behaviours/SceneBehaviours.h"
#include "6_screens/fight/view/FightViewStyle.h"

#include <gtest/gtest.h>

#include <vector>

namespace Velmora::Fight {
namespace {

class ShieldTurnTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        systems = Engine::EngineSystems::Install(loop);
        Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
        FightViewStyle::Reset();
        // The ring takes its team colour and width from the configuration, which is not loaded here.
        logCapture.Allow("Unable to find ConfigurationHolder");
    }
    void TearDown() override {
        FightViewStyle::Reset();
        Engine::SceneManager::Reset();
        systems.clear();
        EngineFixture::TearDown();
    }
    std::vector<Engine::Subscription> systems;
};

// Every shield's sphere turns, as much as it shows: not at all while it is transparent, fully once
// it has grown in, and less again as it fades out.
TEST_F(ShieldTurnTest, ATurningShieldTurnsWithItsFade) {
    Engine::Scene& scene = Engine::SceneManager::CreateScene("Shield");
    Engine::GameObject& unit = scene.CreateGameObject("Unit");
    ShieldViz& shield = ShieldViz::Create(unit, 0.5f);
    auto* turning = shield.gameObject().GetComponent<InfoPanels::AutoRotate>();
    ASSERT_NE(turning, nullptr) << "a shield is made turning";
    InfoPanels::AutoRotate& turn = *turning;
    shield.Show();
    StepFrames(1, 0.0f);
    EXPECT_FLOAT_EQ(turn.RotationFactor(), 0.0f);
    StepFrames(30, 0.05f);
    EXPECT_FLOAT_EQ(shield.Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(turn.RotationFactor(), 1.0f);
    shield.Hide(true);
    StepFrames(3, 0.05f);
    EXPECT_GT(turn.RotationFactor(), 0.0f);
    EXPECT_LT(turn.RotationFactor(), 1.0f);
}

}  // namespace
}  // namespace Velmora::Fight
