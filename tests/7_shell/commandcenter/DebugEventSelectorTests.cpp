/*
 * Runs the developer's event selector against a live system view and checks what it lists, selects
 * and plays. The first fixture starts a run, builds the view, its state machine and the selector
 * in one scene, then steps frames until the flow waits for an action. Each test works through the
 * selector's public calls and then reads the result from the current system, the current point or
 * the flow, so the run's navigation context is the state they share. Opening, filtering and
 * playing take effect over frames, which is why checks follow a StepFrames call. A second fixture
 * compares the rendered panel with a reference picture.
 */
#include "HubTestSupport.h"

#include "7_shell/commandcenter/CommandCenterController.h"

#include "1_foundation/definitions/EventDefinition.h"
#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/RenderPass.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/ScreenshotCompare.h"
#include "1_foundation/engine/SoftwareRenderBackend.h"
#include "1_foundation/engine/StateMachineComponent.h"
#include "1_foundation/engine/StateMachineGraph.h"
#include "1_foundation/engine/TextLegibility.h"
#include "1_foundation/engine/Toggle.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "1_foundation/ui/TextInputField.h"
#include "2_rules/navigation/NavigationContext.h"
#include "2_rules/navigation/NavigationSystem.h"
#include "2_rules/navigation/POI.h"
#include "4_game/diagnostics/AnalyticsHelper.h"
#include "4_game/diagnostics/AnalyticsPayload.h"
#include "6_screens/exploration/view/DebugEventSelector.h"
#include "6_screens/exploration/view/SystemViewController.h"
#include "6_screens/exploration/view/SystemViewFsmListener.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Velmora::CommandCenter {
namespace {

using Exploration::DebugEventSelector;

// The system view of a new run waiting at the sun, with the developer's event selector beside it.
class DebugEventSelectorTest : public Testing::HubRunFixture {
protected:
    // The run has to be waiting at the sun before the view is added. ForceDialogEnd then closes
    // the opening dialog, and two more frames let the state machine settle. The last assertion is
    // the starting condition for every test of this fixture.
    void SetUp() override {
        EngineFixture::SetUp();
        StartRunWaitingAtTheSun();
        Engine::Scene& scene = Engine::SceneManager::CreateScene("CommandCenter");
        Engine::GameObject& systemView = scene.CreateGameObject("SystemView");
        auto graph = Engine::StateMachineGraph::Load("fsm/SystemView");
        ASSERT_TRUE(graph.has_value());
        // The loaded graph is moved into a shared constant copy, so `graph` must not be read after
        // this statement.
        systemView.AddComponent<Engine::StateMachineComponent>().SetGraph(
            std::make_shared<const Engine::StateMachineGraph>(std::move(*graph)));
        view = &systemView.AddComponent<Exploration::SystemViewController>();
        flow = &systemView.AddComponent<Exploration::SystemViewFsmListener>();
        selector = &scene.CreateGameObject("DebugEventSelector").AddComponent<DebugEventSelector>();
        scene.CreateGameObject("Hub").AddComponent<CommandCenterController>();
        StepFrames(2);
        view->ForceDialogEnd();
        StepFrames(2);
        ASSERT_EQ(flow->CurrentStateStr(), "AwaitingAction");
    }
    // The run ends while the engine is still up, because the scenes go down with the engine
    // afterwards.
    void TearDown() override {
        EndRun();
        EngineFixture::TearDown();
    }

    // Dereferences without a check, so it is only valid while a run has a current system.
    static Navigation::NavigationSystem& System() {
        return *Navigation::NavigationContext::Get().CurrentSystem();
    }
    static Navigation::POI* CurrentPoi() { return Navigation::NavigationContext::Get().CurrentPOI(); }
    // Keeps the selector's own order, so a position in the returned vector is also the index that
    // Row, SelectEvent and EventIndex use.
    std::vector<std::string> ListedIds() const {
        std::vector<std::string> ids;
        for (const Events::EventDefinition* event : selector->Definitions()) ids.push_back(event->Id());
        return ids;
    }
    // Shows the selector and lets the end of the frame select the current point's event.
    void Show() {
        // Opened directly, because the switch that would normally show the panel reads off in this
        // configuration.
        selector->SetShown(true);
        StepFrames(1);
    }

    // These point at components of the scene's objects and own nothing. SetUp fills them again for
    // each test.
    Exploration::SystemViewController* view = nullptr;
    Exploration::SystemViewFsmListener* flow = nullptr;
    DebugEventSelector* selector = nullptr;
};

TEST_F(DebugEventSelectorTest, TheShippedConfigurationNeverShowsNorBuildsIt) {
    // The debug shortcuts are not allowed in the shipped configuration, so its switch reads off.
    EXPECT_EQ(view->DebugEventSelector(), selector);
    EXPECT_FALSE(selector->IsShown());
    // An explicit refresh must not open the panel either, and the build count of zero shows that
    // no list was prepared behind the hidden panel.
    view->RefreshDebugEventSelector();
    EXPECT_FALSE(selector->IsShown());
    EXPECT_EQ(selector->BuildCount(), 0);
}

TEST_F(DebugEventSelectorTest, OpenedItListsTheEventsByIdAndSelectsTheCurrentPointsEventWithoutPlayingIt) {
    // The event is set before the panel opens, since opening is what picks the current point's
    // event.
    CurrentPoi()->SetEventId(std::string("pirate-ambush"), nullptr);
    const int points = System().POICount();
    Show();
    ASSERT_TRUE(selector->IsShown());
    const std::vector<std::string> ids = ListedIds();
    ASSERT_FALSE(ids.empty());
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
    const auto at = std::find(ids.begin(), ids.end(), "pirate-ambush");
    ASSERT_NE(at, ids.end());
    const int index = static_cast<int>(at - ids.begin());
    EXPECT_EQ(selector->EventIndex(), index);
    EXPECT_TRUE(selector->Row(index)->IsOn());
    // The index counts from zero, so the third of ten events reads "2/10".
    EXPECT_EQ(selector->MessageText(), std::to_string(index) + "/" + std::to_string(ids.size()));
    EXPECT_EQ(System().POICount(), points) << "selected, not played";
    // A row reads "<index>_<id>"; the story's events read in the accent's blue.
    const auto story = std::find_if(ids.begin(), ids.end(),
                                    [](const std::string& _id) { return _id.rfind("story-", 0) == 0; });
    // Searching backwards from position 0 can only match at the start, so this finds ids that
    // begin with "story-". The assertion keeps the end iterator from being dereferenced below.
    ASSERT_NE(story, ids.end());
    const Engine::UIText* storyLabel = selector->Row(static_cast<int>(story - ids.begin()))
                                           ->gameObject()
                                           .GetComponentInChildren<Engine::UIText>(true);
    EXPECT_EQ(storyLabel->Text(), std::to_string(story - ids.begin()) + "_" + *story);
    // Neutral text has equal red and blue, so a gap of more than half the colour range fails for
    // white or grey labels.
    EXPECT_GT(storyLabel->Settings().color.b, storyLabel->Settings().color.r + 0.5f);

    // An event the list does not hold says so when the panel opens again.
    selector->SetShown(false);
    CurrentPoi()->SetEventId(std::string("no-such-event"), nullptr);
    Show();
    EXPECT_EQ(selector->MessageText(), DebugEventSelector::NOT_IN_LIST);
}

TEST_F(DebugEventSelectorTest, TypingQuicklyRebuildsTheListOnceAfterTheLastKeystroke) {
    Show();
    // Opening the panel already builds the list, so later counts are compared with this one
    // instead of zero.
    const int built = selector->BuildCount();
    UI::TextInputField& filter = *selector->FilterInput();
    for (const char* typed : {"p", "pi", "pir", "pira"}) {
        filter.SetText(typed);
        StepFrames(6);  // a tenth of a second between keystrokes
    }
    // Four keystrokes of 6 frames each make 24 frames without a rebuild. The 20 frames that follow
    // bring the wait since the last keystroke to 26, and by then exactly one rebuild has happened.
    EXPECT_EQ(selector->BuildCount(), built);
    StepFrames(20);
    EXPECT_EQ(selector->BuildCount(), built + 1);
    // The loop would also pass on an empty list, so the check after it is needed to prove that
    // something matched.
    for (const std::string& id : ListedIds()) EXPECT_NE(id.find("pira"), std::string::npos) << id;
    EXPECT_FALSE(ListedIds().empty());

    // A filter that matches nothing leaves the list empty, and Next then does nothing.
    filter.SetText("zzz");
    StepFrames(20);
    EXPECT_TRUE(ListedIds().empty());
    const int points = System().POICount();
    selector->OnNextButtonClicked();
    EXPECT_EQ(System().POICount(), points);
}

TEST_F(DebugEventSelectorTest, NextPlaysTheFollowingEventOnATestPointThatTheSystemMakesRoomFor) {
    // A system of four points: the test point is the fifth, so the second point goes, twice.
    const std::string filler = "Filler";
    // Fills the system to one below the limit, so that the test point is the one that reaches it.
    // The points may be identical because only their number matters here.
    while (System().POICount() < DebugEventSelector::MAX_POI - 1) {
        System().AddPointOfInterest(std::make_shared<Navigation::POI>(
            Navigation::POICategory::Planet, &System(), Tools::SeededRandomizer(7), &filler, false));
    }
    Navigation::POI* sun = System().Sun();
    Show();
    // Fixes the starting index at 0, whatever event opening had selected, so that Next must land
    // on index 1.
    selector->SelectEvent(0, false);
    const std::vector<std::string> ids = ListedIds();
    // The test reads ids[1] below, so the list needs at least two events.
    ASSERT_GE(ids.size(), 2u);
    selector->OnNextButtonClicked();
    // The current point is read only after these frames, because playing the event replaces it.
    StepFrames(2);
    Navigation::POI* test = CurrentPoi();
    ASSERT_NE(test, nullptr);
    EXPECT_EQ(test->Name(), DebugEventSelector::TEST_POI_NAME);
    EXPECT_EQ(test->Category(), Navigation::POICategory::Beacon);
    ASSERT_TRUE(test->EventId().has_value());
    EXPECT_EQ(*test->EventId(), ids[1]);
    EXPECT_EQ(selector->EventIndex(), 1);
    // With a limit of 5 the system held 4 points; the test point makes 5 and two removals leave 3,
    // which is the limit minus 2.
    EXPECT_EQ(System().POICount(), DebugEventSelector::MAX_POI - 2);
    // Removal starts at the second point, so the sun keeps the front and the newly added test
    // point stands last.
    EXPECT_EQ(System().PointsOfInterest().front().get(), sun);
    EXPECT_EQ(System().PointsOfInterest().back().get(), test);
    // Its dialog started: telemetry holds the event shown, and the selector left with the wait.
    const Platform::AnalyticsValue* shown = Platform::AnalyticsHelper::Payload().Find("event_shown_eventId");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(Platform::AnalyticsPayload::ValueText(*shown), ids[1]);
    EXPECT_NE(flow->CurrentStateStr(), "AwaitingAction");
    EXPECT_FALSE(selector->IsShown());

    // An event of the sun's background is tested at a sun, whatever the toggle says.
    const auto sunEvent = std::find(ids.begin(), ids.end(), "fuel-cache");
    ASSERT_NE(sunEvent, ids.end());
    // The inner star turns the iterator into a definition pointer and the outer one into the
    // definition. The search cannot come up empty while the list is unchanged, since `ids` was
    // copied from the same definitions.
    selector->TestEvent(
        **std::find_if(selector->Definitions().begin(), selector->Definitions().end(),
                       [](const Events::EventDefinition* _event) { return _event->Id() == "fuel-cache"; }));
    // The event played through Next got a Beacon, so the category here comes from the event
    // itself.
    EXPECT_EQ(CurrentPoi()->Category(), Navigation::POICategory::Sun);
    EXPECT_EQ(CurrentPoi()->Name(), DebugEventSelector::TEST_POI_NAME);
}

// The hub's view over the system view, with the selector opened beside it.
class DebugEventSelectorScreenTest : public Testing::HubRunFixture {
protected:
    // There is no SetUp here because the test starts its own run, but that run must still end
    // before the engine does.
    void TearDown() override {
        EndRun();
        EngineFixture::TearDown();
    }
};

TEST_F(DebugEventSelectorScreenTest, OverTheSystemViewItLooksAsDesigned) {
    const HubScreens screens = StartRunWithHubView(true);
    ASSERT_NE(screens.view, nullptr);
    auto& camera = Engine::SceneManager::CreateScene("Cameras")
                       .CreateGameObject("Camera")
                       .AddComponent<Engine::Camera>();
    camera.orthographic = true;
    camera.clearFlags = Engine::CameraClearFlags::SolidColor;
    // Pixels that nothing covers get this dark blue, about 11, 16, 32 in 8-bit values, so the
    // background is the same in each picture.
    camera.backgroundColor = {0.043f, 0.063f, 0.125f, 1.0f};
    // The id contains "pirate", so the selected event stays in the list under the filter typed
    // below.
    Navigation::NavigationContext::Get().CurrentPOI()->SetEventId(std::string("pirate-ambush"), nullptr);
    auto& selector = Engine::SceneManager::GetSceneByName("CommandCenter")
                         ->CreateGameObject("DebugEventSelector")
                         .AddComponent<DebugEventSelector>();
    StepFrames(2);
    screens.view->LightenCommandCenter({});
    selector.SetShown(true);
    StepFrames(2);
    // A filter keeps the picture to a few events, so new content elsewhere leaves it as it is.
    selector.FilterInput()->SetText("pirate");
    // Twice the 20 frames that the filter test allows for a rebuild, so the picture shows the
    // filtered list.
    StepFrames(40);
    ASSERT_TRUE(selector.IsShown());
    Engine::SoftwareRenderBackend backend(1280, 720);
    Engine::RenderPass pass(backend);
    pass.Render();
    // Uses the same frame and pixels as the reference comparison below, so an unreadable text is
    // reported as such and not just as a picture difference.
    Engine::Testing::ExpectLegibleTexts(pass.LastFrame(), backend.Target(), "DebugEventSelector");
    Engine::Testing::ExpectMatchesReference(
        backend.Target(), std::filesystem::path(VELMORA_TEST_DATA_DIR) / "DebugEventSelector.png", 0.002);
}

}  // namespace
}  // namespace Velmora::CommandCenter
