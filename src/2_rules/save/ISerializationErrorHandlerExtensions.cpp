/*
 * Turns a failed save or load into a player dialog and, where allowed, an automatic bug report.
 * The error handling entry point builds a title and description from the exception and the error
 * entries, shows the dialog that fits the error kind, then decides whether to file a report.
 * Dialog answers go back to the handler, after the pending load decision is resolved where there
 * is one. The presenter, the report service and the per-message occurrence records live in one
 * shared state, so the first two must be set before errors can be shown or reported.
 */
#include "2_rules/save/ISerializationErrorHandlerExtensions.h"

#include "2_rules/save/CaughtException.h"
#include "2_rules/save/IBugReportService.h"
#include "2_rules/save/SaveErrorDialog.h"
#include "2_rules/save/SaveFiles.h"
#include "2_rules/save/SavePaths.h"

#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/RichText.h"
#include "1_foundation/engine/StoredSettings.h"
#include "1_foundation/tools/ListTools.h"
#include "1_foundation/tools/i18n.h"

#include <map>
#include <utility>

namespace Velmora {

namespace {

using Tools::Internationalization::i18n;

constexpr std::string_view kLogContext = "Save";

// The pointers are not owned, and null means there is no presenter or service. Occurrences are
// keyed by exception message; the transparent comparator allows lookup by string_view.
struct HandlingState {
    ISaveErrorDialogPresenter* presenter = nullptr;
    IBugReportService* bugReportService = nullptr;
    std::map<std::string, ExceptionOccurrences, std::less<>> occurrences;
};

// Built on first use, so it does not depend on the initialization order of other static objects.
HandlingState& State() {
    static HandlingState state;
    return state;
}

// The message is escaped before it is wrapped, so markup characters inside it show as text and
// cannot break the surrounding color tag.
std::string Colored(std::string_view _errorMessage) {
    return std::string("<color=") + ISerializationErrorHandlerExtensions::ERROR_TEXT_COLOR + ">" +
           Engine::RichText::Escape(_errorMessage) + "</color>";
}

std::string Readable(const std::vector<Core::SerializationErrorEntry>& _errors) {
    return Tools::ListTools::ToString(_errors, true);
}

void Show(SaveErrorDialog _dialog, std::function<void(bool)> _onClosed) {
    if (ISaveErrorDialogPresenter* presenter = State().presenter) {
        presenter->Display(_dialog, std::move(_onClosed));
        return;
    }
    // No screen can ask the player: the dialog takes its confirm answer (the previous save when
    // it offers one, dropping a later version's save into its backup), so that saving goes on.
    Engine::PlatformLog::Write(Engine::LogType::Warning,
                               "Save error dialog with no screen to show it, answered with its default \"" +
                                   _dialog.confirmText + "\": " + _dialog.title + "\n" + _dialog.message,
                               kLogContext);
    if (_onClosed) _onClosed(true);
}

// Asks the report service for a report of this error. `_messageKey` names the occurrence record
// of the exception, none without one.
void FileReport(std::string _title, std::string _description, std::optional<std::string> _messageKey) {
    // Only a stored 1 counts as consent; a setting that was never written reads as 0 and stops the
    // report here.
    if (Engine::StoredSettings::GetInt(ISerializationErrorHandlerExtensions::DATA_PROCESSING_SETTING, 0) !=
        1) {
        Engine::PlatformLog::Write(Engine::LogType::Log,
                                   "Save error not reported: the player has not agreed to data processing.",
                                   kLogContext);
        return;
    }
    IBugReportService* service = State().bugReportService;
    if (service == nullptr) return;
    // The answer may come after this function has returned, so the texts and the key are moved
    // into the callback instead of being referenced.
    service->CreateReport([title = std::move(_title), description = std::move(_description),
                           key = std::move(_messageKey)](const std::shared_ptr<BugReport>& _report) {
        // The service is read again because it may have been replaced or removed while the report
        // was being created.
        IBugReportService* current = State().bugReportService;
        if (current == nullptr || _report == nullptr) return;
        // Stays 1 for errors without an exception, or when the occurrence record is gone by now.
        int count = 1;
        if (key) {
            auto it = State().occurrences.find(*key);
            if (it != State().occurrences.end()) {
                // Takes over everything counted since the last report and restarts the count.
                // Three occurrences gathered by now give a summary starting
                // "[3x][auto][saveError]", and the next one counts from zero again.
                count = it->second.countSinceLastReported;
                it->second.countSinceLastReported = 0;
            }
        }
        _report->summary = "[" + std::to_string(count) + "x][auto][saveError]" + title;
        _report->fields.emplace_back("Description", description);
        // The extras have to be added before sending, since Send takes the report as it stands.
        // The empty callback means the outcome is not followed up.
        current->AdaptUserReport(_report);
        current->Send(*_report, nullptr);
        current->BugReportClosed();
    });
}

}  // namespace

// Builds a translation key from the kind's text and a suffix: the suffix "title" gives
// "serialization.error.<kind>.title".
std::string ISerializationErrorHandlerExtensions::ErrorKey(SerializationErrorKind _kind,
                                                           std::string_view _suffix) {
    return "serialization.error." + std::string(ToString(_kind)) + "." + std::string(_suffix);
}

// Either source may be missing: an exception supplies the title when there is one, otherwise the
// first error entry does. With neither, the title is just the error kind and the description stays
// empty.
void ISerializationErrorHandlerExtensions::HandleSerializationError(
    ISerializationErrorHandler& _handler, std::exception_ptr _exception, SerializationErrorKind _errorKind,
    const std::string& /*_error*/, const std::vector<Core::SerializationErrorEntry>* _errors) {
    const std::optional<CaughtException> exception = CaughtException::From(_exception);
    bool betaVersionChange = false;
    bool laterIncompatibleVersionFound = false;
    // Only the first entry decides these flags; a version mismatch further down the list does not
    // change the dialog or the reporting.
    if (_errors != nullptr && !_errors->empty()) {
        betaVersionChange = _errors->front().errorType == Core::SerializationErrorType::BetaVersionChange;
        laterIncompatibleVersionFound =
            _errors->front().errorType == Core::SerializationErrorType::IncompatibleLaterVersion;
    }

    std::string title(ToString(_errorKind));
    std::string description;
    bool recentlyReported = false;
    const Engine::DateTime now = Engine::DateTime::Now();
    if (exception) {
        title += ": " + exception->message;
        description = exception->FullText() + "\n";
        // Records are keyed by message alone, so exceptions of different types with the same text
        // share one record and one reporting interval.
        auto [it, added] = State().occurrences.try_emplace(exception->message);
        ExceptionOccurrences& record = it->second;
        // A repeat keeps the first exception object; only its date and the count are added.
        if (added) record.exception = _exception;
        // Has to be evaluated before lastReportedAt is set to now further down, or each exception
        // would look recently reported. Errors without an exception have no record and are never
        // held back by the interval.
        recentlyReported = now - record.lastReportedAt < std::chrono::minutes(REPORT_INTERVAL_MINUTES);
        record.exceptionDates.push_back(now);
        ++record.countSinceLastReported;
        if (_errors != nullptr) description += Readable(*_errors);
    } else if (_errors != nullptr) {
        if (!_errors->empty()) title += ": " + _errors->front().ToString();
        description += Readable(*_errors);
    }

    // The dialog comes before the report. With no presenter its callback runs inside this call, so
    // the handler may already have acted when reporting begins.
    switch (_errorKind) {
        case SerializationErrorKind::LoadRunStateError:
            RunStateLoadErrorNotif(_handler, title, laterIncompatibleVersionFound);
            break;
        case SerializationErrorKind::LoadSaveStateError:
            SaveStateLoadErrorNotif(_handler, title, laterIncompatibleVersionFound);
            break;
        default:
            SerializationErrorNotif(_handler, _errorKind, title);
            break;
    }

    // Version mismatches are not reported. A repeat inside the interval is not sent either, but it
    // was counted above, so the next report includes it.
    if (!betaVersionChange && !laterIncompatibleVersionFound && !recentlyReported) {
        std::optional<std::string> key;
        if (exception) {
            State().occurrences.find(exception->message)->second.lastReportedAt = now;
            key = exception->message;
        }
        // The dialogs have copied the title into their own text by now, so it can be moved away.
        FileReport(std::move(title), std::move(description), std::move(key));
    } else if (recentlyReported) {
        Engine::PlatformLog::Write(Engine::LogType::Error,
                                   "Error not sent to dev because already sent within 15 minutes",
                                   kLogContext);
    }
}

void ISerializationErrorHandlerExtensions::SerializationErrorNotif(ISerializationErrorHandler& _handler,
                                                                   SerializationErrorKind _kind,
                                                                   std::string_view _errorMessage) {
    // The callback holds a reference to the handler, which must therefore outlive the open dialog.
    // Either way of closing gives the same answer, as there is nothing to choose.
    Show({i18n::t(ErrorKey(_kind, "title")),
          i18n::t(ErrorKey(_kind, "message")) + "\n" + Colored(_errorMessage),
          i18n::t("global.buttons.ok.label"), ""},
         [&_handler](bool) { _handler.OnSerializationErrorNotifCb(); });
}

namespace {

// The two load-error dialogs differ in their kind, their "_previous" file, their answer and the
// message key used without a backup.
void LoadErrorNotif(ISerializationErrorHandler& _handler, SerializationErrorKind _kind, bool _previousExists,
                    std::string_view _messageWithoutBackupSuffix,
                    void (ISerializationErrorHandler::*_answer)(bool), std::string_view _errorMessage,
                    bool _laterIncompatibleVersionFound, bool _deleteSaveState) {
    using Extensions = ISerializationErrorHandlerExtensions;
    const std::string title = i18n::t(Extensions::ErrorKey(_kind, "title"));
    // A backup is offered only when the previous file exists and the save is not from a later
    // version; a later version's save always leads to the drop-or-quit dialog below.
    if (_previousExists && !_laterIncompatibleVersionFound) {
        Show({title,
              i18n::t(Extensions::ErrorKey(_kind, "messageWithBackup")) + "\n\n" + Colored(_errorMessage),
              i18n::t(Extensions::ErrorKey(_kind, "confirmWithBackup")), ""},
             [&_handler, _answer](bool _confirmed) {
                 // Resolved only once the player has answered, and before the handler acts on that
                 // answer.
                 SaveFiles::ResolveLoadErrorDecision();
                 (_handler.*_answer)(_confirmed);
             });
        return;
    }
    const std::string message =
        i18n::t(Extensions::ErrorKey(_kind, _messageWithoutBackupSuffix)) + "\n\n" + Colored(_errorMessage);
    if (_laterIncompatibleVersionFound) {
        // Confirming drops the save and the other button quits, so the answer goes to the
        // later-version logic and not to the handler's load-error callback.
        Show({title, message, i18n::t("serialization.buttons.dropSave.label"),
              i18n::t("velx.ui.quitButton.label")},
             [&_handler, _deleteSaveState](bool _confirmed) {
                 Extensions::HandleLaterIncompatibleLogic(_handler, _confirmed, _deleteSaveState);
             });
        return;
    }
    // Nothing to decide: the game goes on with what the load left.
    SaveFiles::ResolveLoadErrorDecision();
    // No callback is passed: the decision is already resolved, so closing this dialog triggers
    // nothing and the handler is not called.
    Show({title, message, i18n::t("global.buttons.ok.label"), ""}, nullptr);
}

}  // namespace

// Passes true as the last argument, so dropping a later version's profile also sets the profile
// flag of the cleanup.
void ISerializationErrorHandlerExtensions::SaveStateLoadErrorNotif(ISerializationErrorHandler& _handler,
                                                                   std::string_view _errorMessage,
                                                                   bool _laterIncompatibleVersionFound) {
    LoadErrorNotif(_handler, SerializationErrorKind::LoadSaveStateError,
                   SavePaths::PreviousSaveStateFileExists(), "messageWithoutBackup",
                   &ISerializationErrorHandler::OnSaveStateLoadErrorConfirmCb, _errorMessage,
                   _laterIncompatibleVersionFound, true);
}

// Passes false as the last argument: dropping a later version's run leaves the profile flag of the
// cleanup unset.
void ISerializationErrorHandlerExtensions::RunStateLoadErrorNotif(ISerializationErrorHandler& _handler,
                                                                  std::string_view _errorMessage,
                                                                  bool _laterIncompatibleVersionFound) {
    LoadErrorNotif(_handler, SerializationErrorKind::LoadRunStateError,
                   SavePaths::PreviousRunStateFileExists(), "message",
                   &ISerializationErrorHandler::OnRunStateLoadErrorConfirmCb, _errorMessage,
                   _laterIncompatibleVersionFound, false);
}

void ISerializationErrorHandlerExtensions::HandleLaterIncompatibleLogic(ISerializationErrorHandler& _handler,
                                                                        bool _confirmed,
                                                                        bool _deleteSaveState) {
    if (!_confirmed) {
        // Quitting keeps both files as they are; no save may run until then.
        Engine::Device::RequestQuit();
        return;
    }
    // Reached only after a confirmed drop. The order is resolve, clean up, then notify, so the
    // handler is called once the cleanup call has returned.
    SaveFiles::ResolveLoadErrorDecision();
    SaveFiles::CleanAfterError(true, _deleteSaveState, nullptr, nullptr);
    _handler.OnLaterIncompatibleVersionDroppedCb();
}

void ISerializationErrorHandlerExtensions::SetDialogPresenter(ISaveErrorDialogPresenter* _presenter) {
    State().presenter = _presenter;
}

void ISerializationErrorHandlerExtensions::SetBugReportService(IBugReportService* _service) {
    State().bugReportService = _service;
}

// The pointer leads into the map: recording further errors leaves it valid, but Reset invalidates
// it. Null means no exception with that message was recorded.
const ExceptionOccurrences* ISerializationErrorHandlerExtensions::Occurrences(std::string_view _message) {
    auto it = State().occurrences.find(_message);
    return it == State().occurrences.end() ? nullptr : &it->second;
}

// Clears the presenter and the service along with the records, so both must be set again before
// dialogs or reports can work.
void ISerializationErrorHandlerExtensions::Reset() {
    State() = HandlingState{};
}

}  // namespace Velmora
