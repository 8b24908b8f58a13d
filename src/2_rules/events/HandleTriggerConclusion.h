#pragma once

namespace Velmora::Dialogs {

// What the running dialog does once it has processed a trigger.
enum class HandleTriggerConclusion {
    // The trigger's driver has work to do; the dialog waits for its continue.
    WaittingForTriggerCallback = 0,
    NotWaittingForTriggerCallback = 1,
    // A bookmark jump already made its target current.
    EndedWithGoToTrigger = 2,
};

}  // namespace Velmora::Dialogs
