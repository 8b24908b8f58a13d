#pragma once

#include "1_foundation/definitions/DialogTriggerProcessingPhase.h"
#include "1_foundation/definitions/DialogTriggerType.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Dialogs {

// One thing that happens when a dialog element ends: a jump, an outcome, a fight, a custom scene
// effect, a seen key, a chained dialog, or a wait for the player. Its data's meaning depends on
// the type.
struct DialogTrigger {
    DialogTriggerType triggerType = DialogTriggerType::Waiting;
    std::string triggerData;

    DialogTrigger() = default;
    DialogTrigger(DialogTriggerType _type, std::string _data)
        : triggerType(_type), triggerData(std::move(_data)) {}

    DialogTriggerType TriggerType() const { return triggerType; }
    const std::string& TriggerData() const { return triggerData; }

    // Whether the dialog stops for this trigger; a Seen trigger stops only as the last one.
    bool ShouldWait(bool _isLastTrigger) const;
    // Custom triggers whose name starts with "preAttitude" run before the text; every other type
    // but Waiting after it.
    bool NeedsProcessingForPhase(DialogTriggerProcessingPhase _phase) const;
    // The win or fail bookmark of a "win|fail" WinFail trigger; nothing when that part is missing.
    std::optional<std::string> GetWinFailBookmark(bool _win) const;
    // The ids of an Outcome trigger's data split at ','.
    std::vector<std::string> GetOutcomeIds() const;
    // The parts of a Fight trigger's data split at '/'.
    std::vector<std::string> GetFightData() const;
    // "Type|data".
    std::string ToString() const;

    // A custom trigger's name: its data up to the first ':', blanks trimmed.
    static std::string CustomTriggerName(std::string_view _data);
    static bool IsPreCustomTrigger(std::string_view _data);

    friend bool operator==(const DialogTrigger&, const DialogTrigger&) = default;

    template <class V>
    void Visit(V& _v) {
        _v("triggerType", triggerType);
        _v("triggerData", triggerData);
    }
};

}  // namespace Velmora::Dialogs
