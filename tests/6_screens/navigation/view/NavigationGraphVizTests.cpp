/*
 * Checks the drawn star map against the navigation model beneath it: links, alert waves, link
 * fading and stick navigation. The fixture opens the screen and waits for it to be idle, so the
 * tests start from a settled map. They then change the model or call the view directly, step
 * frames by hand and read the view's state back. Order matters in the wave tests: the alert levels
 * are set first, listeners subscribe next, and the wave starts last.
 */
#include "6_screens/navigation/view/StarMapTestSupport.h"

#include "6_screens/navigation/view/NavigationSystemLinkViz.h"

#include "1_foundation/engine/Time.h"
#include "2_rules/navigation/NavigationThreatLevelExtensions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace Velmora::Navigation::Testing {
namespace {

using ::testing::ElementsAreArray;
using Names = Tools::Audio::WwiseEventLinkNames;

class StarMapGraphTest : public StarMapFixture {
protected:
    // The base fixture is set up first, then the screen is made and shown. A fatal failure in
    // SetUp keeps the test body from running, so no test works on a map that has not reached Idle.
    void SetUp() override {
        StarMapFixture::SetUp();
        MakeScreen();
        ShowMap();
        ASSERT_TRUE(StepUntil("Idle"));
    }
    // The position of a system in the graph, which is also the order that decides which end of a
    // link is its first.
    int IndexOf(const NavigationSystemViz* _viz) { return Graph().GetSystemIndex(_viz->SystemModel()); }
    // The two systems may be given in either order, since a link keeps its ends in graph order.
    // Returns null when they are not linked, so callers assert on the result before using it.
    NavigationSystemLinkViz* LinkBetween(const NavigationSystem* _a, const NavigationSystem* _b) {
        for (std::size_t i = 0; i < GraphViz().LinkVizCount(); ++i) {
            NavigationSystemLinkViz* link = GraphViz().LinkVizAt(i);
            const NavigationSystem* first = link->FirstSystem()->SystemModel();
            const NavigationSystem* second = link->SecondSystem()->SystemModel();
            if ((first == _a && second == _b) || (first == _b && second == _a)) return link;
        }
        return nullptr;
    }
    // The systems the stick may reach from `_system`, in candidate order.
    std::vector<const NavigationSystem*> Candidates(const NavigationSystem* _system) {
        // The neighbour list is built around the current selection, so the selection must be set
        // before the refresh. It is left on this system afterwards.
        GraphViz().SetCurrentInputNavigationSystemViz(ViewOf(_system));
        GraphViz().RefreshNeighbourList();
        std::vector<const NavigationSystem*> reachable;
        // The list is read through the class and not through one graph view, so it must be copied
        // out before the next call refreshes it.
        for (const NavigationSystemViz* viz : NavigationGraphViz::SpatialNeighbours())
            reachable.push_back(viz->SystemModel());
        return reachable;
    }
    // The view takes the model's level as its level before the turn, and shows it.
    void Settle(NavigationSystem* _system, NavigationAlertLevel _level) {
        // The model changes first because the refresh below takes its level from there; in the
        // other order the view would go on showing the old level.
        _system->ForceAlertLevel(_level);
        ViewOf(_system)->SetGraphPropagationInProgress(false);
        ViewOf(_system)->RefreshSystemVisibleAlertLevel(false);
    }
};

// The expected links come from the model: each pair of connected indices is stored smaller first,
// so 3 to 5 and 5 to 3 both become (3, 5) and the set keeps one of them.
TEST_F(StarMapGraphTest, EveryConnectionHasOneLinkWhoseFirstEndComesFirstInTheGraph) {
    std::set<std::pair<int, int>> connections;
    for (const auto& system : Graph()) {
        for (const NavigationSystem* other : system->ConnectedSystems()) {
            const int a = Graph().GetSystemIndex(system.get());
            const int b = Graph().GetSystemIndex(other);
            connections.insert({std::min(a, b), std::max(a, b)});
        }
    }
    // The count and the set comparison below work together. A doubled link could hide a missing
    // one from the count alone, but it would leave the set of linked pairs one short.
    ASSERT_EQ(GraphViz().LinkVizCount(), connections.size());
    std::set<std::pair<int, int>> linked;
    for (std::size_t i = 0; i < GraphViz().LinkVizCount(); ++i) {
        const NavigationSystemLinkViz* link = GraphViz().LinkVizAt(i);
        const int first = IndexOf(link->FirstSystem());
        const int second = IndexOf(link->SecondSystem());
        EXPECT_LT(first, second);
        linked.insert({first, second});
    }
    EXPECT_EQ(linked, connections);
    ASSERT_EQ(GraphViz().SystemVizCount(), static_cast<std::size_t>(Graph().SystemCount()));
    // The stick starts on the player's system.
    EXPECT_EQ(GraphViz().CurrentInputNavigationSystemViz(), ViewOf(NavigationContext::Get().CurrentSystem()));
}

// The jump to the next sector moves the player onto the new sector's graph while the map still
// shows the old one: the map leaves the old graph as it was (it is built again for the new sector),
// and nothing is logged.
TEST_F(StarMapGraphTest, TheNextSectorsEntranceIsNoSystemOfTheShownGraph) {
    // The address is taken before the jump, because afterwards Graph() already gives the new
    // sector's graph, as the last check confirms.
    const NavigationGraph* shown = &Graph();
    Run().NextSector(-1);
    const NavigationSystem* entrance = NavigationContext::Get().CurrentSystem();
    ASSERT_NE(entrance, nullptr);
    EXPECT_NE(entrance->Graph(), shown);
    EXPECT_EQ(entrance->Graph(), &Graph());
}

TEST_F(StarMapGraphTest, AWaveEndsOnceWithNoVisibleLinkWithUnreachableLinksAndOnAWholeMap) {
    // One way of hiding systems, with the number of frames the wave may take to report its end.
    // Zero means the end must come inside the call that starts the wave, before a single frame is
    // stepped.
    struct Case {
        const char* name;
        std::function<void()> arrange;
        int maxFrames;  // 0: at once
    };
    const std::vector<Case> cases = {
        {"every link visible", [] {}, 600},
        {"no visible link",
         [this] {
             for (const auto& system : Graph()) system->SetHiddenForTuto(true);
         },
         0},
        {"the entrance's links hidden",
         [this] {
             // Hiding just the systems next to the entrance cuts it off, while systems further out
             // stay unhidden. The wave must still end instead of waiting for links it cannot
             // reach.
             for (NavigationSystem* linked : Graph().RootSystem()->ConnectedSystems())
                 linked->SetHiddenForTuto(true);
         },
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one graph, so what the previous case hid is shown again before the next
        // one is arranged.
        for (const auto& system : Graph()) system->SetHiddenForTuto(false);
        c.arrange();
        int ended = 0;
        // Subscribing comes before the wave starts, or an end reported at once would be missed.
        // The subscription is declared after the counter it refers to, so it is destroyed first.
        Engine::Subscription end = GraphViz().OnPropagationEnded.Subscribe([&ended] { ++ended; });
        GraphViz().RefreshVisualPropagation();
        for (int frame = 0; frame < c.maxFrames && ended == 0; ++frame) StepFrames(1);
        EXPECT_EQ(ended, 1);
        // Sixty further frames give a second end the time to show itself; the count must stay at
        // one.
        StepFrames(60);
        EXPECT_EQ(ended, 1);
        EXPECT_FALSE(GraphViz().PropagationInProgress());
    }
}

TEST_F(StarMapGraphTest, AnInversedLinkCarriesTheAlertBackToItsFirstEnd) {
    // A link between two normal systems whose second end is the hostile one.
    NavigationSystemLinkViz* link = nullptr;
    for (std::size_t i = 0; i < GraphViz().LinkVizCount() && link == nullptr; ++i) {
        NavigationSystemLinkViz* candidate = GraphViz().LinkVizAt(i);
        NavigationSystem* a = candidate->FirstSystem()->SystemModel();
        NavigationSystem* b = candidate->SecondSystem()->SystemModel();
        // The hostile second end must be able to spread to the first. Both ends are normal systems
        // and neither holds the player, which keeps the special rules for the player's position
        // out of this test.
        if (a->Type() == SystemType::Normal && b->Type() == SystemType::Normal && b->ShouldSpreadTo(*a) &&
            a != NavigationContext::Get().CurrentSystem() && b != NavigationContext::Get().CurrentSystem()) {
            link = candidate;
        }
    }
    ASSERT_NE(link, nullptr);
    NavigationSystemViz* first = link->FirstSystem();
    NavigationSystemViz* second = link->SecondSystem();
    Settle(first->SystemModel(), NavigationAlertLevel::Neutral);
    Settle(second->SystemModel(), NavigationAlertLevel::Hostile);
    // The turn has made the first end hostile in the model; the view still shows it neutral.
    first->SystemModel()->ForceAlertLevel(NavigationAlertLevel::Hostile);
    // The change to show lies at the first end and comes from the second, so the wave runs against
    // the link's own direction.
    ASSERT_TRUE(link->PropagationIsInversed());

    link->StartPropagating(*second, 1000);
    ASSERT_TRUE(link->WillPropagate());
    StepFrames(1);
    // Starts above the expected readings so that the first comparison passes. From then on the
    // value may only fall or stay: 0.8 then 0.7 passes, 0.7 then 0.8 fails.
    float last = 2.0f;
    while (link->IsPropagating()) {
        const float percent = link->MaterialProperties().GetFloat("_Percent").value_or(-1.0f);
        EXPECT_LE(percent, last);
        last = percent;
        StepFrames(1);
    }
    // The line has run back to its first end, which must now show the hostile level, with the rise
    // sound posted once.
    EXPECT_LT(last, 0.1f);
    EXPECT_EQ(first->VisibleAlertLevel(), NavigationAlertLevel::Hostile);
    EXPECT_EQ(Posted(Names::NavigationSystemAlertRiseToHostile), 1);
}

TEST_F(StarMapGraphTest, ALinkThatCarriesNothingPassesTheWaveOnAtOnceAndTheFirstArrivalCounts) {
    NavigationSystemLinkViz* link = GraphViz().LinkVizAt(GraphViz().LinkVizCount() - 1);
    NavigationSystemViz* first = link->FirstSystem();
    NavigationSystemViz* second = link->SecondSystem();
    // Equal levels at both ends before the wave leave the link nothing to carry. It still has to
    // hand the wave on.
    ASSERT_EQ(first->AlertLevelBreforePropagation(), second->AlertLevelBreforePropagation());
    int ended = 0;
    Engine::Subscription end = link->OnPropagationEnded.Subscribe([&ended] { ++ended; });
    link->StartPropagating(*first, 500);
    // The same wave arriving from the other end is ignored.
    link->StartPropagating(*second, 500);
    EXPECT_EQ(link->PropagationDest(), second);
    EXPECT_FALSE(link->WillPropagate());
    StepFrames(1);
    EXPECT_EQ(ended, 1);
    // The number given to StartPropagating identifies the wave, and the far end is stamped with it
    // on arrival.
    EXPECT_EQ(second->LastPropagationId(), 500);
    EXPECT_FALSE(link->IsPropagating());
}

TEST_F(StarMapGraphTest, ThePlayersEndOfALinkIsOpaqueAndWiderAndALeftEndFadesAtOneUnitPerSecond) {
    NavigationSystem* here = NavigationContext::Get().CurrentSystem();
    NavigationSystem* neighbour = Neighbour();
    NavigationSystemLinkViz* link = LinkBetween(here, neighbour);
    ASSERT_NE(link, nullptr);
    // The start alpha belongs to the first end and the end alpha to the second. This is worked out
    // once and stays true after the player moves, because the link's ends do not change.
    const bool hereFirst = link->FirstSystem()->SystemModel() == here;
    EXPECT_FLOAT_EQ(link->LineWidth(), link->lineSize * 1.5f);
    EXPECT_FLOAT_EQ(hereFirst ? link->CurrentStartAlpha() : link->CurrentEndAlpha(), 1.0f);
    EXPECT_FLOAT_EQ(hereFirst ? link->CurrentEndAlpha() : link->CurrentStartAlpha(), link->unreachableAlpha);
    EXPECT_TRUE(link->ShouldDrawPlainLine());

    // The player moves on: the end left fades out by one unit of alpha per second.
    NavigationSystem* far = nullptr;
    for (NavigationSystem* next : neighbour->ConnectedSystems()) {
        // The new system must not touch the old one, so that after the move the player stands at
        // neither end of the link.
        if (next != here && !next->IsConnectedTo(here)) far = next;
    }
    ASSERT_NE(far, nullptr);
    NavigationContext::Get().ChangeCurrentSystem(far);
    StepFrames(12, 0.025f);
    const float left = hereFirst ? link->CurrentStartAlpha() : link->CurrentEndAlpha();
    // Twelve frames of 0.025 s make 0.3 s, so the alpha drops from 1.0 to about 0.7. The tolerance
    // of 0.03 leaves room for one frame more or less.
    EXPECT_NEAR(left, 1.0f - 0.3f, 0.03f);
    StepFrames(60);
    EXPECT_FLOAT_EQ(hereFirst ? link->CurrentStartAlpha() : link->CurrentEndAlpha(), link->unreachableAlpha);
    EXPECT_FLOAT_EQ(link->LineWidth(), link->lineSize);
}

TEST_F(StarMapGraphTest, TheAlertNeverSpreadsIntoTheSystemAheadOfThePlayerInItsRowFromBehind) {
    // Three systems of one row at columns 1, 2 and 3.
    const std::vector<NavigationSystem*>* row = nullptr;
    for (const auto& path : Graph().BasePaths()) {
        if (path.size() >= 3) row = &path;
    }
    ASSERT_NE(row, nullptr);
    NavigationSystem* behind = (*row)[0];
    NavigationSystem* ahead = (*row)[1];
    NavigationSystem* beyond = (*row)[2];
    // The rule under test concerns the next column of the same row, so the layout is confirmed
    // before the levels are forced.
    ASSERT_EQ(ahead->MapGridX(), behind->MapGridX() + 1);
    NavigationContext::Get().ChangeCurrentSystem(behind);
    behind->ForceAlertLevel(NavigationAlertLevel::Hostile);
    beyond->ForceAlertLevel(NavigationAlertLevel::Hostile);
    ahead->ForceAlertLevel(NavigationAlertLevel::Neutral);
    EXPECT_FALSE(NavigationSystemLinkViz::WillPropagateBetween(*behind, *ahead, false));
    EXPECT_TRUE(NavigationSystemLinkViz::WillPropagateBetween(*beyond, *ahead, false));
    // Here the last argument is true and the pair is given the other way round, neutral system
    // first and hostile one second; the alert must still pass.
    EXPECT_TRUE(NavigationSystemLinkViz::WillPropagateBetween(*ahead, *beyond, true));
}

TEST_F(StarMapGraphTest, TheStickReachesThePathEndsFromTheEntranceAndTheExitAndTheEntranceOnceFromColumnOne) {
    const auto& paths = Graph().BasePaths();
    std::vector<const NavigationSystem*> firsts;
    std::vector<const NavigationSystem*> lasts;
    for (const auto& path : paths) {
        firsts.push_back(path.front());
        lasts.push_back(path.back());
    }
    // The match is exact in content and order, so the candidates must follow the order of the
    // graph's paths.
    EXPECT_THAT(Candidates(Graph().RootSystem()), ElementsAreArray(firsts));
    EXPECT_THAT(Candidates(Graph().EndSystem()), ElementsAreArray(lasts));
    const auto fromColumnOne = Candidates(paths.front().front());
    // Counting, rather than only searching, catches a system entered twice in the list.
    EXPECT_EQ(std::count(fromColumnOne.begin(), fromColumnOne.end(), Graph().RootSystem()), 1);
    const auto fromPathEnd = Candidates(paths.front().back());
    EXPECT_EQ(std::count(fromPathEnd.begin(), fromPathEnd.end(), Graph().EndSystem()), 1);
}

TEST_F(StarMapGraphTest, HoldingTheStickMovesOnceWaitsHalfASecondThenRepeatsAtMostThirtyTimesASecond) {
    NavigationGraphViz& graph = GraphViz();
    graph.SetEnabled(false);  // the stick is fed by hand
    graph.inputListening = true;
    StepFrames(6);
    const Engine::Vector2 up{0.0f, 1.0f};
    // 0.45 s of holding: the first frame moves, then nothing.
    for (int frame = 0; frame < 45; ++frame) {
        graph.ProcessGraphMoveInputs(up);
        StepFrames(1, 0.01f);
    }
    // 45 frames of 0.01 s stay under the half second of waiting, so only the first move has
    // counted.
    EXPECT_EQ(graph.GridNavHoldCount(), 1);
    // One more second of holding: at most 30 more moves.
    for (int frame = 0; frame < 100; ++frame) {
        graph.ProcessGraphMoveInputs(up);
        StepFrames(1, 0.01f);
    }
    // Holding has now lasted 1.45 s, of which 0.95 s lies past the wait. At thirty a second that
    // allows about 28 repeats besides the first move; the upper bound is 1 + 30.
    EXPECT_GE(graph.GridNavHoldCount(), 25);
    EXPECT_LE(graph.GridNavHoldCount(), 31);
    // Releasing resets the repeat.
    graph.ProcessGraphMoveInputs({0.1f, 0.1f});
    // A stick at 0.1 on both axes counts as released, so the next push starts again with a single
    // move and the wait.
    EXPECT_EQ(graph.GridNavHoldCount(), 0);
}

TEST_F(StarMapGraphTest, PushingTowardsAGapLeavesTheSelectionWhereItIs) {
    NavigationSystemViz* exit = ViewOf(Graph().EndSystem());
    GraphViz().SetCurrentInputNavigationSystemViz(exit);
    GraphViz().ApplyOneGraphMove({1.0f, 0.0f});
    EXPECT_EQ(GraphViz().CurrentInputNavigationSystemViz(), exit);
    // The opposite push does move the selection, which shows that the first one stayed put for
    // want of a system on that side and not because moves were being ignored.
    GraphViz().ApplyOneGraphMove({-1.0f, 0.0f});
    EXPECT_NE(GraphViz().CurrentInputNavigationSystemViz(), exit);
}

}  // namespace
}  // namespace Velmora::Navigation::Testing
