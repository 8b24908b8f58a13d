/*
 * Gives a dialog choice its displayed label, its position among its siblings, and the combined
 * verdict of its conditions. Labels come from the events translation table under fullPathId, with
 * the English text stored in the choice as the fallback. Label and position depend on the parent
 * link, while the verdict is delegated to each condition in turn.
 */
#include "1_foundation/definitions/DialogChoiceEntry.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/DialogDefinition.h"
#include "1_foundation/definitions/DialogEntry.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/tools/i18n.h"

namespace Velmora::Dialogs {

// fullPathId stays empty here and must be linked before a translated label can be found.
DialogChoiceEntry::DialogChoiceEntry(std::string _text, DialogEntry* _parentEntry,
                                     std::vector<DialogChoiceCondition> _conditions,
                                     DialogChoiceEntryType _entryType)
    : parentEntry(_parentEntry),
      text(std::move(_text)),
      conditions(std::move(_conditions)),
      entryType(_entryType) {}

std::string DialogChoiceEntry::RawText() const {
    // Choices of a definition with the test tag show their stored text in any language, with no
    // lookup and no missing-translation report.
    if (parentEntry != nullptr && parentEntry->parentDefinition != nullptr &&
        parentEntry->parentDefinition->HasTestTag()) {
        return text;
    }
    const Velmora::Configuration* configuration = GameConfig::Configuration();
    if (configuration == nullptr) return text;
    Tools::Internationalization::i18n& table = configuration->EventsI18n();
    if (table.LanguageKey() == "EN") return text;
    if (!table.HasTranslation(fullPathId)) {
        Engine::PlatformLog::Assert("translation value for event dialog subentry should not be missing : " +
                                    fullPathId);
    }
    std::string translated = table.Translate(fullPathId);
    // An empty translation falls back to the English text, so the player does not get a blank
    // choice.
    return translated.empty() ? text : translated;
}

int DialogChoiceEntry::GetChoiceIndex() const {
    if (parentEntry == nullptr) return -1;
    const std::vector<DialogChoiceEntry>& choices = parentEntry->ChoiceEntries();
    for (int i = static_cast<int>(choices.size()) - 1; i >= 0; --i) {
        // Compares addresses, not contents: a copy of a choice gets -1 even when its text matches.
        if (&choices[static_cast<std::size_t>(i)] == this) return i;
    }
    return -1;
}

bool DialogChoiceEntry::HasConditionOfType(DialogChoiceConditionType _type) const {
    for (const DialogChoiceCondition& condition : conditions) {
        if (condition.ConditionType() == _type) return true;
    }
    return false;
}

// The pointer refers into the conditions vector, so adding or removing conditions can invalidate
// it.
DialogChoiceCondition* DialogChoiceEntry::GetFirstConditionOfType(DialogChoiceConditionType _type) {
    for (DialogChoiceCondition& condition : conditions) {
        if (condition.ConditionType() == _type) return &condition;
    }
    return nullptr;
}

// A choice stored as Risky with a skill condition reports Positive here, while Risky() still
// returns true because it reads the stored kind.
DialogChoiceEntryType DialogChoiceEntry::Type() const {
    return IsSkillCondition() ? DialogChoiceEntryType::Positive : entryType;
}

bool DialogChoiceEntry::AllConditionsAreFullfilled(const IDialogRunState* _runstate,
                                                   const std::vector<std::string>* _seenTriggers) {
    // Without this check the loop would pass an empty list as fulfilled. Use IsConditional to tell
    // an unconditional choice from a failed one.
    if (conditions.empty()) return false;
    for (DialogChoiceCondition& condition : conditions) {
        // Stopping at the first failure also means later resources conditions generate no outcome
        // and draw nothing, so the order of conditions can affect the random sequence.
        if (!condition.IsFullfilled(_runstate, _seenTriggers)) return false;
    }
    return true;
}

}  // namespace Velmora::Dialogs
