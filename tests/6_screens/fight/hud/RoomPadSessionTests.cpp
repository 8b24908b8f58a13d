/*
 * Plays a scripted gamepad session against the room HUD, so that a press passes through the device
 * state, the input mapping and the UI input module before it reaches a dock or a card. SetUp
 * builds that chain on the room-control fixture, Play feeds it a script, and Frames advances both
 * script and animations.
 */
#include "6_screens/fight/hud/RoomControlTestSupport.h"

#include "6_screens/fight/hud/DeployableCandidateUI.h"
#include "6_screens/fight/hud/DockUI.h"

#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/GraphicRaycaster.h"
#include "1_foundation/engine/Input.h"
#include "1_foundation/engine/InputMapper.h"
#include "1_foundation/engine/InputScript.h"
#include "1_foundation/engine/InputScriptPlayer.h"
#include "1_foundation/ui/AdvancedStandaloneInputModule.h"
#include "1_foundation/ui/InputManager.h"

#include <gtest/gtest.h>

namespace Velmora::Fight::TestSupport {
namespace {

using PlayerStatus::BattleshipRoom;

// The console HUD on a 1280 x 720 screen with the game's input configuration and the UI input
// module; a scripted pad session plays over it through the device state and the input mapping.
class RoomPadSessionTest : public RoomControlTest {
protected:
    // The base fixture comes first because the canvas and event system extended below are its own.
    // The content root is set before the mapping is loaded, and a failed load stops the setup
    // there.
    void SetUp() override {
        RoomControlTest::SetUp();
        Engine::Input::Reset();
        Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
        ASSERT_TRUE(Engine::InputMapper::Load());
        Engine::Device::SetScreenSize(1280, 720);
        UI::InputManager::Reset();
        UI::AdvancedStandaloneInputModule::ResetShared();
        canvas->AddComponent<Engine::GraphicRaycaster>();
        auto& module = eventSystem->AddComponent<UI::AdvancedStandaloneInputModule>();
        module.handleSwipe.SetValue(false);
        module.handleLongPress.SetValue(false);
    }
    // Input, mapping, screen size and the shared module state outlive a single test, so they are
    // reset here, before the base fixture goes.
    void TearDown() override {
        UI::AdvancedStandaloneInputModule::ResetShared();
        UI::InputManager::Reset();
        Engine::Input::Reset();
        Engine::InputMapper::Reset();
        Engine::Device::Reset();
        RoomControlTest::TearDown();
    }
    // Takes the events without their enclosing JSON. A failed parse ends only this method, not the
    // calling test; the message is evaluated only on failure, so front() is not called on an empty
    // list.
    void Play(const std::string& _events) {
        std::vector<std::string> errors;
        auto script = Engine::InputScript::Parse(R"({"events": [)" + _events + "]}", "pad session", errors);
        ASSERT_TRUE(script) << errors.front();
        inputs = std::make_unique<Engine::InputScriptPlayer>(std::move(*script));
        source = Engine::Input::AddSource(*inputs);
    }

    // Declared before the subscription because members are destroyed in reverse order: the source
    // lets go before the player it refers to is gone.
    std::unique_ptr<Engine::InputScriptPlayer> inputs;
    Engine::Subscription source;
};

TEST_F(RoomPadSessionTest, APadPlayerDeploysASquadronFromTheMagnifiedSquadronsRoom) {
    StartFight();
    const auto squadron = AddSquadron(*player);
    RoomControlUI& control = PlayerControl();
    RoomManagerUI& squadrons = control.Manager(BattleshipRoom::Squadrons);
    control.Show(BattleshipRoom::Squadrons, false);
    Frames(30, 1.0f / 60.0f);
    DockUI& dock = *squadrons.DockUIs()[0];
    ASSERT_EQ(UI::EventSystemTools::GetCurrentSelectedObject(), &dock.gameObject())
        << "the magnified room puts the pad on its first dock";

    Play(R"({"frame": 1, "gamepadAdded": 0},
            {"frame": 3, "gamepad": "A", "state": "down"},
            {"frame": 4, "gamepad": "A", "state": "up"},
            {"frame": 40, "gamepad": "A", "state": "down"},
            {"frame": 41, "gamepad": "A", "state": "up"})");
    // Ten frames cover the first press at 3 and 4. The 28 after them stop at 38, just short of the
    // second press at 40, so the card must be selected by then; six more pass the release at 41.
    Frames(10, 1.0f / 60.0f);
    EXPECT_EQ(std::string(dock.CurrentStateStr()), "LookingAtCandidates")
        << "A on the empty dock opens its choice";
    EXPECT_TRUE(squadrons.HangarOpen());
    Frames(28, 1.0f / 60.0f);
    const std::vector<DeployableCandidateUI*> cards = squadrons.HangarCards();
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(UI::EventSystemTools::GetCurrentSelectedObject(), &cards[0]->gameObject())
        << "the open hangar hands the pad to its first card";

    Frames(6, 1.0f / 60.0f);
    EXPECT_TRUE(inputs->Finished());
    Dock& model = *dock.GetDock();
    EXPECT_EQ(model.State(), DockState::deploying) << "A on the card deploys the squadron";
    EXPECT_EQ(model.CurrentDeployable(), squadron.get());
    // 15 frames at 60 per second are 0.25 s, enough for the delayed folding to have begun.
    Frames(15, 1.0f / 60.0f);
    EXPECT_TRUE(control.IsMinifyingOrMinified()) << "the room folds away a moment later";
    EXPECT_EQ(Battlefield::PauseRequestCount(), 0);
    EXPECT_FALSE(Battlefield::IsPaused()) << "and the fight goes on";
}

}  // namespace
}  // namespace Velmora::Fight::TestSupport
