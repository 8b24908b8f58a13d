/*
 * Maps each trigger type to its fixed name, which DialogTrigger::ToString puts before the data;
 * the views point at string literals, so they stay valid for the whole run.
 */
#include "1_foundation/definitions/DialogTriggerType.h"

namespace Velmora::Dialogs {

std::string_view DialogTriggerTypeName(DialogTriggerType _type) {
    switch (_type) {
        case DialogTriggerType::Waiting:
            return "Waiting";
        case DialogTriggerType::None:
            return "None";
        case DialogTriggerType::GoToBookmark:
            return "GoToBookmark";
        case DialogTriggerType::WinFail:
            return "WinFail";
        case DialogTriggerType::Outcome:
            return "Outcome";
        case DialogTriggerType::Custom:
            return "Custom";
        case DialogTriggerType::Fight:
            return "Fight";
        case DialogTriggerType::Seen:
            return "Seen";
        case DialogTriggerType::Dialog:
            return "Dialog";
    }
    // Reached when the enum holds a number that matches no case, which a cast can produce.
    return "Unknown";
}

}  // namespace Velmora::Dialogs
