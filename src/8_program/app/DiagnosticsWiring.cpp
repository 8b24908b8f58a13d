/*
 * Links the bug-report service, the input toolkit and the analytics hooks at start, and undoes
 * each link on teardown.
 */
#include "8_program/app/DiagnosticsWiring.h"

#include "1_foundation/ui/InputManager.h"
#include "3_services/platform/AnalyticsHooks.h"
#include "4_game/diagnostics/AnalyticsHelper.h"
#include "4_game/diagnostics/UserReportVelxSpecifics.h"

namespace Velmora::App {

void WireDiagnostics(Platform::LocalBugReportService& _service) {
    _service.Register();
    UI::InputManager::SetBugReportInProgressQuery(
        [] { return Platform::UserReportVelxSpecifics::ReportInProgress(); });
    Platform::AnalyticsHelper::InstallRunHooks();
}

void UnwireDiagnostics(Platform::LocalBugReportService& _service) {
    Platform::AnalyticsHooks::Reset();
    UI::InputManager::SetBugReportInProgressQuery(nullptr);
    // WireDiagnostics sets no frame source; clearing it here drops one the service was given
    // elsewhere.
    _service.SetFrameSource(nullptr);
    _service.Unregister();
    Platform::UserReportVelxSpecifics::Reset();
}

}  // namespace Velmora::App
