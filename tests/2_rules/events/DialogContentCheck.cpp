/*
 * Goes through the dialogs of a configuration and collects, as lines of text, references that lead
 * nowhere and choices that cannot work. Run hands each language version to one Checker, whose
 * Dialog method walks the entries and their choices and passes the end triggers on to be checked.
 * Bookmarks are looked up in the dialog at hand, outcome keys in the game's definitions. A problem
 * does not stop the walk: it is added to the list that Run returns, and an empty list means that
 * none was found.
 */
#include "2_rules/events/DialogContentCheck.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/DialogDatabase.h"
#include "1_foundation/definitions/DialogDefinition.h"
#include "1_foundation/definitions/OutcomeDatabase.h"
#include "1_foundation/definitions/TagFilterDatabase.h"
#include "2_rules/events/DialogModel.h"

namespace Velmora::Dialogs::TestSupport {
namespace {

class Checker {
public:
    Checker(const Configuration& _configuration, std::vector<std::string>& _problems)
        : definitions(_configuration.GameDefinitions()), problems(_problems) {}

    void Dialog(const DialogDefinition& _dialog) {
        if (_dialog.EntryCount() == 0) Report(_dialog, "", "the dialog has no entry");
        for (const DialogEntry& entry : _dialog.Entries()) {
            if (entry.MainSubEntries().empty()) Report(_dialog, entry.Bookmark(), "the entry has no text");
            if (entry.HasChoiceEntries() &&
                entry.GetFirstTriggerOfType(DialogTriggerType::Waiting) == nullptr) {
                Report(_dialog, entry.Bookmark(), "offers choices without a Waiting end trigger");
            }
            for (const DialogTrigger& trigger : entry.EndTriggers())
                Trigger(_dialog, entry.Bookmark(), trigger);
            for (const DialogChoiceEntry& choice : entry.ChoiceEntries()) {
                const std::string place =
                    entry.Bookmark() + " choice " + std::to_string(choice.GetChoiceIndex());
                // The count is tested first, so element 0 is read only when there is exactly one
                // trigger. A GoToBookmark together with an Outcome makes two and does not qualify.
                const bool leads =
                    choice.EndTriggers().size() == 1 &&
                    (choice.EndTriggers()[0].TriggerType() == DialogTriggerType::GoToBookmark ||
                     choice.EndTriggers()[0].TriggerType() == DialogTriggerType::WinFail);
                if (!choice.EndsDialog() && !leads) {
                    Report(_dialog, place,
                           "a choice that goes on needs exactly one GoToBookmark or WinFail trigger");
                }
                for (const DialogTrigger& trigger : choice.EndTriggers()) Trigger(_dialog, place, trigger);
                if (OffersAgain(_dialog, entry, choice) && !CanBeTakenAgain(choice.Type())) {
                    Report(_dialog, place,
                           "the dialog comes back to this choice once it is taken; only a Lore, Redoable or "
                           "Back choice can be taken again");
                }
                for (const DialogChoiceCondition& condition : choice.Conditions()) {
                    // Of the conditions, only this type has its parameter checked as an outcome
                    // key; the others are passed over.
                    if (condition.ConditionType() == DialogChoiceConditionType::Resources) {
                        OutcomeKey(_dialog, place, condition.GetParam(0));
                    }
                }
            }
        }
    }

private:
    static bool CanBeTakenAgain(DialogChoiceEntryType _type) {
        return _type == DialogChoiceEntryType::Lore || _type == DialogChoiceEntryType::Redoable ||
               _type == DialogChoiceEntryType::Back;
    }

    // Whether taking the choice leads, through entries that offer nothing, back to its own entry.
    static bool OffersAgain(const DialogDefinition& _dialog, const DialogEntry& _origin,
                            const DialogChoiceEntry& _choice) {
        if (_choice.EndsDialog()) return false;
        // Finds the first GoToBookmark of a choice or an entry. The pointer refers into the
        // element's own triggers, so it is good only while the dialog is unchanged.
        const auto jumpOf = [](const AbstractDialogElement& _element) -> const DialogTrigger* {
            for (const DialogTrigger& trigger : _element.EndTriggers()) {
                if (trigger.TriggerType() == DialogTriggerType::GoToBookmark) return &trigger;
            }
            return nullptr;
        };
        const DialogTrigger* jump = jumpOf(_choice);
        // A choice with a WinFail trigger and no GoToBookmark ends here: its two branches are not
        // followed.
        if (jump == nullptr) return false;
        const DialogEntry* entry = _dialog.GetBookmarkedEntry(jump->TriggerData());
        // The step limit ends a walk caught in a ring that misses the origin. With three entries,
        // where the choice leads to B, B jumps to C and C back to B, it gives up after four
        // visits; by then an entry has come up twice, so the origin would have been met.
        for (std::size_t steps = 0; entry != nullptr && steps <= _dialog.Entries().size(); ++steps) {
            // Must come before the next test: the origin offers choices itself, so in the other
            // order the walk would stop there and answer false.
            if (entry == &_origin) return true;
            if (entry->HasChoiceEntries() || entry->EndsDialog()) return false;
            jump = jumpOf(*entry);
            // An entry without a jump goes on to the one after it. A null entry, whichever way it
            // came, ends the loop with false.
            entry = jump != nullptr ? _dialog.GetBookmarkedEntry(jump->TriggerData()) : entry->nextEntry;
        }
        return false;
    }

    void Trigger(const DialogDefinition& _dialog, const std::string& _place, const DialogTrigger& _trigger) {
        switch (_trigger.TriggerType()) {
            case DialogTriggerType::GoToBookmark:
                Bookmark(_dialog, _place, _trigger.TriggerData());
                break;
            case DialogTriggerType::WinFail: {
                const std::string& data = _trigger.TriggerData();
                const std::size_t bar = data.find('|');
                // Exactly one bar is wanted: "a" has none and "a|b|c" has a second one, so both
                // are reported and their bookmarks are not looked up.
                if (bar == std::string::npos || data.find('|', bar + 1) != std::string::npos) {
                    Report(_dialog, _place, "WinFail data '" + data + "' is not win|fail");
                    break;
                }
                // For "win|fail" the bar is at 3, which gives "win" and, from position 4, "fail".
                // With nothing after the bar the second part is an empty string and is looked up
                // like any other.
                Bookmark(_dialog, _place, data.substr(0, bar));
                Bookmark(_dialog, _place, data.substr(bar + 1));
                break;
            }
            case DialogTriggerType::Outcome:
                OutcomeKey(_dialog, _place, _trigger.TriggerData());
                break;
            // The remaining trigger types, Custom among them, are not checked here.
            default:
                break;
        }
    }

    void Bookmark(const DialogDefinition& _dialog, const std::string& _place, const std::string& _bookmark) {
        if (!_dialog.BookmarkExists(_bookmark))
            Report(_dialog, _place, "no entry has the bookmark '" + _bookmark + "'");
    }

    void OutcomeKey(const DialogDefinition& _dialog, const std::string& _place, const std::string& _key) {
        // After an @ the whole rest is a single tag filter id; it is not split at & as the plain
        // keys below are.
        if (_key.starts_with('@')) {
            const std::string id = _key.substr(1);
            const Tools::TagFilterDatabase* filters = definitions.TagFilters();
            // A missing database is reported like an unknown id, and the null test comes first so
            // that it is never dereferenced.
            if (filters == nullptr || id.empty() || !filters->IdExists(id)) {
                Report(_dialog, _place, "no TagFilters definition '" + id + "'");
            }
            return;
        }
        const Outcomes::OutcomeDatabase* outcomes = definitions.Outcomes();
        std::size_t start = 0;
        // Takes the parts between & signs one at a time. In "fuel & scrap" the sign is at 5,
        // giving "fuel"; the next part starts at 6 and gives "scrap", and as no further sign is
        // found the loop breaks.
        while (start <= _key.size()) {
            const std::size_t at = _key.find('&', start);
            std::string id = _key.substr(start, at == std::string::npos ? std::string::npos : at - start);
            // Removes every blank, also those inside an id, so "a b" is looked up as "ab".
            std::erase(id, ' ');
            std::string lower = id;
            // Only A to Z are lowered, without regard to the locale. The copy serves the keyword
            // comparison; lookup and report use the id in its own case.
            for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
            // Empty parts, as in "a & & b", are passed over, and the keyword is accepted although
            // no definition has that name.
            if (!id.empty() && lower != DialogModel::OUTCOME_CONDITION_KEYWORD &&
                (outcomes == nullptr || !outcomes->IdExists(id))) {
                Report(_dialog, _place, "no Outcomes definition '" + id + "'");
            }
            if (at == std::string::npos) break;
            start = at + 1;
        }
    }

    // Gives lines such as "file.json: intro DIALOG_0#1: problem"; an empty place is left out
    // together with its blank.
    void Report(const DialogDefinition& _dialog, const std::string& _place, const std::string& _problem) {
        problems.push_back(_dialog.AssetName() + ": " + _dialog.Id() + (_place.empty() ? "" : " " + _place) +
                           ": " + _problem);
    }

    // Both refer to objects of the caller, so a Checker must not outlive the configuration or the
    // list it was made with.
    const Definitions& definitions;
    std::vector<std::string>& problems;
};

}  // namespace

std::vector<std::string> DialogContentCheck::Run(const Configuration& _configuration) {
    std::vector<std::string> problems;
    const DialogDatabase* dialogs = _configuration.GameDefinitions().Dialogs();
    // Without the database there is nothing to walk, so this is the only line returned.
    if (dialogs == nullptr) return {"no Dialogs database"};
    Checker checker(_configuration, problems);
    for (const auto& localizer : dialogs->Entries()) {
        if (localizer == nullptr) continue;
        const DialogDefinition* english = localizer->GetDialogForLang(Tools::SupportedLanguages::EN);
        // Reported once for the whole group; the versions in other languages are still checked
        // below.
        if (english == nullptr) {
            problems.push_back(localizer->AssetName() + ": " + localizer->Id() + ": no English dialog");
        }
        for (const auto& dialog : localizer->Entries()) {
            // Each language version is checked on its own, so a mistake repeated in several of
            // them is listed once for each.
            if (dialog != nullptr) checker.Dialog(*dialog);
        }
    }
    return problems;
}

}  // namespace Velmora::Dialogs::TestSupport
