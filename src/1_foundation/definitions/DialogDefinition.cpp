/*
 * Keeps a dialog's entries joined by raw pointers and answers lookups over them by position,
 * bookmark, trigger type and tag. The pointers lead into the dialog's own vectors and back to the
 * dialog itself, so each copy, move and Init ends with Link(), which also writes the localisation
 * keys. Code that adds, removes or reorders entries through Entries() has to call Link() again
 * before the pointers are followed.
 */
#include "1_foundation/definitions/DialogDefinition.h"

#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/tools/StringExtension.h"

namespace Velmora::Dialogs {

DialogDefinition::DialogDefinition(const DialogDefinition& _other)
    : GenericDefinition(_other),
      dialogSource(_other.dialogSource),
      locale(_other.locale),
      wordCount(_other.wordCount),
      entries(_other.entries),
      isGeneratedDuringEventImport(_other.isGeneratedDuringEventImport) {
    // The copied entries still point at the other dialog and its array; linking redirects them to
    // this one.
    Link();
}

DialogDefinition& DialogDefinition::operator=(const DialogDefinition& _other) {
    if (this == &_other) return *this;
    GenericDefinition::operator=(_other);
    dialogSource = _other.dialogSource;
    locale = _other.locale;
    wordCount = _other.wordCount;
    entries = _other.entries;
    isGeneratedDuringEventImport = _other.isGeneratedDuringEventImport;
    Link();
    return *this;
}

// The base part is copied, since a named rvalue reference is an lvalue; only the source text and
// the entries are moved. The entries keep their addresses in a moved vector, but their
// parentDefinition would still name the old dialog without Link().
DialogDefinition::DialogDefinition(DialogDefinition&& _other) noexcept
    : GenericDefinition(_other),
      dialogSource(std::move(_other.dialogSource)),
      locale(_other.locale),
      wordCount(_other.wordCount),
      entries(std::move(_other.entries)),
      isGeneratedDuringEventImport(_other.isGeneratedDuringEventImport) {
    Link();
}

DialogDefinition& DialogDefinition::operator=(DialogDefinition&& _other) noexcept {
    // Moving a vector onto itself may lose its contents, so self-assignment stops here.
    if (this == &_other) return *this;
    GenericDefinition::operator=(_other);
    dialogSource = std::move(_other.dialogSource);
    locale = _other.locale;
    wordCount = _other.wordCount;
    entries = std::move(_other.entries);
    isGeneratedDuringEventImport = _other.isGeneratedDuringEventImport;
    Link();
    return *this;
}

// Link() comes last because the keys are built from the id and the entries set before it. The
// stored word count is not touched and keeps its former value.
void DialogDefinition::Init(std::string _id, Tools::TagsList _tagsList, std::vector<DialogEntry> _entries,
                            Tools::SupportedLanguages _locale, std::string _dialogSource,
                            bool _isFromEventImporter) {
    GenericDefinition::Init(std::move(_id), std::move(_tagsList));
    entries = std::move(_entries);
    locale = _locale;
    dialogSource = std::move(_dialogSource);
    isGeneratedDuringEventImport = _isFromEventImporter;
    Link();
}

// Walks the entries in order and gives each its parent, its successor (null for the last) and its
// keys. With id "intro" and bookmark "DIALOG_0.1", the main pieces get
// "intro.DIALOG_0.1.sub-entry". All pieces of one text share that key and differ by siblingIndex.
// Running it again on an unchanged dialog gives the same result.
void DialogDefinition::Link() {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        DialogEntry& entry = entries[i];
        entry.parentDefinition = this;
        entry.nextEntry = i + 1 < entries.size() ? &entries[i + 1] : nullptr;
        // Both texts are linked in full, so an alternative text of several pieces types out whole
        // when the entry comes again.
        const auto linkSubEntries = [&entry](std::vector<DialogSubEntry>& _subEntries,
                                             const std::string& _pathId) {
            for (std::size_t j = 0; j < _subEntries.size(); ++j) {
                // Pieces of a markup split keep their own text under the prepared key.
                if (_subEntries[j].fullPathId != DialogEntry::PREPARED_SUB_ENTRY_ID)
                    _subEntries[j].fullPathId = _pathId;
                _subEntries[j].parentEntry = &entry;
                _subEntries[j].siblingIndex = static_cast<int>(j);
                _subEntries[j].nextSubEntry = j + 1 < _subEntries.size() ? &_subEntries[j + 1] : nullptr;
            }
        };
        linkSubEntries(entry.MainSubEntries(), GetFullPathIdForEntry(entry, "sub-entry"));
        linkSubEntries(entry.AlternativeSubEntries(), GetFullPathIdForEntry(entry, "alternative-subentry"));
        for (DialogChoiceEntry& choice : entry.ChoiceEntries()) {
            choice.parentEntry = &entry;
            choice.fullPathId =
                GetFullPathIdForEntry(entry, "dialogchoice-entry." + std::to_string(choice.GetChoiceIndex()));
        }
    }
}

// Valid positions run from 0 to EntryCount() - 1; with three entries, 3 is already refused. The
// pointer holds only as long as the entries array is not reallocated.
DialogEntry* DialogDefinition::At(int _index) {
    if (_index < 0 || _index >= EntryCount()) {
        Engine::PlatformLog::Assert(
            "Index must be positive or zero and strictly inferior to the number of entries.");
        return nullptr;
    }
    return &entries[static_cast<std::size_t>(_index)];
}

const DialogEntry* DialogDefinition::At(int _index) const {
    // The cast only shares the lookup, which changes nothing in the dialog.
    return const_cast<DialogDefinition*>(this)->At(_index);
}

// The report does not stop the call: an unknown bookmark still returns null, which the caller has
// to check. GetBookmarkedEntry is the silent variant.
DialogEntry* DialogDefinition::AtBookmark(std::string_view _bookmark) {
    DialogEntry* entry = GetBookmarkedEntry(_bookmark);
    if (entry == nullptr) {
        Engine::PlatformLog::Assert("Bookmark '" + std::string(_bookmark) + "' unfound in " + id + "/" +
                                    AssetName());
    }
    return entry;
}

DialogEntry* DialogDefinition::GetBookmarkedEntry(std::string_view _bookmark) {
    for (DialogEntry& entry : entries) {
        // Bookmarks are not checked for uniqueness; when two entries share one, the later entry
        // cannot be reached by it.
        if (entry.Bookmark() == _bookmark) return &entry;
    }
    return nullptr;
}

const DialogEntry* DialogDefinition::GetBookmarkedEntry(std::string_view _bookmark) const {
    return const_cast<DialogDefinition*>(this)->GetBookmarkedEntry(_bookmark);
}

std::string DialogDefinition::GetFullPathIdForEntry(const DialogEntry& _dialogEntry,
                                                    std::string_view _suffix) const {
    return id + "." + _dialogEntry.Bookmark() + "." + std::string(_suffix);
}

// The two pointers only select the suffix and are never read; when both are given, the main
// sub-entry wins. With neither, the key returned after the report ends in a dot, as in
// "intro.DIALOG_0.1.".
std::string DialogDefinition::GetFullPathIdForEntry(const DialogEntry& _dialogEntry,
                                                    const DialogSubEntry* _dialogSubEntry,
                                                    const DialogSubEntry* _alternativeDialogSubEntry) const {
    if (_dialogSubEntry != nullptr) return GetFullPathIdForEntry(_dialogEntry, "sub-entry");
    if (_alternativeDialogSubEntry != nullptr)
        return GetFullPathIdForEntry(_dialogEntry, "alternative-subentry");
    Engine::PlatformLog::Assert(
        "should provide at least one value for either _dialogSubEntry or _alternativeDialogSubEntry");
    return GetFullPathIdForEntry(_dialogEntry, "");
}

std::string DialogDefinition::GetFullPathIdForEntry(const DialogEntry& _dialogEntry,
                                                    const DialogChoiceEntry& _dialogChoiceEntry) const {
    // This suffix must match the one Link() writes, or a key asked for here would differ from the
    // choice's stored fullPathId.
    return GetFullPathIdForEntry(_dialogEntry,
                                 "dialogchoice-entry." + std::to_string(_dialogChoiceEntry.GetChoiceIndex()));
}

// Values keep the order of the entries and of their triggers, duplicates included; the result is
// empty when no trigger has that type.
std::vector<std::string> DialogDefinition::GetTriggerValues(DialogTriggerType _triggerType) const {
    std::vector<std::string> values;
    for (const DialogEntry& entry : entries) {
        for (const DialogTrigger& trigger : entry.EndTriggers()) {
            if (trigger.TriggerType() == _triggerType) values.push_back(trigger.TriggerData());
        }
    }
    return values;
}

// Counted afresh from the English texts at each call, whereas WordCount() returns the stored
// number.
int DialogDefinition::TotalENCountWord() const {
    int words = 0;
    for (const DialogEntry& entry : entries) {
        for (const DialogSubEntry& subEntry : entry.SubEntries())
            words += Tools::StringExtension::ECountWords(subEntry.OriginaEnText());
        for (const DialogSubEntry& alternative : entry.AlternativeSubEntries()) {
            words += Tools::StringExtension::ECountWords(alternative.OriginaEnText());
        }
        for (const DialogChoiceEntry& choice : entry.ChoiceEntries()) {
            words += Tools::StringExtension::ECountWords(choice.OriginaEnText());
        }
    }
    return words;
}

bool DialogDefinition::HasStoryTag() const {
    return HasTag(Tools::Tag("special=story"));
}
bool DialogDefinition::HasQuestAndStoryTag() const {
    return HasStoryTag() && HasTag(Tools::Tag("special=quest"));
}
bool DialogDefinition::HasSceneTag() const {
    return HasTag(Tools::Tag("scene"));
}
bool DialogDefinition::HasTestTag() const {
    return HasTag(Tools::Tag("test"));
}
bool DialogDefinition::IsBossDialog() const {
    return HasTag(Tools::Tag("boss"));
}
// One of the three tags is enough, unlike HasQuestAndStoryTag, which needs both of its own.
bool DialogDefinition::IsFromBrenvaleAddon() const {
    return HasTag(Tools::Tag("faction=phalanx")) || HasTag(Tools::Tag("faction=pragmah")) ||
           HasTag(Tools::Tag("small-story"));
}

}  // namespace Velmora::Dialogs
