#pragma once

#include "1_foundation/engine/Event.h"

#include <string>

namespace Velmora::PlayerStatus {

// What the story progression needs of a dialog controller to play a story dialog and learn when
// it is over.
class IStoryDialogController {
public:
    virtual ~IStoryDialogController() = default;

    // The dialog queued to follow the current one; empty when none.
    virtual const std::string& NextDialogId() const = 0;
    virtual void StartWithDialogId(const std::string& _dialogId) = 0;
    // Raised when the current dialog completes, before a queued one starts.
    virtual Engine::Event<>& OnDialogCompletedEvent() = 0;
};

}  // namespace Velmora::PlayerStatus
