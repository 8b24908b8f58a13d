#pragma once

#include "4_game/diagnostics/AnalyticsEventType.h"
#include "4_game/diagnostics/AnalyticsPayload.h"

#include <string_view>

namespace Velmora::Outcomes {
class OutcomeResult;
}
namespace Velmora::Events {
class EventDefinition;
}

namespace Velmora::Platform {

// Turns game moments into flat telemetry payloads. Each event clears the one shared payload and
// builds its own into it, where it stays until the next event; `Send` hands nothing anywhere on
// the desktop, so nothing leaves the machine. The field groups also fill the bug report's player
// data. Building a payload reads the run and the profile and never changes them.
class AnalyticsHelper {
public:
    // --- Events (each clears the shared payload first)
    static void GameLaunched();
    static void Runstart();
    // `_gameOverType`: victory, defeat, restart or returnToMenu.
    static void RunGameOver(std::string_view _gameOverType);
    static void OutcomeResult(const Outcomes::OutcomeResult& _result);
    // A missing event is reported and leaves the payload as it was.
    static void EventShown(const Events::EventDefinition* _event);
    static void LeaveResourcesSummary();
    // Fills `_data` (not the shared payload, and without clearing it) with every group a bug
    // report carries.
    static void AddFullPlayerData(AnalyticsPayload& _data);

    // --- Field groups, each adding its keys only when its precondition holds
    static void AddMetaData(AnalyticsPayload& _data);
    static void AddGameProgressionData(AnalyticsPayload& _data);
    static void AddUnitsData(AnalyticsPayload& _data);
    static void AddCurrentResourcesData(AnalyticsPayload& _data);
    static void AddTotalVariationResourcesData(AnalyticsPayload& _data);
    static void AddCurrentPositionData(AnalyticsPayload& _data);
    static void AddSeedData(AnalyticsPayload& _data);
    static void AddUpgradeData(AnalyticsPayload& _data);

    // The telemetry hand-off: does nothing here.
    static void Send(AnalyticsEventType _eventType, const AnalyticsPayload& _data);

    // The shared payload of the latest event.
    static const AnalyticsPayload& Payload() { return Data(); }
    // Sends the run state's run start, game over and outcome calls here.
    static void InstallRunHooks();
    // An empty shared payload (tests).
    static void Reset() { Data().Clear(); }

private:
    static AnalyticsPayload& Data();
};

}  // namespace Velmora::Platform
