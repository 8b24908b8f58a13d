/*
 * Fills a bug report with the game's data and tracks whether one is in progress. `AdaptUserReport`
 * does the main work: it attaches the texts and save files, adds the version details, marks the
 * report as in progress and asks the service for a screenshot. A continuation passed to it runs
 * once the screenshot is answered, which is how `SendSilentReport` sends without a form.
 * `BugReportClosed` ends the progress. Service, form, flag and both events sit in one shared
 * state, so the service and form must be set before they are needed.
 */
#include "4_game/diagnostics/UserReportVelxSpecifics.h"

#include "4_game/diagnostics/AnalyticsHelper.h"
#include "4_game/diagnostics/AnalyticsPayload.h"
#include "4_game/diagnostics/DiagnosticsQueries.h"

#include "1_foundation/core/GlobalGameSettings.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/Files.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/tools/LogSpy.h"
#include "1_foundation/tools/SupportedLanguagesExtensions.h"
#include "2_rules/save/SavePaths.h"
#include "4_game/gamestate/GameState.h"

#include <algorithm>
#include <filesystem>
#include <utility>

namespace Velmora::Platform {

namespace {

constexpr std::string_view kLogContext = "BugReport";

// Service and form are borrowed pointers: whoever sets them must take them back before destroying
// the object.
struct ReportState {
    bool reportInProgress = false;
    IBugReportService* service = nullptr;
    IUserReportForm* form = nullptr;
    Engine::Event<> onOpened;
    Engine::Event<> onClosed;
};

ReportState& State() {
    static ReportState state;
    return state;
}

// Copies the bytes as they are and converts nothing, so the text has to be UTF-8 already.
std::vector<std::uint8_t> Utf8(std::string_view _text) {
    return {_text.begin(), _text.end()};
}

void Attach(BugReport& _report, std::string _name, std::string _fileName, std::string _contentType,
            std::vector<std::uint8_t> _data) {
    _report.attachments.push_back(
        {std::move(_name), std::move(_fileName), std::move(_contentType), std::move(_data)});
}

std::string LanguageName() {
    const Configuration* configuration = GameConfig::Configuration();
    // Without a configuration, the key of UNKNOWN is reported, so the entry is there in either
    // case.
    const Tools::SupportedLanguages language =
        configuration != nullptr ? configuration->CurrentLanguage() : Tools::SupportedLanguages::UNKNOWN;
    return std::string(Tools::SupportedLanguagesExtensions::GetKey(language));
}

std::string PlayModeName() {
    const Configuration* configuration = GameConfig::Configuration();
    // No configuration counts as Normal.
    switch (configuration != nullptr ? configuration->PlayMode() : PlayMode::Normal) {
        case PlayMode::Demo:
            return "Demo";
        case PlayMode::Beta:
            return "Beta";
        case PlayMode::Normal:
            break;
    }
    return "Normal";
}

}  // namespace

// Returns false for a null report or an unreadable backup. The report is then not marked as in
// progress, no event is raised and the continuation never runs, though a report that was given may
// already be partly filled.
bool UserReportVelxSpecifics::AdaptUserReport(const std::shared_ptr<BugReport>& _report,
                                              std::function<void()> _continuation) {
    if (_report == nullptr) return false;
    BugReport& report = *_report;
    report.summary = "[rc]" + report.summary;
    // A payload of its own leaves the shared telemetry payload untouched.
    AnalyticsPayload playerData;
    AnalyticsHelper::AddFullPlayerData(playerData);
    // The attachments are built anew, so earlier ones are dropped, whereas fields and dimensions
    // are added to those present.
    report.attachments.clear();
    Attach(report, "PlayerData.txt", "PlayerData.txt", "text/plain", Utf8(playerData.ToReadableString()));
    Attach(report, "Console.txt", "Console.txt", "text/plain", Utf8(Log::LogSpy::LogHistoryToString()));
    if (GameState::SaveStateFileExists())
        Attach(report, "saved_data", "saved_data", "application/json",
               Utf8(GameState::GetUnobfuscatedSaveState()));
    if (GameState::RunStateFileExists())
        Attach(report, "runstate_data", "runstate_data", "application/json",
               Utf8(GameState::GetUnobfuscatedRunState()));

    // A missing save folder is no failure: the report says so in "Error.txt" instead.
    AnalyticsPayload errors;
    const std::filesystem::path saveDirectory = SavePaths::GetMainSaveDirectory();
    // With an error code the check reports trouble as "not a directory" instead of throwing.
    std::error_code ec;
    if (!std::filesystem::is_directory(saveDirectory, ec)) {
        errors.Set("Backuped_States_Directory", "Could not find the save folder " + saveDirectory.string());
    } else if (!AddBackupedFilesToReport(report, GameState::GetBackupedStates(BACKUP_FOLDERS))) {
        return false;
    }
    if (!errors.Empty())
        Attach(report, "Error.txt", "Error.txt", "text/plain", Utf8(errors.ToReadableString()));

    report.dimensions.emplace_back("Game.version", std::string(Engine::Device::AppVersion()));
    report.dimensions.emplace_back("Game.lang", LanguageName());
    report.fields.emplace_back("Game.Mode", PlayModeName());
    report.fields.emplace_back("Game.lang", LanguageName());
    report.fields.emplace_back("Game.FullVersionId", Core::GlobalGameSettings::VersionId());
    report.fields.emplace_back("Game.IsDebugShortcutActive",
                               DiagnosticsQueries::DebugShortcutsActive() ? "True" : "False");

    // Set before the screenshot is requested, because the service may answer within that call and
    // the continuation should already find the report in progress.
    State().reportInProgress = true;
    // Runs before the new picture is added, so only pictures the report already carried are
    // measured.
    RemoveInvalidScreenshots(report);
    if (IBugReportService* service = State().service) {
        // A weak pointer keeps a service that answers late from holding the report alive. If its
        // owner has let go by then, the answer is ignored.
        std::weak_ptr<BugReport> weak = _report;
        service->TakeScreenshot(SCREENSHOTS_SIZE, SCREENSHOTS_SIZE,
                                [weak, continuation = std::move(_continuation)](Engine::Image _shot) {
                                    const std::shared_ptr<BugReport> held = weak.lock();
                                    if (held == nullptr) return;
                                    // An empty picture is the service saying it has none.
                                    if (!_shot.Empty()) held->screenshots.push_back(std::move(_shot));
                                    if (continuation) {
                                        // The continuation may send the report right away, before
                                        // the trim further down is reached, so the limit has to be
                                        // applied here too.
                                        TrimScreenshots(*held);
                                        continuation();
                                    }
                                });
    }
    // Covers a report without a continuation, whose picture may just have been added, and one for
    // which no service is set.
    TrimScreenshots(report);
    State().onOpened.Raise();
    return true;
}

bool UserReportVelxSpecifics::AddBackupedFilesToReport(BugReport& _report,
                                                       const std::vector<std::string>& _paths) {
    // Stops at the first file that can't be read; those attached before it stay in the report.
    for (const std::string& path : _paths) {
        std::string error;
        std::optional<std::vector<std::uint8_t>> bytes = Engine::Files::ReadAllBytes(path, &error);
        if (!bytes) {
            Engine::PlatformLog::Write(Engine::LogType::Error, "Bug report not prepared: " + error,
                                       kLogContext);
            return false;
        }
        const std::filesystem::path file(path);
        // Only the last folder is kept in front of the name: "saves/b1/run.dat" becomes
        // "b1/run.dat". Equal file names from different backup folders thus stay apart.
        const std::string folder = file.parent_path().filename().string();
        const std::string name = file.filename().string();
        Attach(_report, folder + "/" + name, name, "text/plain", std::move(*bytes));
    }
    return true;
}

void UserReportVelxSpecifics::BugReportClosed() {
    // Cleared before the event, so listeners that ask already see no report in progress.
    State().reportInProgress = false;
    State().onClosed.Raise();
}

void UserReportVelxSpecifics::ShowUserReport() {
    if (IUserReportForm* form = State().form) {
        form->CreateUserReport();
        return;
    }
    Engine::PlatformLog::Write(Engine::LogType::Warning, "No bug report form to show", kLogContext);
}

// Chains three answers: the created report is filled, the screenshot's answer triggers the
// sending, and the result of the sending closes the report, whether it succeeded or not. If
// filling fails, nothing is sent.
void UserReportVelxSpecifics::SendSilentReport() {
    IBugReportService* service = State().service;
    if (service == nullptr) return;
    service->CreateReport([](const std::shared_ptr<BugReport>& _report) {
        if (_report == nullptr) return;
        // Set before filling, which puts its own prefix in front: "[rc][direct][debug no user
        // message]".
        _report->summary = "[direct][debug no user message]";
        _report->fields.emplace_back("Description",
                                     "Bug report sent with force command, no message attached");
        std::weak_ptr<BugReport> weak = _report;
        AdaptUserReport(_report, [weak] {
            const std::shared_ptr<BugReport> held = weak.lock();
            // The service is looked up again, since it may have been replaced or taken back before
            // the screenshot arrived.
            IBugReportService* current = State().service;
            if (held == nullptr || current == nullptr) return;
            current->Send(*held, [](bool) { BugReportClosed(); });
        });
    });
}

bool UserReportVelxSpecifics::ReportInProgress() {
    return State().reportInProgress;
}

void UserReportVelxSpecifics::ActivateShortcuts() {
    ChangeDebugShortcustState(true);
}

void UserReportVelxSpecifics::DeactivateShortcuts() {
    ChangeDebugShortcustState(false);
}

void UserReportVelxSpecifics::ChangeDebugShortcustState(bool _isActive) {
    // Has no effect while the developer layer has set no enabler.
    DiagnosticsQueries::EnableDebugShortcuts(_isActive);
}
Engine::Event<>& UserReportVelxSpecifics::OnBugReportOpened() {
    return State().onOpened;
}
Engine::Event<>& UserReportVelxSpecifics::OnBugReportClosed() {
    return State().onClosed;
}

void UserReportVelxSpecifics::SetService(IBugReportService* _service) {
    State().service = _service;
}
IBugReportService* UserReportVelxSpecifics::Service() {
    return State().service;
}
void UserReportVelxSpecifics::SetForm(IUserReportForm* _form) {
    State().form = _form;
}
IUserReportForm* UserReportVelxSpecifics::Form() {
    return State().form;
}

void UserReportVelxSpecifics::RemoveInvalidScreenshots(BugReport& _report) {
    // Both limits are themselves allowed, and one side out of range is enough to drop the picture.
    auto outside = [](int _side) { return _side < MIN_SCREENSHOT_SIZE || _side > SCREENSHOTS_SIZE; };
    std::erase_if(_report.screenshots,
                  [&](const Engine::Image& _shot) { return outside(_shot.width) || outside(_shot.height); });
}

void UserReportVelxSpecifics::TrimScreenshots(BugReport& _report) {
    if (_report.screenshots.size() <= MAX_SCREENSHOTS) return;
    // Removes from the front, where the oldest are, so the picture just appended survives. With a
    // limit of 3, pictures 1 to 5 would leave 3, 4 and 5.
    _report.screenshots.erase(_report.screenshots.begin(),
                              _report.screenshots.end() - static_cast<std::ptrdiff_t>(MAX_SCREENSHOTS));
}

void UserReportVelxSpecifics::Reset() {
    // Replacing the whole state also drops the listeners of both events, so they have to subscribe
    // again.
    State() = ReportState{};
}

}  // namespace Velmora::Platform
