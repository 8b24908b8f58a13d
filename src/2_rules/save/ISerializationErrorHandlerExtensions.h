#pragma once

#include "2_rules/save/ISerializationErrorHandler.h"
#include "2_rules/save/SerializationErrorKind.h"

#include "1_foundation/core/SerializationErrorEntry.h"
#include "1_foundation/engine/DateTime.h"

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora {

class IBugReportService;
class ISaveErrorDialogPresenter;

// Every sighting of one exception message, for the automatic bug reports.
struct ExceptionOccurrences {
    std::vector<Engine::DateTime> exceptionDates;
    Engine::DateTime lastReportedAt;
    int countSinceLastReported = 0;
    std::exception_ptr exception;
};

// Turns a save error report into a dialog for the player, offers the "_previous" save or the
// dropping of a save written by a later version, and hands the answer to the handler. Files an
// automatic bug report, at most once per 15 minutes for one exception message, and only when the
// player agreed to data processing ("dataProcessingOn" is 1). The technical text in the dialog is
// escaped rich text, so markup in a message shows as written.
//
// While a dialog waits for the player, the decision stays pending, so no save overwrites what the
// player has not yet chosen to keep. Without a presenter (a headless game, or a window with no
// dialog screen yet) the dialog is logged and answered at once with its confirm button: the
// broken file stays in its backup, the previous save is put in place, and saving resumes. Without
// a report service no report is filed. A handler must outlive the dialogs shown for it.
class ISerializationErrorHandlerExtensions {
public:
    static constexpr const char* ERROR_TEXT_COLOR = "#522";
    static constexpr const char* DATA_PROCESSING_SETTING = "dataProcessingOn";
    static constexpr std::int64_t REPORT_INTERVAL_MINUTES = 15;

    static void HandleSerializationError(ISerializationErrorHandler& _handler, std::exception_ptr _exception,
                                         SerializationErrorKind _errorKind, const std::string& _error,
                                         const std::vector<Core::SerializationErrorEntry>* _errors);
    static void SerializationErrorNotif(ISerializationErrorHandler& _handler, SerializationErrorKind _kind,
                                        std::string_view _errorMessage);
    static void SaveStateLoadErrorNotif(ISerializationErrorHandler& _handler, std::string_view _errorMessage,
                                        bool _laterIncompatibleVersionFound);
    static void RunStateLoadErrorNotif(ISerializationErrorHandler& _handler, std::string_view _errorMessage,
                                       bool _laterIncompatibleVersionFound);
    static void HandleLaterIncompatibleLogic(ISerializationErrorHandler& _handler, bool _confirmed,
                                             bool _deleteSaveState);

    // The text of a dialog key: "serialization.error." + kind + "." + _suffix.
    static std::string ErrorKey(SerializationErrorKind _kind, std::string_view _suffix);

    static void SetDialogPresenter(ISaveErrorDialogPresenter* _presenter);
    static void SetBugReportService(IBugReportService* _service);
    // The sightings of an exception message, if any.
    static const ExceptionOccurrences* Occurrences(std::string_view _message);
    // Forgets the presenter, the service and every sighting (tests).
    static void Reset();
};

}  // namespace Velmora
