#pragma once

#include <functional>
#include <string>

namespace Velmora::Dialogs {
class DialogDefinition;
}

namespace Velmora::Outcomes {
class OutcomeResult;
}

namespace Velmora::CommandCenter {

class CommandCenterController;

// The hub's hooks on the event dialogs told on the bridge: what a dialog's tags ask before it
// starts or resumes (a cutscene, the broken bridge, the boss look, the letterbox of a story
// dialog, its music), the outcome panel of its outcomes and the fight an outcome generates (with
// the bookmark the dialog resumes at once the fight is won), and the bridge put back when it ends.
// Owned by the hub (CommandCenterController::DialogHooks()), which forwards the dialog's and the
// run's events to it.
class CommandCenterDialogHooks {
public:
    explicit CommandCenterDialogHooks(CommandCenterController& _hub) : hub(_hub) {}
    CommandCenterDialogHooks(const CommandCenterDialogHooks&) = delete;
    CommandCenterDialogHooks& operator=(const CommandCenterDialogHooks&) = delete;

    // --- Outcomes and the fight they generate
    void OnFightGeneratedCb(const std::string& _fightData);
    void OnDialogOutcomeGeneratedCb(const Outcomes::OutcomeResult& _outcome);
    void DisplayDialogOutcome(const Outcomes::OutcomeResult& _outcome);
    void OnDialogOutcomeAcknowledgedCb(const Outcomes::OutcomeResult& _outcome);
    // Whether an outcome of the dialog in progress generated a fight (cleared as its chain ends).
    bool FightWasGenerated() const { return fightWasGenerated; }

    // --- Start and end
    void OnDialogStartedOrResumedCb(const std::function<void()>& _dialogStarterCallback);
    // What a dialog's tags do before it starts or resumes (`_willEnd`: it resumes on its closing
    // line); `_starter` begins it, unless the dialog leaves for a cutscene.
    void StartDialogWithSpecials(const Dialogs::DialogDefinition& _dialog, const std::string& _dialogId,
                                 bool _willEnd, const std::function<void()>& _starter);
    // A dialog ended (the dialog controller's event): the music, the pod's look, the glass and
    // the letterbox go back to the bridge's.
    void OnDialogEndedCb();
    void OnDialogStarted();

private:
    static void FadeFromBlack();

    CommandCenterController& hub;
    bool fightWasGenerated = false;
};

}  // namespace Velmora::CommandCenter
