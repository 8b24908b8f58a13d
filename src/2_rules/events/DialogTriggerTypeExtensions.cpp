/*
 * Maps a trigger type to the way its handling ends: in a jump to another entry, in a wait for a
 * callback, or in neither.
 */
#include "2_rules/events/DialogTriggerTypeExtensions.h"

#include "1_foundation/engine/PlatformLog.h"

#include <string>

namespace Velmora::Dialogs {

HandleTriggerConclusion DialogTriggerTypeExtensions::GetConclusion(DialogTriggerType _type) {
    switch (_type) {
        case DialogTriggerType::GoToBookmark:
            return HandleTriggerConclusion::EndedWithGoToTrigger;
        case DialogTriggerType::Outcome:
        case DialogTriggerType::Custom:
        case DialogTriggerType::Fight:
            return HandleTriggerConclusion::WaittingForTriggerCallback;
        case DialogTriggerType::Seen:
        case DialogTriggerType::Dialog:
            return HandleTriggerConclusion::NotWaittingForTriggerCallback;
        default:
            break;
    }
    // Types without a case above land here; if the assert returns, the answer is not to wait, so
    // no callback is expected for them.
    Engine::PlatformLog::Assert("DialogTriggerType " + std::string(DialogTriggerTypeName(_type)) +
                                " is not implemented for GetConclusion");
    return HandleTriggerConclusion::NotWaittingForTriggerCallback;
}

}  // namespace Velmora::Dialogs
