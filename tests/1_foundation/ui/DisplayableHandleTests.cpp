/*
 * Covers showing and hiding from a single state holder up to hover widgets. A handle moves through
 * its states and raises events, a group derives its own state from its members' events, and a
 * hoverable flag reports real changes only. The last tests drive the components by calling their
 * pointer handlers directly. Subscriptions are kept in local variables for as long as the events
 * are to be recorded.
 */
#include "1_foundation/ui/ClickThroughOverlay.h"
#include "1_foundation/ui/DisplayOnHover.h"
#include "1_foundation/ui/DisplayableHandleMany.h"
#include "1_foundation/ui/Hoverable.h"
#include "1_foundation/ui/HoverableBehaviour.h"

#include "WidgetFixture.h"

#include "1_foundation/engine/PointerEventData.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmora::UI {
namespace {

using S = DisplayableState;

// Writes one word per event into a shared log, so that a test can compare the order across
// different events. The log is captured by reference and must outlive the returned subscriptions,
// which the caller has to keep.
std::vector<Engine::Subscription> Record(AbstractDisplayableHandle& h, std::vector<std::string>& log) {
    std::vector<Engine::Subscription> subs;
    subs.push_back(h.OnShowing.Subscribe([&log](AbstractDisplayableHandle&) { log.push_back("showing"); }));
    subs.push_back(h.OnShown.Subscribe([&log](AbstractDisplayableHandle&) { log.push_back("shown"); }));
    subs.push_back(h.OnHidding.Subscribe([&log](AbstractDisplayableHandle&) { log.push_back("hidding"); }));
    subs.push_back(h.OnHidden.Subscribe([&log](AbstractDisplayableHandle&) { log.push_back("hidden"); }));
    subs.push_back(
        h.OnStateChanged.Subscribe([&log](AbstractDisplayableHandle&) { log.push_back("changed"); }));
    return subs;
}

TEST(DisplayableHandleTest, TransitionsRaiseTheNewStatesEventThenTheChange) {
    DisplayableHandle handle;
    std::vector<std::string> log;
    auto subs = Record(handle, log);
    EXPECT_EQ(handle.State(), S::unknown);
    handle.EndShowing();
    // Each transition logs two words, first the event of the new state and then the general
    // change. Going straight from unknown to shown is allowed and logs no showing.
    EXPECT_EQ(log, (std::vector<std::string>{"shown", "changed"}));
    log.clear();
    handle.EndShowing();  // no change, no event
    EXPECT_TRUE(log.empty());
    handle.InstantShow();  // already shown: showing, then shown again
    EXPECT_EQ(log, (std::vector<std::string>{"showing", "changed", "shown", "changed"}));
    // The previous state is the intermediate one, since an instant show passes through showing
    // even when the handle was shown before.
    EXPECT_EQ(handle.PreviousState(), S::showing);
    log.clear();
    handle.InstantHide();
    EXPECT_EQ(log, (std::vector<std::string>{"hidding", "changed", "hidden", "changed"}));
}

TEST(DisplayableHandleTest, GroupFollowsItsMembers) {
    std::vector<std::shared_ptr<DisplayableHandle>> cells;
    DisplayableHandleMany group;
    for (int i = 0; i < 3; ++i) {
        cells.push_back(std::make_shared<DisplayableHandle>());
        // Each member is hidden before it joins, so the group can settle on hidden without seeing
        // a transition.
        cells.back()->InstantHide();
        group.AddHandle(cells.back());
    }
    EXPECT_EQ(group.State(), S::hidden);
    cells[0]->StartShowing();
    // One member in transition outweighs two that are at rest. Once no member is moving, the group
    // has a definite state only if all of them agree.
    EXPECT_EQ(group.State(), S::showing);  // the first to start carries the group
    cells[0]->EndShowing();
    cells[1]->StartShowing();
    cells[1]->EndShowing();
    EXPECT_EQ(group.State(), S::unknown);  // shown, shown and hidden disagree
    cells[2]->StartShowing();
    cells[2]->EndShowing();
    EXPECT_EQ(group.State(), S::shown);
    // The text carries a count per state, and the counts must add up to the total.
    EXPECT_NE(group.ToString().find("shown: 3 - hidding: 0 - hidden 0 - unknown: 0 - TOTAL: 3"),
              std::string::npos);

    // Driving a group with members directly is refused.
    TestSupport::LogCapture capture;
    capture.Expect("Cannot call InstantHide on handle many with actual handles");
    // The state of a group with members is derived from them, so setting it directly could
    // contradict them. The call logs the expected message and leaves the state at shown.
    group.InstantHide();
    EXPECT_EQ(group.State(), S::shown);

    // Emptied, it keeps its state and can be driven; the members no longer reach it.
    group.Clear();
    EXPECT_EQ(group.Count(), 0u);
    // Clear must also drop the group's interest in its former members; if it did not, this hide
    // would move the empty group.
    cells[0]->InstantHide();
    EXPECT_EQ(group.State(), S::shown);
    group.InstantHide();
    EXPECT_EQ(group.State(), S::hidden);
}

TEST(DisplayableHandleTest, SingleShownMemberSettlesAnUnknownGroup) {
    DisplayableHandleMany group;
    auto shown = std::make_shared<DisplayableHandle>();
    // Shown before it is added, so the group has to read the member's current state on joining and
    // cannot wait for an event.
    shown->InstantShow();
    int added = 0;
    auto sub = group.OnHandleAdded.Subscribe([&](AbstractDisplayableHandle&) { ++added; });
    group.AddHandle(shown);
    EXPECT_EQ(group.State(), S::shown);
    EXPECT_EQ(added, 1);
}

TEST(HoverableTest, WritingTheSameFlagRaisesNothing) {
    Hoverable hoverable;
    int changes = 0;
    auto sub = hoverable.OnHoveredChanged().Subscribe([&](IHoverable&) { ++changes; });
    hoverable.SetHovered(true);
    hoverable.SetHovered(true);
    // A listener can treat the event as a real change, because the second identical write is
    // filtered out.
    EXPECT_EQ(changes, 1);
}

class HoverWidgetsTest : public Testing::WidgetFixture {};

TEST_F(HoverWidgetsTest, DestroyingAHoveredElementEndsTheHover) {
    auto& object = NewObject("Cell");
    auto& hover = object.AddComponent<HoverableBehaviour>();
    std::vector<bool> seen;
    // The flag is read inside the handler, so the recorded values also prove that it is updated
    // before the event is raised.
    auto sub = hover.OnHoveredChanged().Subscribe([&](IHoverable& h) { seen.push_back(h.Hovered()); });
    Engine::PointerEventData data;
    hover.OnPointerEnter(data);
    // Without an end to the hover on destruction, listeners such as a tooltip would stay on for an
    // element that is gone. No pointer exit is sent here.
    Engine::EngineObject::DestroyImmediate(object);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(HoverWidgetsTest, OnConsolesATapShowsAndATapOnTheOverlayHides) {
    Tools::PlatformOverride::ApplyOverrideText("pg:consoles");
    auto& panelObject = NewObject("Panel");
    auto& panel = panelObject.AddComponent<UIGroupManager>();
    // Starts from a known hidden state, so that a change to appearing can only come from the
    // click.
    panel.InstantHide(false, false);
    auto& overlayObject = NewObject("Overlay");
    auto& overlay = overlayObject.AddComponent<ClickThroughOverlay>();
    overlay.clickThrough = false;
    // The overlay begins inactive, which lets the test see that showing the panel turns it on and
    // hiding turns it off.
    overlayObject.SetActive(false);
    ClickThroughOverlay::SetShared(&overlay);
    auto& element = NewObject("Badge");
    auto& display = element.AddComponent<DisplayOnHover>();
    display.itemToDisplay = &panel;
    // Lets a click show the item, and the test expects this to hold on consoles as well.
    display.onClickForMobile = true;
    StepFrames(1);

    Engine::PointerEventData data;
    display.OnPointerEnter(data);
    EXPECT_EQ(panel.State(), UIGroupManagerState::hidden);  // no hover on a pad
    display.OnPointerClick(data);
    EXPECT_EQ(panel.State(), UIGroupManagerState::appearing);
    EXPECT_TRUE(overlayObject.ActiveSelf());
    // The appearance is given time to run before the overlay is tapped, so that the hide does not
    // begin in the middle of it.
    StepFrames(40);
    overlay.OnPointerClick(data);
    EXPECT_EQ(panel.State(), UIGroupManagerState::disapearing);
    EXPECT_FALSE(overlayObject.ActiveSelf());
    // The shared overlay is a static pointer to an object of this test's scene and must not
    // outlast it.
    ClickThroughOverlay::SetShared(nullptr);
}

}  // namespace
}  // namespace Velmora::UI
