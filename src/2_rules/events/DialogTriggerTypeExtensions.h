#pragma once

#include "1_foundation/definitions/DialogTriggerType.h"
#include "2_rules/events/HandleTriggerConclusion.h"

namespace Velmora::Dialogs {

// How the running dialog concludes each kind of trigger.
class DialogTriggerTypeExtensions {
public:
    // Waiting, None and WinFail are never concluded by the model: they are reported and answer
    // NotWaittingForTriggerCallback.
    static HandleTriggerConclusion GetConclusion(DialogTriggerType _type);
};

}  // namespace Velmora::Dialogs
