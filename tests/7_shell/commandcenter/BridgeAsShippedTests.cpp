/*
 * Loads the shipped bridge scene over a waiting run and checks how the finished scene reacts to
 * dialogs and to changes in the crew. SetUp prepares the screen size, the fight sides, the run and
 * the crew before the scene is loaded, and reads the hub only after some frames have passed. The
 * tests drive the scene through the hub's dialog hooks and the crew's figures, then read
 * components found by name, key or type. The rows of a test run in order on one scene, so each
 * starts from what the row before it left.
 */
#include "HubTestSupport.h"
#include "ShippedCommandCenter.h"

#include "7_shell/commandcenter/AllCharactersController.h"
#include "7_shell/commandcenter/BridgeCrew.h"
#include "7_shell/commandcenter/CommandCenterController.h"
#include "7_shell/commandcenter/CommandCenterOfficerVizPrefab.h"
#include "7_shell/commandcenter/CommandCenterView.h"

#include "1_foundation/definitions/CharacterBehaviour.h"
#include "1_foundation/definitions/DatabaseType.h"
#include "1_foundation/definitions/DialogDefinition.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/OfficerDefinition.h"
#include "1_foundation/engine/AnimationComponents.h"
#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Rect.h"
#include "1_foundation/engine/RenderComponents.h"
#include "1_foundation/engine/RenderVertex.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/StateMachineComponent.h"
#include "1_foundation/engine/UIComponents.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "1_foundation/tools/Tag.h"
#include "1_foundation/tools/ToolsComponents.h"
#include "1_foundation/ui/InputToolkitComponents.h"
#include "1_foundation/ui/UIToolkitComponents.h"
#include "2_rules/events/DialogChoiceController.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "4_game/fight/flow/FightSideFactory.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/gamestate/RunState.h"
#include "5_kit/rendering/MaterialSwitcher.h"
#include "6_screens/events/view/AnchorPositionInScreen.h"
#include "6_screens/events/view/DialogBubble.h"
#include "6_screens/events/view/EventsViewComponents.h"
#include "6_screens/events/view/IllustratedDialogView.h"
#include "6_screens/events/view/UIShape.h"
#include "6_screens/navigation/view/StarMapScreen.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Velmora::CommandCenter {
namespace {

// The bridge's scene as it ships, on a new run waiting at the launch point's sun, with no root
// scene.
class BridgeAsShippedTest : public Testing::HubRunFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::Device::SetScreenSize(1280, 720);
        Fight::FightSideFactory::Register();
        StartRunWaitingAtTheSun();
        // The allowances are given before the scene is loaded, so they also cover what is logged
        // while it is being built.
        logCapture.Allow("A dialog model was given no randomizer");
        logCapture.Allow("scenes/prefabs/tier-icon-");
        // A crew of three: one story officer and two generated from the same definition.
        ASSERT_NE(BattleshipWithCrew(2), nullptr);
        const Engine::SceneLoadResult loaded = Testing::LoadShippedCommandCenter();
        ASSERT_TRUE(loaded.Ok()) << loaded.error;
        // The instances are read after these frames, so the loaded objects have had time to start.
        StepFrames(20);
        hub = CommandCenterController::Instance();
        ASSERT_NE(hub, nullptr);
        ASSERT_NE(CommandCenterView::Instance(), nullptr);
    }
    void TearDown() override {
        // The run ends while the engine is still set up; the screen size set above is process-wide
        // state and is reset before the base fixture closes.
        EndRun();
        Engine::Device::Reset();
        EngineFixture::TearDown();
    }
    // The colour of the hologram's brightest vertex as the canvas draws it.
    static Engine::Color BrightestDrawn(Dialogs::UIShape& _hologram) {
        std::vector<Engine::RenderVertex> vertices;
        // The mesh is built with the shape's current colour as its tint, so the result shows
        // whether a colour change reaches the vertices and not just the field.
        _hologram.PopulateMesh(vertices, Engine::Rect{0.0f, 0.0f, 140.0f, 170.0f}, _hologram.color);
        // Brightest means the highest alpha. The search starts at alpha 0 and compares strictly,
        // so the first of equal vertices wins, and an empty or fully transparent mesh gives black,
        // which matches neither the blue nor the red expected below.
        Engine::Color brightest{0.0f, 0.0f, 0.0f, 0.0f};
        for (const Engine::RenderVertex& vertex : vertices)
            if (vertex.color.a > brightest.a) brightest = vertex.color;
        return brightest;
    }

    CommandCenterController* hub = nullptr;
};

// The hologram pod stands on the bridge in front of the glass and behind the crew; its hologram
// is the hub's one material switcher, drawn in the player's blue, and turns the enemy's red for
// the length of a boss dialog, while its pedestal keeps its colours and other dialogs leave it
// blue.
TEST_F(BridgeAsShippedTest, TheHoloPodOnTheBridgeTakesItsBossLookForABossDialog) {
    Engine::GameObject* bridge = CommandCenterView::Instance()->BridgeObject();
    ASSERT_NE(bridge, nullptr);
    Engine::GameObject* pod = bridge->FindChild("HoloPod");
    ASSERT_NE(pod, nullptr) << "the pod stands on the bridge";
    EXPECT_EQ(hub->gameObject().FindChild("HoloPod"), nullptr);
    const Engine::GameObject* frame = bridge->FindChild("Frame");
    const Engine::GameObject* crew = bridge->FindChild("AllCharacters");
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(crew, nullptr);
    // Later siblings are drawn over earlier ones on a canvas, so an index between the frame's and
    // the crew's puts the pod in front of the one and behind the other.
    EXPECT_GT(pod->SiblingIndex(), frame->SiblingIndex());
    EXPECT_LT(pod->SiblingIndex(), crew->SiblingIndex());

    Engine::GameObject* hologramObject = pod->FindChild("Hologram");
    ASSERT_NE(hologramObject, nullptr);
    auto* hologram = hologramObject->GetComponent<Dialogs::UIShape>();
    auto* switcher = hologramObject->GetComponent<Rendering::MaterialSwitcher>();
    auto* pedestal = pod->GetComponent<Dialogs::UIShape>();
    ASSERT_NE(hologram, nullptr);
    ASSERT_NE(switcher, nullptr);
    ASSERT_NE(pedestal, nullptr);
    ASSERT_EQ(hub->holoMaterialSwitchers.size(), 1u);
    // The hub must hold this very switcher, not merely one of the same kind, for its dialog hooks
    // to recolour this hologram.
    EXPECT_EQ(hub->holoMaterialSwitchers[0].Get(), switcher);
    const Engine::Color blue{0.239f, 0.647f, 1.0f, 1.0f};
    const Engine::Color red{1.0f, 0.353f, 0.306f, 1.0f};
    EXPECT_EQ(switcher->holoPodDefaultColor, blue);
    EXPECT_EQ(switcher->holoPodBossColor, red);
    EXPECT_EQ(hologram->color, blue);
    // Taken before the first dialog, so the rows can show that the pedestal does not follow the
    // hologram.
    const Engine::Color pedestalColor = pedestal->color;

    struct LookRow {
        const char* id;
        std::vector<std::string> tags;
        Engine::Color whileRunning;
    };
    // The untagged dialog must leave the hologram blue, and the last row shows that a second tag
    // beside the boss tag does not prevent the red.
    const LookRow rows[] = {
        {"poi-quiet-orbit", {}, blue},
        {"boss-warlord", {"boss"}, red},
        {"story-boss", {"boss", "special=story"}, red},
    };
    for (const LookRow& row : rows) {
        SCOPED_TRACE(row.id);
        // The colour is read with no frame stepped in between, so the switch has to happen within
        // this call; the same holds for the return to blue when the dialog ends.
        hub->DialogHooks().StartDialogWithSpecials(DialogTagged(row.id, row.tags), row.id, false, [] {});
        EXPECT_EQ(hologram->color, row.whileRunning);
        const Engine::Color drawn = BrightestDrawn(*hologram);
        // The channels are compared with a small tolerance, and alpha is left out because the
        // helper uses it just to pick the vertex.
        EXPECT_NEAR(drawn.r, row.whileRunning.r, 0.01f);
        EXPECT_NEAR(drawn.g, row.whileRunning.g, 0.01f);
        EXPECT_NEAR(drawn.b, row.whileRunning.b, 0.01f);
        EXPECT_EQ(pedestal->color, pedestalColor);
        hub->DialogHooks().OnDialogEndedCb();
        EXPECT_EQ(hologram->color, blue);
        // Half a second passes before the next row starts its dialog on the same hub.
        StepFrames(30);
    }
}

// The narrator's view knows whether the first officer's figure stands at the crew's first place
// (its officer away, or the broken bridge's crew taken off, it does not), but narration is no
// one's: its box stands centred over the bridge with a plain bottom edge, pointing at no one.
TEST_F(BridgeAsShippedTest, TheNarratorsBoxStandsCentredWithoutAPointerWhoeverStands) {
    Dialogs::IllustratedDialogView* narrator = nullptr;
    for (const auto& handle : hub->DialogController()->Views()) {
        // A handle can be empty, so it is tested before its key is read. The cast gives null if
        // the view with this key is of another type, and the assertion after the loop catches both
        // that and a missing view.
        if (handle.Get() != nullptr && handle->Key() == BridgeCrew::NARRATOR_KEY)
            narrator = dynamic_cast<Dialogs::IllustratedDialogView*>(handle.Get());
    }
    ASSERT_NE(narrator, nullptr);
    narrator->Show();
    StepFrames(2);
    // The search includes inactive objects, so the bubble is found whether or not it is showing.
    auto* bubble = narrator->gameObject().GetComponentInChildren<Dialogs::DialogBubble>(true);
    ASSERT_NE(bubble, nullptr);
    ASSERT_NE(bubble->arrow.Get(), nullptr);
    AllCharactersController* roster = BridgeCrew::Instance()->Characters();
    ASSERT_NE(roster, nullptr);
    // The rows below use places 0 and 1, so at least two figures are needed.
    ASSERT_GT(roster->CharacterCount(), 1u);
    CommandCenterOfficerVizPrefab* first = roster->GetOfficerVizAt(0);
    ASSERT_NE(first, nullptr);

    struct AnchorRow {
        const char* bridge;
        std::function<void()> change;
        bool firstFigureStands;
    };
    // The order matters: the third row brings the first officer back, so the fourth can show that
    // hiding the figure at place 1 leaves the answer true. The broken bridge comes last because no
    // row repairs it.
    const AnchorRow rows[] = {
        {"the crew at its places", [] {}, true},
        {"the first officer away", [first] { first->HideOfficerVisual(); }, false},
        {"the first officer back", [first] { first->ShowOfficerVisual(); }, true},
        {"another officer away", [roster] { roster->GetOfficerVizAt(1)->HideOfficerVisual(); }, true},
        {"the bridge broken", [] { CommandCenterView::Instance()->BrokeCommandCenter(); }, false},
    };
    for (const AnchorRow& row : rows) {
        SCOPED_TRACE(row.bridge);
        row.change();
        // The change is made outside the view, which gets one frame to take it in before it is
        // asked.
        StepFrames(1);
        // This answer alone differs between the rows. The checks after it expect the same on each
        // row, which shows that the box ignores who stands.
        EXPECT_EQ(narrator->SpeakerStands(), row.firstFigureStands);
        EXPECT_FALSE(bubble->PointerShown());
        // The arrow's own object is checked besides the bubble's answer, so an arrow left switched
        // on would be noticed.
        EXPECT_FALSE(bubble->arrow->gameObject().ActiveSelf());
        EXPECT_EQ(narrator->Third(), Dialogs::AnchorPositionInScreen::Middle);
    }
}

}  // namespace
}  // namespace Velmora::CommandCenter
