#pragma once

#include "2_rules/save/IBugReportService.h"

#include "1_foundation/engine/Event.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Velmora::Platform {

// The form that lets the player type a bug report: asked to make one by `ShowUserReport`.
class IUserReportForm {
public:
    virtual ~IUserReportForm() = default;
    virtual void CreateUserReport() = 0;
};

// What the game adds to every bug report before it goes out, whoever made it (the form, the
// silent debug report or the automatic save-error report): the "[rc]" summary prefix, the
// player's data, the error log, both save documents and the newest backups as attachments, the
// version, language, play mode and debug state, and at most two screenshots. From preparation
// until the report is closed `ReportInProgress` holds, and gameplay input and the debug chords
// are off. Everything is static: one report at a time, on the main thread.
class UserReportVelxSpecifics {
public:
    static constexpr int SCREENSHOTS_SIZE = 1920;
    static constexpr int MIN_SCREENSHOT_SIZE = 512;
    static constexpr int MAX_SCREENSHOTS = 2;
    // How many of the newest backup folders are attached.
    static constexpr int BACKUP_FOLDERS = 4;

    // Prepares a report the service has just made. `_continuation` (may be empty) runs once the
    // new screenshot has come and the screenshots are trimmed to two. Returns false when a
    // backup could not be read: the report is then neither marked in progress nor announced.
    static bool AdaptUserReport(const std::shared_ptr<BugReport>& _report,
                                std::function<void()> _continuation);
    // Attaches each backup file, named "<backup folder>/<file>". False (logged) when one cannot be
    // read; the files attached before it stay.
    static bool AddBackupedFilesToReport(BugReport& _report, const std::vector<std::string>& _paths);
    // The report is closed: clears `ReportInProgress`, then raises `OnBugReportClosed`.
    static void BugReportClosed();
    // Asks the registered form for a report; without a form, nothing is filed (logged).
    static void ShowUserReport();
    // The silent report of the debug layer: made, prepared and sent without the form.
    static void SendSilentReport();

    static bool ReportInProgress();
    // Turn the debug layer's shortcut component on or off, when there is a layer (the form turns
    // it off while it is shown, so typed letters never reach a chord).
    static void ActivateShortcuts();
    static void DeactivateShortcuts();
    static void ChangeDebugShortcustState(bool _isActive);
    static Engine::Event<>& OnBugReportOpened();
    static Engine::Event<>& OnBugReportClosed();

    // The service that makes, screenshots and sends reports (none: nothing is made).
    static void SetService(IBugReportService* _service);
    static IBugReportService* Service();
    static void SetForm(IUserReportForm* _form);
    static IUserReportForm* Form();

    // Drops every screenshot smaller than 512 or larger than 1920 on a side (both kept).
    static void RemoveInvalidScreenshots(BugReport& _report);
    // Drops the oldest screenshots until at most two remain.
    static void TrimScreenshots(BugReport& _report);

    // Not in progress, no service, no form, no listeners (tests).
    static void Reset();
};

}  // namespace Velmora::Platform
