#pragma once

namespace Velmora {

// Decides what the game does once the player has answered a save error dialog. The root scene is
// the game's handler; ISerializationErrorHandlerExtensions shows the dialogs and calls back here.
class ISerializationErrorHandler {
public:
    virtual ~ISerializationErrorHandler() = default;

    // The plain error dialog was closed.
    virtual void OnSerializationErrorNotifCb() = 0;
    // The profile load-error dialog that offered the previous profile was closed.
    virtual void OnSaveStateLoadErrorConfirmCb(bool _confirmed) = 0;
    // The run load-error dialog that offered the previous run was closed.
    virtual void OnRunStateLoadErrorConfirmCb(bool _confirmed) = 0;
    // A save written by a later version of the game was dropped.
    virtual void OnLaterIncompatibleVersionDroppedCb() = 0;
};

}  // namespace Velmora
