#pragma once

#include "2_rules/save/ISerializationErrorHandler.h"
#include "2_rules/save/SerializationEventEmitter.h"

#include "1_foundation/engine/Subscription.h"

namespace Velmora {

// The error handler of a game without an error screen (headless runs, tools, a window until its
// dialogs exist): it listens to an emitter, hands each error to the error dialogs (which log
// themselves and take their default answer when nothing can show them) and carries the answers
// out as the root scene does: the previous profile or run is put in place of the broken one
// (already kept in its backup) and the files are loaded again, reporting to the same emitter.
class LoggingSerializationErrorHandler : public ISerializationErrorHandler {
public:
    explicit LoggingSerializationErrorHandler(SerializationEventEmitter& _emitter);

    void OnSerializationErrorNotifCb() override;
    void OnSaveStateLoadErrorConfirmCb(bool _confirmed) override;
    void OnRunStateLoadErrorConfirmCb(bool _confirmed) override;
    void OnLaterIncompatibleVersionDroppedCb() override;

private:
    // Loads both files again after an answer changed them.
    void Reload();

    SerializationEventEmitter& emitter;
    Engine::Subscription subscription;
};

}  // namespace Velmora
