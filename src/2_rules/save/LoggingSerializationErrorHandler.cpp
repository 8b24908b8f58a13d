/*
 * Listens to one emitter's save errors, logs each and passes it to the shared dialog logic, which
 * answers through the callbacks here. The load-error callbacks first swap the files on disk and
 * then load again through the same emitter, so an error in that second load comes back as a new
 * one.
 */
#include "2_rules/save/LoggingSerializationErrorHandler.h"

#include "2_rules/save/CaughtException.h"
#include "2_rules/save/ISerializationErrorHandlerExtensions.h"
#include "2_rules/save/SaveBackups.h"
#include "2_rules/save/SaveFiles.h"

#include "1_foundation/engine/PlatformLog.h"

#include <string>

namespace Velmora {

namespace {

void LogAnswer(std::string_view _text) {
    Engine::PlatformLog::Write(Engine::LogType::Log, _text, "Save");
}

}  // namespace

LoggingSerializationErrorHandler::LoggingSerializationErrorHandler(SerializationEventEmitter& _emitter)
    : emitter(_emitter),
      subscription(_emitter.OnSerializationError().Subscribe(
          [this](std::exception_ptr _exception, SerializationErrorKind _kind, const std::string& _error,
                 const std::vector<Core::SerializationErrorEntry>* _errors) {
              // The exception part is added only when one can be read from the pointer; otherwise
              // the line ends after the error text.
              const std::optional<CaughtException> exception = CaughtException::From(_exception);
              Engine::PlatformLog::Write(Engine::LogType::Error,
                                         std::string(ToString(_kind)) + ": " + _error +
                                             (exception ? " (" + exception->FullText() + ")" : ""),
                                         "Save");
              // Logged before this call, since the dialog logic may answer at once and run a
              // callback, with its reload, before returning.
              ISerializationErrorHandlerExtensions::HandleSerializationError(*this, _exception, _kind, _error,
                                                                             _errors);
          })) {}

// Closing a notice changes no file, so no reload follows.
void LoggingSerializationErrorHandler::OnSerializationErrorNotifCb() {
    LogAnswer("Save error dialog closed.");
}

void LoggingSerializationErrorHandler::OnSaveStateLoadErrorConfirmCb(bool /*_confirmed*/) {
    // Whatever the answer, the broken profile (kept in its backup) gives way to the previous one;
    // the run stays unless it is broken too.
    LogAnswer("Profile load error: starting from the previous profile; the broken one stays in its backup.");
    SaveFiles::UsePreviousSaveStateKeepingIntactRun();
    Reload();
}

void LoggingSerializationErrorHandler::OnRunStateLoadErrorConfirmCb(bool /*_confirmed*/) {
    LogAnswer("Run load error: starting from the previous run; the broken one stays in its backup.");
    // A run error is reported only after the profile has loaded, so the run alone is swapped.
    SaveBackups::UsePreviousRunState();
    Reload();
}

void LoggingSerializationErrorHandler::OnLaterIncompatibleVersionDroppedCb() {
    LogAnswer("A save of a later version was dropped; it stays in its backup.");
    Reload();
}

void LoggingSerializationErrorHandler::Reload() {
    SaveFiles::LoadFromFiles(&emitter);
}

}  // namespace Velmora
