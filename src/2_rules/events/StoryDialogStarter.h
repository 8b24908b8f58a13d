#pragma once

#include "2_rules/events/DialogController.h"
#include "2_rules/profile/IStoryDialogController.h"

#include <string>

namespace Velmora::Dialogs {

// The story progression's way into a screen's dialog controller: a story event starts its dialog
// on it and follows it to its end. The controller outlives the starter (both belong to one screen).
class StoryDialogStarter : public PlayerStatus::IStoryDialogController {
public:
    explicit StoryDialogStarter(DialogController& _controller) : controller(_controller) {}
    const std::string& NextDialogId() const override { return controller.NextDialogId(); }
    void StartWithDialogId(const std::string& _dialogId) override { controller.StartWithDialogId(_dialogId); }
    Engine::Event<>& OnDialogCompletedEvent() override { return controller.OnDialogCompletedEvent(); }

private:
    DialogController& controller;
};

}  // namespace Velmora::Dialogs
