#pragma once

#include "4_game/diagnostics/LocalBugReportService.h"

namespace Velmora::App {

// Starts the developer diagnostics the desktop has: the local bug-report service (registered with
// the save-error handling and the report extras, so that a save error files its automatic report),
// the input toolkit's question whether a report is in progress, and the run state's telemetry
// calls. The caller keeps the service alive for the life of the game.
void WireDiagnostics(Platform::LocalBugReportService& _service);

// Ends what WireDiagnostics started.
void UnwireDiagnostics(Platform::LocalBugReportService& _service);

}  // namespace Velmora::App
