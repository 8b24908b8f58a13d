/*
 * Times the indicator's scan by counting callback calls while frames are stepped. SetUp starts a
 * run, borrows the last point of its current system, gives it an event and a threat, and puts an
 * indicator into a scene of its own. Each test then starts scans on that point and reads the
 * counters just before and just after the moment a callback is due. The counters are locals
 * captured by reference, and the long runs near the end of a test would show a callback that came
 * late or twice.
 */
#include "7_shell/commandcenter/HubTestSupport.h"

#include "1_foundation/definitions/EventDatabase.h"
#include "1_foundation/definitions/EventDefinition.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/tools/Tag.h"
#include "2_rules/navigation/NavigationContext.h"
#include "2_rules/navigation/NavigationSystem.h"
#include "2_rules/navigation/POI.h"
#include "6_screens/exploration/view/AnomalyIndicator.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Velmora::CommandCenter {
namespace {

// The indicator's scan on a point of the run's current system: how long the announcement and the
// reveal take, when it calls back at once, and that a new scan drops the old callback.
class AnomalyScanTimingTest : public Testing::HubRunFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        StartRun();
        Navigation::NavigationSystem* system = Navigation::NavigationContext::Get().CurrentSystem();
        ASSERT_NE(system, nullptr);
        ASSERT_FALSE(system->PointsOfInterest().empty());
        point = system->PointsOfInterest().back().get();
        // The scanned event carries no boss tag, because a boss tag alone would make the scan call
        // back at once.
        scannedEvent.Init("scan-timing-event", std::vector<Tools::Tag>{Tools::Tag("outcome=negative")});
        bossEvent.Init("scan-timing-boss",
                       std::vector<Tools::Tag>{Tools::Tag(std::string(Events::EventDatabase::TAG_BOSS))});
        PlaceEvent(scannedEvent);
        point->SetPotentialThreat(true);
        Engine::Scene& scene = Engine::SceneManager::CreateScene("CommandCenter");
        indicator = &scene.CreateGameObject("Indicator").AddComponent<Exploration::AnomalyIndicator>();
    }
    void TearDown() override {
        EndRun();
        EngineFixture::TearDown();
    }

public:
    // The point is given the definition's address as well as its id, so the definitions are
    // fixture fields that live as long as the test.
    void PlaceEvent(const Events::EventDefinition& _event) { point->SetEventId(_event.Id(), &_event); }
    // Steps the frames up to `_seconds` from now.
    void Run(float _seconds) { StepFrames(static_cast<int>(_seconds * 60.0f + 0.5f)); }
    // The callback refers to the caller's counter and does not copy it, so the counter has to
    // outlive the scan.
    std::function<void()> Count(int& _calls) {
        return [&_calls] { ++_calls; };
    }

    Events::EventDefinition scannedEvent;
    Events::EventDefinition bossEvent;
    Navigation::POI* point = nullptr;
    Exploration::AnomalyIndicator* indicator = nullptr;
};

TEST_F(AnomalyScanTimingTest, TheAnnouncementTakesOneAndAHalfSecondsAndTheRevealOneThirtyFive) {
    int announced = 0;
    indicator->StartScan(point, Count(announced));
    EXPECT_TRUE(indicator->IsScanning());
    // 1.45 s becomes 87 frames (87.5 cut to a whole number) and the 0.1 s after it 6, so the call
    // must fall between frames 88 and 93, around the 90 frames of 1.5 s.
    Run(1.45f);
    EXPECT_EQ(announced, 0);
    Run(0.1f);
    EXPECT_EQ(announced, 1);

    int revealed = 0;
    indicator->FinishScanning(point, Count(revealed));
    // The reveal is timed from FinishScanning: no call after 78 frames and one by frame 84, around
    // the 81 frames of 1.35 s.
    Run(1.3f);
    EXPECT_EQ(revealed, 0);
    Run(0.1f);
    EXPECT_EQ(revealed, 1);
    Run(2.0f);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(revealed, 1);
}

// Nothing to announce calls back in the same call: no point, an event already done, no threat, an
// event in progress, a boss.
TEST_F(AnomalyScanTimingTest, WithNothingToAnnounceTheScanCallsBackAtOnce) {
    struct AtOnceCase {
        const char* name;
        // Changes the point for its case and returns what to scan; the fixture comes in as an
        // argument because the table's lambdas capture nothing.
        std::function<Navigation::POI*(AnomalyScanTimingTest&)> prepare;
    };
    const std::vector<AtOnceCase> cases = {
        {"no point", [](AnomalyScanTimingTest&) -> Navigation::POI* { return nullptr; }},
        {"event done",
         [](AnomalyScanTimingTest& _t) {
             _t.point->EventProcessed();
             return _t.point;
         }},
        {"no threat",
         [](AnomalyScanTimingTest& _t) {
             _t.point->SetPotentialThreat(false);
             return _t.point;
         }},
        {"in progress",
         [](AnomalyScanTimingTest& _t) {
             _t.point->eventInProgress = true;
             return _t.point;
         }},
        {"boss",
         [](AnomalyScanTimingTest& _t) {
             _t.PlaceEvent(_t.bossEvent);
             return _t.point;
         }},
    };
    for (const AtOnceCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one point, so each starts from a state that would be announced; otherwise
        // a cleared threat or a set progress flag left by an earlier row could be the reason for
        // the call.
        PlaceEvent(scannedEvent);
        point->SetPotentialThreat(true);
        point->eventInProgress = false;
        Navigation::POI* scanned = c.prepare(*this);
        int calls = 0;
        indicator->StartScan(scanned, Count(calls));
        // No frame has been stepped yet, so the call must have come from inside StartScan; the
        // second check shows that it is not repeated later.
        EXPECT_EQ(calls, 1);
        Run(2.0f);
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(AnomalyScanTimingTest, ANewScanDropsTheCallbackOfTheOneStillRunning) {
    int first = 0;
    int second = 0;
    indicator->StartScan(point, Count(first));
    Run(0.5f);
    indicator->StartScan(point, Count(second));
    // The new scan is timed from its own start. The first one had run 30 of its 90 frames, so its
    // callback would have been due 60 frames into these 87.
    Run(1.45f);
    EXPECT_EQ(second, 0);
    Run(0.1f);
    EXPECT_EQ(second, 1);
    Run(2.0f);
    EXPECT_EQ(first, 0);

    // A scan with nothing to announce drops the running one's callback too.
    int dropped = 0;
    int atOnce = 0;
    indicator->StartScan(point, Count(dropped));
    Run(0.5f);
    indicator->StartScan(nullptr, Count(atOnce));
    Run(2.0f);
    EXPECT_EQ(dropped, 0);
    EXPECT_EQ(atOnce, 1);
}

}  // namespace
}  // namespace Velmora::CommandCenter
