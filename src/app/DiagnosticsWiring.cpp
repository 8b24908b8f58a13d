/*
 * Links a borrowed bug report service, the input manager's report query and the analytics hooks,
 * and undoes those links in a second call.
 */
#include "DiagnosticsWiring.h"

#include "platform/AnalyticsHooks.h"
#include "platform/diagnostics/AnalyticsHelper.h"
#include "platform/diagnostics/UserReportVelxSpecifics.h"
#include "ui/InputManager.h"

namespace Velmora::App {

void WireDiagnostics(Platform::LocalBugReportService& _service) {
    _service.Register();
    UI::InputManager::SetBugReportInProgressQuery([] { return Platform::UserReportVelxSpecifics::ReportInProgress(); });
    Platform::AnalyticsHelper::InstallRunHooks();
}

void UnwireDiagnostics(Platform::LocalBugReportService& _service) {
    Platform::AnalyticsHooks::Reset();
    UI::InputManager::SetBugReportInProgressQuery(nullptr);
    // Clears the frame source while the service is still registered; Unregister comes after it.
    _service.SetFrameSource(nullptr);
    _service.Unregister();
    Platform::UserReportVelxSpecifics::Reset();
}

}  // namespace Velmora::App
