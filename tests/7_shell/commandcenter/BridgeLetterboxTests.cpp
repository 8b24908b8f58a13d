#include "HubTestSupport.h"
#include "ShippedCommandCenter.h"

#include "7_shell/commandcenter/BridgeCrew.h"
#include "7_shell/commandcenter/CommandCenterController.h"

#include "1_foundation/definitions/DialogDefinition.h"
#include "1_foundation/engine/AnimationComponents.h"
#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/RenderComponents.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/StateMachineComponent.h"
#include "1_foundation/engine/UIComponents.h"
#include "1_foundation/tools/Tag.h"
#include "1_foundation/tools/ToolsComponents.h"
#include "1_foundation/ui/CinemaBar.h"
#include "1_foundation/ui/CinemaMode.h"
#include "1_foundation/ui/InputToolkitComponents.h"
#include "1_foundation/ui/UIToolkitComponents.h"
#include "2_rules/events/DialogChoiceController.h"
#include "6_screens/events/view/EventsViewComponents.h"
#include "6_screens/exploration/view/SystemViewController.h"
#include "6_screens/exploration/view/SystemViewFsmListener.h"
#include "6_screens/navigation/view/StarMapScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace Velmora::CommandCenter {
namespace {

// The bridge's scene as it ships, on a new run waiting at the launch point's sun, with no root
// scene: the letterbox is the scene's own cinema mode and its two bars.
class BridgeLetterboxTest : public Testing::HubRunFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::Device::SetScreenSize(1280, 720);
        StartRunWaitingAtTheSun();
        // Without a root scene the flow tells the sun's story before the hub hands the dialogs
        // their point's randomizer.
        logCapture.Allow("A dialog model was given no randomizer");
        const Engine::SceneLoadResult loaded = Testing::LoadShippedCommandCenter();
        ASSERT_TRUE(loaded.Ok()) << loaded.error;
        StepFrames(20);
        hub = CommandCenterController::Instance();
        cinema = Engine::SceneManager::FindFirstActive<UI::CinemaMode>();
        ASSERT_NE(hub, nullptr);
        ASSERT_NE(cinema, nullptr);
        cinema->gameObject().GetComponentsInChildren(bars);
        ASSERT_EQ(bars.size(), 2u);
    }
    void TearDown() override {
        EndRun();
        Engine::Device::Reset();
        EngineFixture::TearDown();
    }

    // How far each bar reaches in from its edge of the screen, in canvas units: top bar first.
    std::array<float, 2> ShownHeights() const {
        std::array<Engine::Vector3, 4> screen;
        dynamic_cast<Engine::RectTransform&>(cinema->transform()).GetWorldCorners(screen);
        std::array<float, 2> shown{};
        for (UI::CinemaBar* bar : bars) {
            std::array<Engine::Vector3, 4> corners;
            dynamic_cast<Engine::RectTransform&>(bar->transform()).GetWorldCorners(corners);
            const float height = corners[1].y - corners[0].y;
            if (bar->edge == UI::CinemaBar::Edge::Top) {
                shown[0] = std::clamp(screen[1].y - corners[0].y, 0.0f, height);
            } else {
                shown[1] = std::clamp(corners[1].y - screen[0].y, 0.0f, height);
            }
        }
        return shown;
    }
    float BarHeight() const {
        return dynamic_cast<Engine::RectTransform&>(bars[0]->transform()).GetRect().height;
    }
    static Dialogs::DialogDefinition StoryDialog() {
        Dialogs::DialogDefinition dialog;
        const std::vector<Tools::Tag> tags{Tools::Tag("special=story")};
        dialog.Init("story-letterbox", tags);
        return dialog;
    }

    CommandCenterController* hub = nullptr;
    UI::CinemaMode* cinema = nullptr;
    std::vector<UI::CinemaBar*> bars;
};

// A story dialog waits for the bars to slide in from the screen's edges; the dialog's end sends
// them out the same way.
TEST_F(BridgeLetterboxTest, AStoryDialogBeginsOnceTheBarsAreInAndItsEndSlidesThemOut) {
    EXPECT_EQ(hub->CinemaModeController(), cinema);
    ASSERT_NE(Exploration::SystemViewController::Instance(), nullptr);
    EXPECT_EQ(Exploration::SystemViewController::Instance()->CinemaModeController(), cinema);
    const float height = BarHeight();
    EXPECT_GT(height, 0.0f);
    EXPECT_EQ(ShownHeights(), (std::array<float, 2>{0.0f, 0.0f})) << "at rest the bars wait off the screen";

    int started = 0;
    hub->DialogHooks().StartDialogWithSpecials(StoryDialog(), "story-letterbox", false,
                                               [&started] { ++started; });
    StepFrames(9);  // half of the 0.3 s slide
    EXPECT_EQ(started, 0);
    for (const float shown : ShownHeights()) EXPECT_NEAR(shown, height / 2.0f, 1.0f);
    StepFrames(12);
    EXPECT_EQ(started, 1);
    for (const float shown : ShownHeights()) EXPECT_NEAR(shown, height, 0.01f);

    cinema->DeactivateCinemaMode(true);
    StepFrames(9);
    for (const float shown : ShownHeights()) EXPECT_NEAR(shown, height / 2.0f, 1.0f);
    StepFrames(12);
    EXPECT_EQ(ShownHeights(), (std::array<float, 2>{0.0f, 0.0f}));
}

// The end of an event told in cinema mode reaches the system view's flow only once the bars are
// out, a frame end later, though the hub sends them away before the system view hears the end.
TEST_F(BridgeLetterboxTest, AnEventToldInCinemaModeEndsOnlyOnceTheBarsAreOut) {
    Exploration::SystemViewFsmListener* flow =
        Engine::SceneManager::FindFirstActive<Exploration::SystemViewFsmListener>();
    ASSERT_NE(flow, nullptr);
    ASSERT_EQ(flow->CurrentStateStr(), "EventInProgress");
    // The event's dialog is told again now that the hub has its hooks in, as in the game, where
    // the hub hears a dialog's end before the system view does.
    Exploration::SystemViewController::Instance()->StartOrResumeEventDialog();
    cinema->ActivateCinemaMode(false);
    StepFrames(30);
    ASSERT_EQ(cinema->State(), UI::CinemaModeState::activated);

    hub->DialogController()->OnDialogCompletedEvent().Raise();
    EXPECT_EQ(cinema->State(), UI::CinemaModeState::deactivating);
    StepFrames(12);
    EXPECT_EQ(flow->CurrentStateStr(), "EventInProgress") << "the bars are still going";
    StepFrames(9);
    EXPECT_EQ(cinema->State(), UI::CinemaModeState::deactivated);
    EXPECT_EQ(ShownHeights(), (std::array<float, 2>{0.0f, 0.0f}));
    StepFrames(1);
    EXPECT_NE(flow->CurrentStateStr(), "EventInProgress");
}

}  // namespace
}  // namespace Velmora::CommandCenter
