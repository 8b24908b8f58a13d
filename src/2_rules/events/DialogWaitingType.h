#pragma once

namespace Velmora::Dialogs {

// What a finished entry waits for.
enum class DialogWaitingType {
    // Nothing: the dialog goes on by itself.
    None = 0,
    // The player's continue.
    UserAcknowledgement = 1,
    // One of the entry's choices to be selected.
    DeferredAction = 2,
};

}  // namespace Velmora::Dialogs
