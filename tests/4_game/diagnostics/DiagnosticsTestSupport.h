/*
 * Sets up and clears the static state that the diagnostics tests share, and offers two steps into
 * a game: a run, then a point of interest with a chosen event. The second step needs the run made
 * by the first. State is reset both before and after a test, so none sees what another left
 * behind.
 */
#pragma once

#include "1_foundation/engine/FilesTestSupport.h"
#include "2_rules/playerstatus/BattleshipTestSupport.h"
#include "support/LogCapture.h"

#include "1_foundation/definitions/BattleshipDefinition.h"
#include "1_foundation/definitions/EventDefinition.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/OfficerDefinition.h"
#include "1_foundation/definitions/SquadronDefinition.h"
#include "1_foundation/engine/DataDirectories.h"
#include "2_rules/navigation/NavigationGraph.h"
#include "2_rules/navigation/NavigationModel.h"
#include "2_rules/navigation/NavigationSystem.h"
#include "2_rules/navigation/POI.h"
#include "3_services/platform/AnalyticsHooks.h"
#include "4_game/diagnostics/AnalyticsHelper.h"
#include "4_game/diagnostics/DiagnosticsQueries.h"
#include "4_game/diagnostics/UserReportVelxSpecifics.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/gamestate/RunState.h"

#include <gtest/gtest.h>

#include <string>

namespace Velmora::Platform::DiagnosticsTesting {

// The shipped content with a profile in a scratch data folder; `StartRun` adds a run of seed 7
// with the player's battleship.
class DiagnosticsTest : public PlayerStatus::TestSupport::BattleshipTest {
protected:
    void SetUp() override {
        BattleshipTest::SetUp();
        log.Allow("Wwise/WwiseEventLinks");
        // Comes before the profile is made, so that saves and bug reports land in the scratch
        // folder.
        Engine::DataDirectories::SetOverride(dataDirectory.Path());
        GameState::Reset();
        AnalyticsHelper::Reset();
        UserReportVelxSpecifics::Reset();
        DiagnosticsQueries::Reset();
        GameState::NewSaveState();
    }
    void TearDown() override {
        GameState::Reset();
        // SetUp does not install hooks; a test that does would otherwise pass them on to the next.
        AnalyticsHooks::Reset();
        AnalyticsHelper::Reset();
        UserReportVelxSpecifics::Reset();
        DiagnosticsQueries::Reset();
        Engine::DataDirectories::Reset();
        BattleshipTest::TearDown();
    }

    // Gives null when no run came about, which the calling test has to assert.
    RunState* StartRun() {
        GameState::StartNewRun(7);
        RunState* started = GameState::CurrentRunState();
        if (started != nullptr) started->SetBattleShip("player-empire", {});
        return started;
    }
    // Puts the player at the last point of the sector's second system, holding `_eventId`; the point.
    Navigation::POI* EnterSecondSystem(const std::string& _eventId) {
        RunState* current = GameState::CurrentRunState();
        if (current == nullptr || current->CurrentSectorNavigationModel() == nullptr) return nullptr;
        // Indices start at 0, so 1 is the second system.
        Navigation::NavigationSystem* system =
            current->CurrentSectorNavigationModel()->Graph().GetSystemByIndex(1);
        if (system == nullptr) return nullptr;
        current->PlayerState().ChangeCurrentSystem(system);
        // back() on an empty vector is undefined, so a system without points gives null like the
        // other missing steps.
        if (system->PointsOfInterest().empty()) return nullptr;
        Navigation::POI* poi = system->PointsOfInterest().back().get();
        // The event is set before the player moves, so the point already holds it when it becomes
        // the current one.
        poi->SetEventId(_eventId,
                        GameConfig::GetDefinition<Events::EventDefinition>(DatabaseType::Events, _eventId));
        current->PlayerState().ChangeCurrentPOI(poi);
        return poi;
    }

    Engine::Testing::ScratchDir dataDirectory;
    Velmora::TestSupport::LogCapture log;
};

}  // namespace Velmora::Platform::DiagnosticsTesting
