/*
 * Keeps a dialog element's ordered end triggers and answers questions about them: which need
 * processing in the Pre or Post phase, whether the dialog must wait, and which are of a given
 * type. The queues and lists it fills receive copies, while GetFirstTriggerOfType hands back a
 * pointer into `endTriggers`.
 */
#include "1_foundation/definitions/AbstractDialogElement.h"

namespace Velmora::Dialogs {

std::string AbstractDialogElement::ToString() const {
    return std::string(TypeName()) + "_" + name;
}

void AbstractDialogElement::AddEndTrigger(const DialogTrigger& _endTrigger) {
    // The rule works one way: a Waiting trigger added after another kind is simply appended and
    // stays.
    if (_endTrigger.TriggerType() != DialogTriggerType::Waiting) {
        std::erase_if(endTriggers, [](const DialogTrigger& trigger) {
            return trigger.TriggerType() == DialogTriggerType::Waiting;
        });
    }
    endTriggers.push_back(_endTrigger);
}

void AbstractDialogElement::FillWithTriggersNeedingProcessing(std::deque<DialogTrigger>& _queue,
                                                              DialogTriggerProcessingPhase _phase) const {
    _queue.clear();
    for (const DialogTrigger& trigger : endTriggers) {
        if (trigger.NeedsProcessingForPhase(_phase)) _queue.push_back(trigger);
    }
}

void AbstractDialogElement::FillWithTriggersNeedingProcessing(std::deque<DialogTrigger>& _preQueue,
                                                              std::deque<DialogTrigger>& _postQueue) const {
    // The triggers are filtered once per phase, so one that needs processing in both lands in both
    // queues.
    FillWithTriggersNeedingProcessing(_preQueue, DialogTriggerProcessingPhase::Pre);
    FillWithTriggersNeedingProcessing(_postQueue, DialogTriggerProcessingPhase::Post);
}

bool AbstractDialogElement::ShouldWaitForTrigger() const {
    for (std::size_t i = 0; i < endTriggers.size(); ++i) {
        // Each trigger is told whether it is the last: with three triggers, only index 2 gives i +
        // 1 == 3. Without triggers there is nothing to wait for.
        if (endTriggers[i].ShouldWait(i + 1 == endTriggers.size())) return true;
    }
    return false;
}

std::vector<DialogTrigger>& AbstractDialogElement::FillWithTriggersOfType(
    DialogTriggerType _triggerType, std::vector<DialogTrigger>& _listToFill) const {
    for (const DialogTrigger& trigger : endTriggers) {
        if (trigger.TriggerType() == _triggerType) _listToFill.push_back(trigger);
    }
    return _listToFill;
}

const DialogTrigger* AbstractDialogElement::GetFirstTriggerOfType(DialogTriggerType _triggerType) const {
    for (const DialogTrigger& trigger : endTriggers) {
        // The pointer refers to an element of the vector, so a later AddEndTrigger may invalidate
        // it.
        if (trigger.TriggerType() == _triggerType) return &trigger;
    }
    return nullptr;
}

}  // namespace Velmora::Dialogs
