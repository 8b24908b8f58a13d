#pragma once

#include "1_foundation/definitions/AbstractDialogElement.h"
#include "1_foundation/definitions/DialogChoiceEntry.h"
#include "1_foundation/definitions/DialogModelTextInfo.h"
#include "1_foundation/definitions/DialogSubEntry.h"

#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Dialogs {

class DialogDefinition;

// One line of one speaker: its text cut into sub-entries, an alternative text for when it comes
// again, the choices offered when it ends, and its bookmark, which other entries jump to and
// which also encodes its depth in the dialog's tree ("DIALOG_0.1#2").
class DialogEntry : public AbstractDialogElement {
public:
    static constexpr std::string_view PREPARED_SUB_ENTRY_ID = "prepared_sub_entry";

    DialogEntry() = default;
    // An authored entry: the speaker in upper case, one Waiting end trigger.
    DialogEntry(std::string_view _speaker, std::string _bookmark,
                std::vector<DialogChoiceEntry> _choiceEntries);

    std::string ToString() const override;
    const std::string& Speaker() const { return speaker; }
    const std::string& Bookmark() const { return bookmark; }
    bool EntryHasBeenShown() const { return entryHasBeenShown; }
    void SetEntryHasBeenShown(bool _shown) { entryHasBeenShown = _shown; }

    // The authored text, whatever the current one.
    std::vector<DialogSubEntry>& MainSubEntries() { return subEntries; }
    const std::vector<DialogSubEntry>& MainSubEntries() const { return subEntries; }
    std::vector<DialogSubEntry>& AlternativeSubEntries() { return alternativeSubEntries; }
    const std::vector<DialogSubEntry>& AlternativeSubEntries() const { return alternativeSubEntries; }
    std::vector<DialogChoiceEntry>& ChoiceEntries() { return choiceEntries; }
    const std::vector<DialogChoiceEntry>& ChoiceEntries() const { return choiceEntries; }
    bool HasChoiceEntries() const { return !choiceEntries.empty(); }
    int ChoiceEntryCount() const { return static_cast<int>(choiceEntries.size()); }
    bool HasAlternativeEntries() const { return !alternativeSubEntries.empty(); }

    // The current text: the sub-entries until the entry has been shown, then the alternative
    // ones when there are any.
    std::vector<DialogSubEntry>& SubEntries();
    const std::vector<DialogSubEntry>& SubEntries() const;
    int SubEntryCount() const { return static_cast<int>(SubEntries().size()); }
    // A sub-entry of the current text, or none with a report.
    DialogSubEntry* GetSubEntry(int _index);
    const DialogSubEntry* GetSubEntry(int _index) const;

    std::string RawText() const override;
    std::string FormattedText() const override;
    // The raw texts of sub-entries 0 to `_subEntryLastIndex` joined.
    std::string GetPartialRawText(int _subEntryLastIndex) const;
    DialogModelTextInfo InitialTextInfo() const;
    // The number of characters (code points) of a text, as views count them.
    static int TextLength(std::string_view _text);

    void SetChoiceEntries(std::vector<DialogChoiceEntry> _choiceEntries) {
        choiceEntries = std::move(_choiceEntries);
    }
    void SetSubEntries(std::vector<DialogSubEntry> _subEntries,
                       std::vector<DialogSubEntry> _alternativeSubEntries);

    // Splits the sub-entries (then the alternative ones) at their hl and nhl markup
    // (<hl>text</hl>, the closing tag repeating the opening name; see MarkupScanner).
    void PrepareForRuntime();

    // The bookmark without "DIALOG_", cut at its first '#'.
    std::string GetDepthPath() const;
    // Whether this entry lies under the other (or the other is at the root level "0").
    bool IsChildOrSiblingOf(const DialogEntry& _dialogEntry) const;

    // Links, rebuilt from the definition.
    DialogEntry* nextEntry = nullptr;
    DialogDefinition* parentDefinition = nullptr;

    template <class V>
    void Visit(V& _v) {
        VisitElement(_v);
        _v("speaker", speaker);
        _v("bookmark", bookmark);
        _v("entryHasBeenShown", entryHasBeenShown);
        _v("subEntries", subEntries);
        _v("alternativeSubEntries", alternativeSubEntries);
        _v("choiceEntries", choiceEntries);
    }

protected:
    std::string_view TypeName() const override { return "DialogEntry"; }

private:
    // Replaces the array by its markup pieces; leaves it as it is without markup.
    void SplitMarkup(std::vector<DialogSubEntry>& _subEntries);

    std::string speaker;
    std::string bookmark;
    bool entryHasBeenShown = false;
    std::vector<DialogSubEntry> subEntries;
    std::vector<DialogSubEntry> alternativeSubEntries;
    std::vector<DialogChoiceEntry> choiceEntries;
};

}  // namespace Velmora::Dialogs
