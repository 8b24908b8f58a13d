#pragma once

#include "1_foundation/definitions/AbstractDialogElement.h"
#include "1_foundation/definitions/DialogChoiceCondition.h"
#include "1_foundation/definitions/DialogChoiceEntryType.h"

#include <string>
#include <vector>

namespace Velmora::Dialogs {

class DialogEntry;
class IDialogRunState;

// A choice offered when an entry ends: a label, its kind, its conditions, and (unless it ends the
// dialog) one GoToBookmark or WinFail trigger naming where it leads.
class DialogChoiceEntry : public AbstractDialogElement {
public:
    DialogChoiceEntry() = default;
    DialogChoiceEntry(std::string _text, DialogEntry* _parentEntry,
                      std::vector<DialogChoiceCondition> _conditions, DialogChoiceEntryType _entryType);

    // The label in the player's language.
    std::string RawText() const override;
    std::string FormattedText() const override { return RawText(); }
    const std::string& OriginaEnText() const { return text; }
    DialogChoiceEntryType EntryType() const { return entryType; }
    bool Risky() const { return entryType == DialogChoiceEntryType::Risky; }
    // The position of the choice among its entry's choices (the last one holding it); -1.
    int GetChoiceIndex() const;

    // --- Conditions
    std::vector<DialogChoiceCondition>& Conditions() { return conditions; }
    const std::vector<DialogChoiceCondition>& Conditions() const { return conditions; }
    bool IsConditional() const { return !conditions.empty(); }
    bool HasConditionOfType(DialogChoiceConditionType _type) const;
    DialogChoiceCondition* GetFirstConditionOfType(DialogChoiceConditionType _type);
    bool IsSkillCondition() const { return HasConditionOfType(DialogChoiceConditionType::Skill); }
    // Positive for a skill choice, else the stored kind.
    DialogChoiceEntryType Type() const;
    // The conditions tested in order up to the first that fails; false without conditions.
    bool AllConditionsAreFullfilled(const IDialogRunState* _runstate,
                                    const std::vector<std::string>* _seenTriggers);

    // Links, rebuilt from the definition.
    DialogEntry* parentEntry = nullptr;
    std::string fullPathId;

    template <class V>
    void Visit(V& _v) {
        VisitElement(_v);
        _v("text", text);
        _v("conditions", conditions);
        _v("entryType", entryType);
    }

protected:
    std::string_view TypeName() const override { return "DialogChoiceEntry"; }

private:
    std::string text;
    std::vector<DialogChoiceCondition> conditions;
    DialogChoiceEntryType entryType = DialogChoiceEntryType::Neutral;
};

}  // namespace Velmora::Dialogs
