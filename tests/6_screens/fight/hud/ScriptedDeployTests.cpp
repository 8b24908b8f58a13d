/*
 * Plays a recorded input session over the player's HUD and checks that two clicks are enough to
 * deploy a squadron. The script player feeds the engine's input as a source, and the event system,
 * input module and graphic raycaster carry the clicks to the widgets, so no widget is called
 * directly. The test steps frames in three stretches that must stay in time with the recording.
 * Before each click it checks that the target lies under the recorded position, which tells a
 * moved layout from a broken deployment.
 */
#include "6_screens/fight/hud/HudFightTestSupport.h"

#include "6_screens/fight/hud/BattleshipStateUI.h"
#include "6_screens/fight/hud/DeployableCandidateUI.h"
#include "6_screens/fight/hud/DeployableCandidatesPanelUI.h"
#include "6_screens/fight/hud/DockUI.h"
#include "6_screens/fight/hud/DockUIGroup.h"

#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/EventSystem.h"
#include "1_foundation/engine/GraphicRaycaster.h"
#include "1_foundation/engine/Input.h"
#include "1_foundation/engine/InputMapper.h"
#include "1_foundation/engine/InputScript.h"
#include "1_foundation/engine/InputScriptPlayer.h"
#include "1_foundation/engine/StandaloneInputModule.h"
#include "1_foundation/ui/EventSystemTools.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>

namespace Velmora::Fight::TestSupport {

using Widgets::WidgetKit;
namespace {

// The player's HUD on a 1280 x 720 screen with the game's input configuration and the UI input
// module; a recorded session of mouse moves and clicks plays over it through the device state.
class ScriptedDeployTest : public HudFightTest {
protected:
    void SetUp() override {
        HudFightTest::SetUp();
        Engine::Input::Reset();
        Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
        // A fatal failure in SetUp keeps the test body from running, so the session is not played
        // without its input configuration.
        ASSERT_TRUE(Engine::InputMapper::Load());
        Engine::Device::SetScreenSize(1280, 720);
        UI::EventSystemTools::Reset();
        canvas->AddComponent<Engine::GraphicRaycaster>();
        Engine::GameObject& events = scene->CreateGameObject("EventSystem");
        events.AddComponent<Engine::EventSystem>();
        events.AddComponent<Engine::StandaloneInputModule>();
    }
    void TearDown() override {
        UI::EventSystemTools::Reset();
        Engine::Input::Reset();
        Engine::InputMapper::Reset();
        Engine::Device::Reset();
        HudFightTest::TearDown();
    }
    static bool Contains(Engine::GameObject& _object, float _x, float _y) {
        std::array<Engine::Vector3, 4> corners;
        WidgetKit::RectOf(_object).GetWorldCorners(corners);
        // Corner 0 is the lower left and corner 2 the upper right; points on the edge count as
        // inside. This holds for rectangles that are not rotated.
        return _x >= corners[0].x && _x <= corners[2].x && _y >= corners[0].y && _y <= corners[2].y;
    }
};

TEST_F(ScriptedDeployTest, ALeftClickOnAnEmptySquadronDockOpensTheHangarAndACardDeploysTheSquadron) {
    StartFight();
    const auto squadron = AddSquadron(*player);
    auto& hud = WidgetKit::Fill(*canvas, "PlayerHud").AddComponent<BattleshipStateUI>();
    hud.Init(player->SharedState(), nullptr);
    hud.InitForFight(player);
    DockUI& secondDock = *hud.SquadronsDockUIGroup().DockUIs()[1];

    std::vector<std::string> errors;
    auto script = Engine::InputScript::Load(
        std::filesystem::path(VELMORA_TEST_DATA_DIR) / "DeploySession.json", errors);
    ASSERT_TRUE(script) << errors.front();
    Engine::InputScriptPlayer inputs(std::move(*script));
    const Engine::Subscription source = Engine::Input::AddSource(inputs);

    // The session has started but has not clicked yet. The positions checked here and below repeat
    // those in the session file, so a change of layout or of the recording has to be carried over
    // to both.
    Frames(3, 1.0f / 60.0f);
    ASSERT_TRUE(Contains(secondDock.gameObject(), 57, 545)) << "the session clicks the second squadron dock";
    Frames(3, 1.0f / 60.0f);
    EXPECT_EQ(std::string(secondDock.CurrentStateStr()), "LookingAtCandidates");
    DeployableCandidatesPanelUI& hangar = hud.SquadronCandidatesPanelUI();
    // The panel may still be on its way in after these three frames, so a panel that is merely
    // being shown passes as well.
    ASSERT_TRUE(hangar.ShownOrShowing()) << "the squadron hangar opens";
    EXPECT_EQ(hangar.AttachedDockUI(), &secondDock);
    ASSERT_FALSE(hangar.Cards().empty());
    ASSERT_TRUE(Contains(hangar.Cards()[0]->gameObject(), 153, 565))
        << "the session then clicks the first card, once the hangar has opened";
    // With the two stretches above this makes 44 frames, about 0.73 s, by which time the session
    // must have run out.
    Frames(38, 1.0f / 60.0f);
    EXPECT_TRUE(inputs.Finished());
    Dock& dock = *secondDock.GetDock();
    EXPECT_EQ(dock.State(), DockState::deploying) << "choosing the card deploys the squadron";
    EXPECT_EQ(dock.CurrentDeployable(), squadron.get());
    EXPECT_FALSE(hangar.ShownOrShowing());
    EXPECT_EQ(std::string(secondDock.CurrentStateStr()), "Deploying");
}

}  // namespace
}  // namespace Velmora::Fight::TestSupport
