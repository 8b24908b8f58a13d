#pragma once

#include "core/save/ISerializationErrorHandler.h"
#include "core/save/SerializationEventEmitter.h"

#include "engine/Subscription.h"

namespace Velmora {

// The error handler of a game without screens (headless runs, tools): it listens to an emitter,
// hands each error to the error dialogs (which log themselves when nothing can show them) and logs
// the answers. It changes no file: what a broken save becomes is left to the player's next start.
class LoggingSerializationErrorHandler : public ISerializationErrorHandler {
public:
    explicit LoggingSerializationErrorHandler(SerializationEventEmitter& _emitter);

    void OnSerializationErrorNotifCb() override;
    void OnSaveStateLoadErrorConfirmCb(bool _confirmed) override;
    void OnRunStateLoadErrorConfirmCb(bool _confirmed) override;
    void OnLaterIncompatibleVersionDroppedCb() override;

private:
    Engine::Subscription subscription;
};

}  // namespace Velmora
