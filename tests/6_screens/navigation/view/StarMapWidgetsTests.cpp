/*
 * Checks the star map's small displays by feeding them values and reading back what they show. The
 * turn counter is tested on an object of its own: a refresh with new numbers starts a blip, and
 * the tests step frames to see what changes during it and what waits for its end. The cards and
 * the hover panel are tested over a built screen that has reached Idle, by altering a system in
 * the navigation model and then asking the widget to refresh. Colours are compared within a
 * tolerance, against the configuration or the map's style.
 */
#include "6_screens/navigation/view/StarMapTestSupport.h"

#include "6_screens/navigation/view/MiniSystemUI.h"
#include "6_screens/navigation/view/NavigationHostileCounter.h"
#include "6_screens/navigation/view/NavigationSystemHoverController.h"
#include "6_screens/navigation/view/NavigationSystemUI.h"
#include "6_screens/navigation/view/PoiDescriptionHover.h"
#include "6_screens/navigation/view/StarMapStyle.h"
#include "6_screens/navigation/view/SystemSpecialsOnHoverPanel.h"

#include "1_foundation/definitions/ColorsConfiguration.h"
#include "1_foundation/engine/FontFace.h"
#include "1_foundation/engine/FontLibrary.h"
#include "1_foundation/engine/TextRenderer.h"
#include "1_foundation/engine/Transform.h"
#include "1_foundation/engine/Utf8.h"
#include "1_foundation/tools/i18n.h"
#include "5_kit/widgets/Palette.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace Velmora::Navigation::Testing {

using Widgets::Palette;
namespace {

using Holder = NavigationHostileCounter::Holder;
using Indicator = MiniSystemUI::Indicator;

// The tolerance of 0.0001 absorbs float rounding and is still far below one step of an 8-bit
// channel, about 0.0039.
bool SameColor(Engine::Color _a, Engine::Color _b) {
    return std::fabs(_a.r - _b.r) < 1e-4f && std::fabs(_a.g - _b.g) < 1e-4f &&
           std::fabs(_a.b - _b.b) < 1e-4f && std::fabs(_a.a - _b.a) < 1e-4f;
}

// The turn counter on its own object.
class TurnCounterTest : public StarMapFixture {
protected:
    NavigationHostileCounter& Counter() {
        // Built on first use and then kept. A test that resets the scenes must also null the
        // pointer, or the next call returns a destroyed counter.
        if (counter == nullptr) {
            Engine::GameObject& object =
                Engine::SceneManager::CreateScene("Counter").CreateGameObject("Counter");
            counter = &object.AddComponent<NavigationHostileCounter>();
        }
        return *counter;
    }
    // Shares its name with the Palette type. Palette::WithAlpha still finds the type, because
    // lookup before :: ignores functions, while a plain Palette() inside the class calls this.
    const ColorsConfiguration& Palette() { return game.Config().ColorsConfiguration(); }
    NavigationHostileCounter* counter = nullptr;
};

TEST_F(TurnCounterTest, ARefreshWithNothingNewRunsItsCallbackAtOnceWithoutABlip) {
    int calls = 0;
    Counter().RefreshCounter(2, 0, [&calls] { ++calls; });
    // The callback waits for the blip: calls stays 0 until the frames have run, then goes to 1.
    // Repeating the same 2 and 0 leaves nothing to animate, so the later check sees 2 with no
    // frame stepped.
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(Counter().IsBlipping());
    StepFrames(120);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Counter().CounterText(), "2");
    Counter().RefreshCounter(2, 0, [&calls] { ++calls; });
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(Counter().IsBlipping());
}

TEST_F(TurnCounterTest, TheFirstRefreshShowsAtOnceWhetherTheAlertIsComingOrThere) {
    struct Case {
        int turns;
        bool there;
    };
    for (const Case c : {Case{3, false}, Case{1, false}, Case{0, true}, Case{-2, true}}) {
        SCOPED_TRACE(c.turns);
        // Each case must be a counter's first refresh, so the scenes are cleared and the pointer
        // nulled for Counter() to build a new one. Zero and below count as there: -2 gives the
        // same holder as 0, while 1 is still incoming.
        Engine::SceneManager::Reset();
        counter = nullptr;
        Counter().RefreshCounter(c.turns, 0, {});
        EXPECT_EQ(Counter().IsShown(Holder::There), c.there);
        EXPECT_EQ(Counter().IsShown(Holder::Incoming), !c.there);
        EXPECT_TRUE(Counter().IsBlipping());
    }
}

TEST_F(TurnCounterTest, TheLastTurnSwitchesToTheAlertThereWhenTheBlipEnds) {
    Counter().RefreshCounter(1, 0, {});
    StepFrames(120);
    Counter().RefreshCounter(0, 0, {});
    StepFrames(60);
    // Sixty frames in, the old holder is still up; the swap shows by frame 120. Swapping at the
    // start of the blip would fail here.
    EXPECT_TRUE(Counter().IsShown(Holder::Incoming));
    EXPECT_FALSE(Counter().IsShown(Holder::There));
    StepFrames(60);
    EXPECT_FALSE(Counter().IsShown(Holder::Incoming));
    EXPECT_TRUE(Counter().IsShown(Holder::There));
    EXPECT_EQ(Counter().CounterText(), "0");
}

// One turn reads in the singular beside the count, several in the plural, for the turns left and
// the turns delayed alike.
TEST_F(TurnCounterTest, TheTurnsBesideEachCountAgreeWithIt) {
    using Tools::Internationalization::i18n;
    const auto said = [this](const char* _holder) {
        Engine::GameObject* holder = Counter().gameObject().FindChild(_holder);
        return holder != nullptr ? holder->GetComponent<Engine::TextRenderer>()->Text() : std::string();
    };
    Counter().RefreshCounter(1, 1, {});
    StepFrames(120);
    EXPECT_EQ(said("IncomingHolder"), i18n::t("velx.navigation.counter.incoming.$one"));
    EXPECT_EQ(said("DelayedHolder"), i18n::t("velx.navigation.counter.delayed.$one"));
    Counter().RefreshCounter(2, 3, {});
    StepFrames(120);
    EXPECT_EQ(said("IncomingHolder"), i18n::t("velx.navigation.counter.incoming.$plural"));
    EXPECT_EQ(said("DelayedHolder"), i18n::t("velx.navigation.counter.delayed.$plural"));
    // If both keys gave the same text, the checks above would pass whichever form the counter
    // chose.
    EXPECT_NE(i18n::t("velx.navigation.counter.incoming.$one"),
              i18n::t("velx.navigation.counter.incoming.$plural"));
}

// Every line of the counter, the delay's sign and count included (they are drawn by the code,
// not taken from the packs), is drawn by its font: a character no face has would be a box.
TEST_F(TurnCounterTest, EveryCharacterOfTheCounterIsInItsFont) {
    ASSERT_TRUE(Engine::FontLibrary::LoadTable());
    Counter().RefreshCounter(1, 1, {});
    StepFrames(120);
    ASSERT_TRUE(Counter().DelayedIconShown());
    std::vector<Engine::TextRenderer*> texts;
    Counter().gameObject().GetComponentsInChildren(texts, true);
    ASSERT_FALSE(texts.empty());
    for (Engine::TextRenderer* text : texts) {
        const Engine::TextSettings& settings = text->Settings();
        Engine::FontStack& stack = Engine::FontLibrary::Stack(
            settings.font, 24, settings.bold ? Engine::FontFace::Bold : Engine::FontFace::Regular);
        const std::optional<std::u32string> points = Engine::Utf8::Decode(text->Text());
        ASSERT_TRUE(points.has_value()) << text->gameObject().Name();
        for (const char32_t point : *points) {
            EXPECT_GE(Engine::FontLibrary::FaceFor(stack, point), 0)
                << text->gameObject().Name() << ": U+" << std::hex << std::uppercase
                << static_cast<unsigned>(point) << " is in no face of " << settings.font;
        }
    }
    Engine::FontLibrary::Reset();
}

TEST_F(TurnCounterTest, AGrowingDelayBlipsInThePrimaryColourAndAnyOtherChangeInTheCriticalOne) {
    Counter().RefreshCounter(3, 0, {});
    StepFrames(120);
    Counter().RefreshCounter(3, 1, {});
    // Both alphas are forced to 1, so the check is on the colour alone, whatever alpha the blip
    // has at this moment.
    EXPECT_TRUE(SameColor(Palette::WithAlpha(Counter().BlipColor(), 1.0f),
                          Palette::WithAlpha(Palette().PrimaryColor(), 1.0f)));
    StepFrames(120);
    EXPECT_TRUE(Counter().DelayedIconShown());
    EXPECT_EQ(Counter().DelayedAmountText(), "1");
    // While a delay is on show the incoming holder is dimmed to half; it returns to 1 once the
    // delay is back to 0.
    EXPECT_FLOAT_EQ(Counter().HolderAlpha(Holder::Incoming), 0.5f);
    // Three turns become two with the delay unchanged, then the delay falls from 1 to 0: neither
    // is a growing delay, so both give the critical colour. The second of these refreshes comes
    // with no frame stepped after the first.
    Counter().RefreshCounter(2, 1, {});
    EXPECT_TRUE(SameColor(Palette::WithAlpha(Counter().BlipColor(), 1.0f),
                          Palette::WithAlpha(Palette().CriticalColorDefault(), 1.0f)));
    Counter().RefreshCounter(2, 0, {});
    EXPECT_TRUE(SameColor(Palette::WithAlpha(Counter().BlipColor(), 1.0f),
                          Palette::WithAlpha(Palette().CriticalColorDefault(), 1.0f)));
    StepFrames(120);
    EXPECT_FALSE(Counter().DelayedIconShown());
    EXPECT_FLOAT_EQ(Counter().HolderAlpha(Holder::Incoming), 1.0f);
}

TEST_F(TurnCounterTest, ANewRefreshCompletesTheRunningBlipSoItsCallbackStillRuns) {
    int first = 0;
    int second = 0;
    Counter().RefreshCounter(3, 0, [&first] { ++first; });
    StepFrames(10);
    Counter().RefreshCounter(2, 0, [&second] { ++second; });
    // No frame has passed since the second call, so the first callback ran inside it. The later
    // checks make sure that it is not run again when the second blip ends.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    StepFrames(120);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

class TurnCounterInPremisesTest : public TurnCounterTest {
protected:
    TurnCounterInPremisesTest() { pastPremises = false; }
};

TEST_F(TurnCounterInPremisesTest, InTheStoryOpeningTheCounterHidesAndTheCallbackRunsAtOnce) {
    ASSERT_TRUE(Run().IsInStoryPremises());
    // Cleared first, so that finding it true afterwards shows that this refresh set it, hidden
    // counter or not.
    Run().alertChangesSeen = false;
    int calls = 0;
    Counter().RefreshTurnCounter([&calls] { ++calls; }, true);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(Counter().gameObject().ActiveSelf());
    EXPECT_TRUE(Run().alertChangesSeen);
}

// The map's cards and hover panel over the built sector.
class StarMapCardsTest : public StarMapFixture {
protected:
    void SetUp() override {
        StarMapFixture::SetUp();
        MakeScreen();
        ShowMap();
        ASSERT_TRUE(StepUntil("Idle"));
    }
    MiniSystemUI& CardOf(const NavigationSystem* _system) {
        for (std::size_t i = 0; i < GraphViz().SystemVizCount(); ++i) {
            NavigationSystemUI* label = GraphViz().LabelAt(i);
            if (label->TrackedSystemViz()->SystemModel() == _system) return *label->MiniSystem();
        }
        ADD_FAILURE() << "no card";
        // A reference has to be returned, so the first card is used; the failure is already
        // recorded and the test goes on.
        return *GraphViz().LabelAt(0)->MiniSystem();
    }
    // A normal system that is neither the player's nor linked to it, with points of interest.
    NavigationSystem* Normal() { return FarSystem(); }
    NavigationSystemHoverController& Panel() { return *Controller().GetParts().hoverPanel; }
    const ColorsConfiguration& Palette() { return game.Config().ColorsConfiguration(); }
};

TEST_F(StarMapCardsTest, ADistantExitShowsItsNameAndADistantNormalSystemHidesIt) {
    NavigationSystem* exit = Graph().EndSystem();
    exit->SetVisibility(SystemVisibilityType::Distant);
    MiniSystemUI& exitCard = CardOf(exit);
    exitCard.RefreshVisuals();
    EXPECT_FLOAT_EQ(exitCard.PlainAlpha(), 1.0f);
    EXPECT_EQ(exitCard.NameText(), exit->VisibleName());
    EXPECT_TRUE(exitCard.IsMainImageShown(MiniSystemUI::MainImage::Exit));

    NavigationSystem* normal = Normal();
    normal->SetVisibility(SystemVisibilityType::Distant);
    MiniSystemUI& card = CardOf(normal);
    card.RefreshVisuals();
    EXPECT_FLOAT_EQ(card.PlainAlpha(), 0.8f);
    EXPECT_EQ(card.NameText(), "");
    EXPECT_TRUE(card.IsMainImageShown(MiniSystemUI::MainImage::Distant));
    EXPECT_FALSE(card.IsMainImageShown(MiniSystemUI::MainImage::Known));
    card.ShowHoldHint(MiniSystemHoldHint::Bottom);
    EXPECT_FLOAT_EQ(card.BottomHintAnchorY(), 0.5f);
}

TEST_F(StarMapCardsTest, AHostileSystemHidesItsContentsAndAPhalanxSystemShowsBothMarks) {
    NavigationSystem* normal = Normal();
    // Known is set first, so that the marks are missing because of the alert and not because of
    // poor visibility.
    normal->SetVisibility(SystemVisibilityType::Known);
    MiniSystemUI& card = CardOf(normal);
    normal->ForceAlertLevel(NavigationAlertLevel::Hostile);
    card.RefreshVisuals();
    for (Indicator indicator :
         {Indicator::PoiCount, Indicator::Threat, Indicator::Shop, Indicator::Expedition}) {
        EXPECT_FALSE(card.IsIndicatorShown(indicator)) << static_cast<int>(indicator);
    }
    EXPECT_TRUE(SameColor(card.MainImageColor(MiniSystemUI::MainImage::Known),
                          StarMapStyle::AlertColor(NavigationAlertLevel::Hostile)));
    // The phalanx is added to a system already forced to Hostile, so its two marks must show in
    // spite of the alert.
    normal->SetPhalanx();
    card.RefreshVisuals();
    EXPECT_TRUE(card.IsIndicatorShown(Indicator::Phalanx));
    EXPECT_TRUE(card.IsIndicatorShown(Indicator::Occupied));
}

TEST_F(StarMapCardsTest, TheHoverPanelShowsNoRowsOrSpecialsForHostileOrHiddenSystems) {
    NavigationSystem* normal = Normal();
    // FarSystem chooses by type and links, not by points of interest, so the count is checked
    // before rows are expected.
    ASSERT_GE(normal->POICount(), 1);
    normal->SetVisibility(SystemVisibilityType::Known);
    Panel().RefreshSystemData(ViewOf(normal));
    // The panel has a fixed number of rows: a system with more points than POI_ROWS shows POI_ROWS
    // of them, one with fewer shows its own count.
    EXPECT_EQ(Panel().ShownPoiRows(),
              std::min(normal->POICount(), NavigationSystemHoverController::POI_ROWS));
    EXPECT_EQ(Panel().DistanceLine(), NavigationSystemHoverController::Distance::TooFar);
    // Rows alternate their stripes by position.
    EXPECT_FLOAT_EQ(Panel().PoiRow(0)->BackgroundAlpha(), 0.125f);
    if (Panel().ShownPoiRows() > 1) {
        EXPECT_FLOAT_EQ(Panel().PoiRow(1)->BackgroundAlpha(), 0.0f);
    }

    normal->ForceAlertLevel(NavigationAlertLevel::Hostile);
    Panel().RefreshSystemData(ViewOf(normal));
    EXPECT_EQ(Panel().ShownPoiRows(), 0);
    EXPECT_FALSE(Panel().SpecialsShown());
    EXPECT_TRUE(Panel().AlertBlockShown());

    // Back to Neutral before hiding, so the empty rows now come from visibility alone.
    normal->ForceAlertLevel(NavigationAlertLevel::Neutral);
    normal->SetVisibility(SystemVisibilityType::Hidden);
    Panel().RefreshSystemData(ViewOf(normal));
    EXPECT_EQ(Panel().ShownPoiRows(), 0);
    EXPECT_FALSE(Panel().AlertBlockShown());
    EXPECT_TRUE(SameColor(Panel().WindowColor(), Palette::WithAlpha(Palette().NeutralAlert(), 0.5f)));
}

TEST_F(StarMapCardsTest, AnAlliedSystemShowsItsAlertWithTheHostileWindowColourAndNoSpecials) {
    NavigationSystem* normal = Normal();
    normal->ForceAlertLevel(NavigationAlertLevel::Allied);
    ASSERT_EQ(normal->AlertLevel(), NavigationAlertLevel::Allied);
    Panel().RefreshSystemData(ViewOf(normal));
    EXPECT_TRUE(Panel().AlertBlockShown());
    EXPECT_EQ(Panel().AlertText(), Tools::Internationalization::i18n::t("velx.navigation.alert.allied"));
    // The allied alert has its own text but shares the hostile colour, at half alpha.
    EXPECT_TRUE(SameColor(Panel().WindowColor(), Palette::WithAlpha(Palette().HostileAlert(), 0.5f)));
    EXPECT_FALSE(Panel().SpecialsShown());
    // The player's own system and a neighbour say where they stand.
    Panel().RefreshSystemData(ViewOf(NavigationContext::Get().CurrentSystem()));
    EXPECT_EQ(Panel().DistanceLine(), NavigationSystemHoverController::Distance::YoureHere);
    Panel().RefreshSystemData(ViewOf(Neighbour()));
    EXPECT_EQ(Panel().DistanceLine(), NavigationSystemHoverController::Distance::NeonCost);
}

TEST_F(StarMapCardsTest, ThePanelStaysInsideTheMarginsAndSidesWithTheHalfOfTheMapItIsOn) {
    NavigationSystemHoverController& panel = Panel();
    panel.RefreshSystemData(ViewOf(Normal()));
    const float h = panel.BodyHeight();
    const float limit = panel.halfHeight;
    struct Case {
        const char* name;
        Engine::Vector3 at;
        bool bodyOnRight;
    };
    for (const Case c : {Case{"near the top, left half", {-3.0f, limit - 0.2f, 0.0f}, true},
                         Case{"near the bottom, right half", {3.0f, -limit + 0.2f, 0.0f}, false},
                         Case{"in the middle", {-1.0f, 0.5f, 0.0f}, true}}) {
        SCOPED_TRACE(c.name);
        panel.ReplaceInfoPanel(c.at);
        const float y = panel.PanelPosition().y;
        // The body is h tall and centred on y. If halfHeight were 5, topMargin 1 and h 2, y could
        // reach at most 3, even for a system near the top. The 0.001 allows for rounding.
        EXPECT_LE(y + h / 2.0f, limit - panel.topMargin + 1e-3f);
        EXPECT_GE(y - h / 2.0f, -(limit - panel.bottomMargin) - 1e-3f);
        // The body opens toward the opposite half: an x of -3 or -1 puts it on the right, an x of
        // 3 on the left.
        EXPECT_EQ(panel.BodyOnRight(), c.bodyOnRight);
    }
    // Overflowing both margins: centred.
    panel.halfHeight = h / 2.0f - 0.5f;
    // No position satisfies both limits now. With h of 4 the half height becomes 1.5, so the view
    // is 3 tall and the body cannot fit; the system's 0.3 is ignored and the panel sits at 0.
    panel.ReplaceInfoPanel({0.0f, 0.3f, 0.0f});
    EXPECT_FLOAT_EQ(panel.PanelPosition().y, 0.0f);
}

TEST_F(StarMapCardsTest, ShowingThePanelTwiceCompletesTheFirstSlideAndAlwaysSlidesIn) {
    NavigationSystemHoverController& panel = Panel();
    panel.RefreshSystemData(ViewOf(Normal()));
    panel.Show();
    StepFrames(3);
    panel.Show();
    // Read before any frame, so this is where the second slide begins. Had it carried on from the
    // three frames already played, the distance to rest would be less than 0.2; fabs accepts a
    // slide from either side.
    const Engine::Vector3 start = panel.transform().LocalPosition();
    StepFrames(30);
    const Engine::Vector3 rest = panel.transform().LocalPosition();
    EXPECT_NEAR(std::fabs(start.x - rest.x), 0.2f, 1e-3f);
    EXPECT_FLOAT_EQ(panel.Alpha(), 1.0f);
    panel.Hide();
    StepFrames(30);
    EXPECT_FALSE(panel.IsOpen());
    EXPECT_EQ(panel.CurrentSystem(), nullptr);
}

}  // namespace
}  // namespace Velmora::Navigation::Testing
