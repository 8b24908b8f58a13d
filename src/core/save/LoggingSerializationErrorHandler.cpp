/*
 * Turns error events into log lines and dialog requests. The constructor subscribes to the
 * emitter; on an error it writes one Error line, then hands the same arguments to the shared
 * extension function with itself as the handler. The callbacks that bring back the answers write a
 * line under the "Save" tag and change no state.
 */
#include "core/save/LoggingSerializationErrorHandler.h"

#include "core/save/CaughtException.h"
#include "core/save/ISerializationErrorHandlerExtensions.h"

#include "engine/PlatformLog.h"

#include <string>

namespace Velmora {

namespace {

void LogAnswer(std::string_view _text) {
    Engine::PlatformLog::Write(Engine::LogType::Log, _text, "Save");
}

}  // namespace

// The callback captures this, so the emitter must not raise it once the handler is gone.
LoggingSerializationErrorHandler::LoggingSerializationErrorHandler(SerializationEventEmitter& _emitter)
    : subscription(_emitter.OnSerializationError().Subscribe(
          [this](std::exception_ptr _exception, SerializationErrorKind _kind, const std::string& _error,
                 const std::vector<Core::SerializationErrorEntry>* _errors) {
              const std::optional<CaughtException> exception = CaughtException::From(_exception);
              // Written before the dialogs are asked, so the error stands in the log ahead of its
              // answer.
              Engine::PlatformLog::Write(Engine::LogType::Error,
                                         std::string(ToString(_kind)) + ": " + _error +
                                             (exception ? " (" + exception->FullText() + ")" : ""),
                                         "Save");
              ISerializationErrorHandlerExtensions::HandleSerializationError(*this, _exception, _kind, _error,
                                                                             _errors);
          })) {}

void LoggingSerializationErrorHandler::OnSerializationErrorNotifCb() {
    LogAnswer("Save error dialog closed.");
}

// True means the previous profile was chosen; the choice is logged and nothing is restored here.
void LoggingSerializationErrorHandler::OnSaveStateLoadErrorConfirmCb(bool _confirmed) {
    LogAnswer(_confirmed ? "Profile load error: previous profile chosen."
                         : "Profile load error dialog closed.");
}

void LoggingSerializationErrorHandler::OnRunStateLoadErrorConfirmCb(bool _confirmed) {
    LogAnswer(_confirmed ? "Run load error: previous run chosen." : "Run load error dialog closed.");
}

void LoggingSerializationErrorHandler::OnLaterIncompatibleVersionDroppedCb() {
    LogAnswer("A save of a later version was dropped.");
}

}  // namespace Velmora
