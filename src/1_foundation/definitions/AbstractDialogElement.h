#pragma once

#include "1_foundation/definitions/DialogTrigger.h"
#include "1_foundation/definitions/DialogTriggerProcessingPhase.h"
#include "1_foundation/definitions/IDialogElement.h"

#include <deque>
#include <string>
#include <vector>

namespace Velmora::Dialogs {

// What entries and choices share: the triggers that run when they end, in order, and whether the
// dialog ends with them.
class AbstractDialogElement : public IDialogElement {
public:
    virtual std::string ToString() const;

    const std::vector<DialogTrigger>& EndTriggers() const { return endTriggers; }
    bool EndsDialog() const { return endsDialog; }
    void SetEndsDialog(bool _endsDialog) { endsDialog = _endsDialog; }

    // Appends the trigger; any other kind than Waiting first removes every Waiting trigger.
    void AddEndTrigger(const DialogTrigger& _endTrigger);
    // Empties the queue, then enqueues the end triggers of that phase in order.
    void FillWithTriggersNeedingProcessing(std::deque<DialogTrigger>& _queue,
                                           DialogTriggerProcessingPhase _phase) const;
    void FillWithTriggersNeedingProcessing(std::deque<DialogTrigger>& _preQueue,
                                           std::deque<DialogTrigger>& _postQueue) const;
    // Whether some end trigger makes the dialog wait.
    bool ShouldWaitForTrigger() const;
    // Appends the end triggers of that type, in order.
    std::vector<DialogTrigger>& FillWithTriggersOfType(DialogTriggerType _triggerType,
                                                       std::vector<DialogTrigger>& _listToFill) const;
    const DialogTrigger* GetFirstTriggerOfType(DialogTriggerType _triggerType) const;

protected:
    virtual std::string_view TypeName() const = 0;

    template <class V>
    void VisitElement(V& _v) {
        _v("name", name);
        _v("endTriggers", endTriggers);
        _v("endsDialog", endsDialog);
    }

    std::string name;
    std::vector<DialogTrigger> endTriggers;
    bool endsDialog = false;
};

}  // namespace Velmora::Dialogs
