/*
 * Fixture for the diagnostics tests: SetUp redirects the data folder, clears the static helpers
 * and creates a new save state. A test that needs a run calls StartRun first and may then call
 * EnterSecondSystem, which works on the current run and returns null without one. Both hand out
 * pointers into state that GameState holds, so these must not be used after TearDown.
 */
#pragma once

#include "engine/FilesTestSupport.h"
#include "playerstatus/BattleshipTestSupport.h"
#include "support/LogCapture.h"

#include "core/gamestate/GameState.h"
#include "core/gamestate/RunState.h"
#include "definitions/BattleshipDefinition.h"
#include "definitions/EventDefinition.h"
#include "definitions/GameConfig.h"
#include "navigation/NavigationGraph.h"
#include "navigation/NavigationModel.h"
#include "navigation/NavigationSystem.h"
#include "navigation/POI.h"
#include "definitions/OfficerDefinition.h"
#include "definitions/SquadronDefinition.h"
#include "engine/DataDirectories.h"
#include "platform/AnalyticsHooks.h"
#include "platform/diagnostics/AnalyticsHelper.h"
#include "platform/diagnostics/DiagnosticsQueries.h"
#include "platform/diagnostics/UserReportVelxSpecifics.h"

#include <gtest/gtest.h>

#include <string>

namespace Velmora::Platform::DiagnosticsTesting {

// The shipped content with a profile in a scratch data folder; `StartRun` adds a run of seed 7
// with the player's battleship.
class DiagnosticsTest : public PlayerStatus::TestSupport::BattleshipTest {
protected:
    void SetUp() override {
        BattleshipTest::SetUp();
        // Added after the base SetUp yet still covers what that logged: the capture exists from
        // construction and checks its lines only at the end.
        log.Allow("Wwise/WwiseEventLinks");
        // Must come before NewSaveState, so that any file the new profile writes lands in the
        // scratch folder.
        Engine::DataDirectories::SetOverride(dataDirectory.Path());
        GameState::Reset();
        AnalyticsHelper::Reset();
        UserReportVelxSpecifics::Reset();
        DiagnosticsQueries::Reset();
        GameState::NewSaveState();
    }
    void TearDown() override {
        // The game state goes first, while the scratch folder override is still in place.
        GameState::Reset();
        AnalyticsHooks::Reset();
        AnalyticsHelper::Reset();
        UserReportVelxSpecifics::Reset();
        DiagnosticsQueries::Reset();
        Engine::DataDirectories::Reset();
        BattleshipTest::TearDown();
    }

    // Null when no run came into being, so a test should check the result before using it.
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
        Navigation::NavigationSystem* system = current->CurrentSectorNavigationModel()->Graph().GetSystemByIndex(1);
        if (system == nullptr) return nullptr;
        // The player moves before the points are checked: for a system without points the result
        // is null, but the current system has already changed.
        current->PlayerState().ChangeCurrentSystem(system);
        if (system->PointsOfInterest().empty()) return nullptr;
        Navigation::POI* poi = system->PointsOfInterest().back().get();
        // The point receives the id together with the definition looked up for it in the Events
        // database, so `_eventId` should name an event in the loaded content.
        poi->SetEventId(_eventId, GameConfig::GetDefinition<Events::EventDefinition>(DatabaseType::Events, _eventId));
        current->PlayerState().ChangeCurrentPOI(poi);
        return poi;
    }

    Engine::Testing::ScratchDir dataDirectory;
    // Declared after `dataDirectory`, so it is destroyed before it; its last check runs once
    // TearDown is over and covers the lines logged there.
    Velmora::TestSupport::LogCapture log;
};

}  // namespace Velmora::Platform::DiagnosticsTesting
