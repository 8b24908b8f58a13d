#pragma once

#include "1_foundation/definitions/DialogEntry.h"
#include "1_foundation/definitions/GenericDefinition.h"
#include "1_foundation/tools/SupportedLanguages.h"

#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Dialogs {

// A dialog as authored: an ordered array of entries, entry 0 starting it, in one language. The
// links between its records (parents, next entries and sub-entries, localisation keys) are not
// stored: Link() rebuilds them after a load and after every copy, so a copy is a faithful,
// independent dialog.
class DialogDefinition : public GenericDefinition {
public:
    DialogDefinition() = default;
    DialogDefinition(const DialogDefinition& _other);
    DialogDefinition& operator=(const DialogDefinition& _other);
    DialogDefinition(DialogDefinition&& _other) noexcept;
    DialogDefinition& operator=(DialogDefinition&& _other) noexcept;
    ~DialogDefinition() override = default;

    std::string_view ClassName() const override { return "DialogDefinition"; }
    bool ShouldTestDatabasePresence() const override { return false; }
    void OnAfterLoad() override { Link(); }

    using GenericDefinition::Init;
    void Init(std::string _id, Tools::TagsList _tagsList, std::vector<DialogEntry> _entries,
              Tools::SupportedLanguages _locale, std::string _dialogSource, bool _isFromEventImporter);
    // Rebuilds the links of every entry, sub-entry and choice.
    void Link();

    std::vector<DialogEntry>& Entries() { return entries; }
    const std::vector<DialogEntry>& Entries() const { return entries; }
    int EntryCount() const { return static_cast<int>(entries.size()); }
    Tools::SupportedLanguages Locale() const { return locale; }
    int WordCount() const { return wordCount; }
    const std::string& DialogSource() const { return dialogSource; }
    bool HasDialogSource() const { return !dialogSource.empty(); }
    bool IsGeneratedDuringEventImport() const { return isGeneratedDuringEventImport; }

    // The entry at that position, or none with a report.
    DialogEntry* At(int _index);
    const DialogEntry* At(int _index) const;
    // The first entry with that bookmark, or none with a report.
    DialogEntry* AtBookmark(std::string_view _bookmark);
    // The first entry with exactly that bookmark, or none.
    DialogEntry* GetBookmarkedEntry(std::string_view _bookmark);
    const DialogEntry* GetBookmarkedEntry(std::string_view _bookmark) const;
    bool BookmarkExists(std::string_view _bookmark) const { return GetBookmarkedEntry(_bookmark) != nullptr; }

    // id.bookmark.suffix
    std::string GetFullPathIdForEntry(const DialogEntry& _dialogEntry, std::string_view _suffix) const;
    std::string GetFullPathIdForEntry(const DialogEntry& _dialogEntry, const DialogSubEntry* _dialogSubEntry,
                                      const DialogSubEntry* _alternativeDialogSubEntry) const;
    std::string GetFullPathIdForEntry(const DialogEntry& _dialogEntry,
                                      const DialogChoiceEntry& _dialogChoiceEntry) const;

    // The data of every entry end trigger of that type, entry by entry (choices not included).
    std::vector<std::string> GetTriggerValues(DialogTriggerType _triggerType) const;
    std::vector<std::string> GetDialogTriggerValues() const {
        return GetTriggerValues(DialogTriggerType::Dialog);
    }
    // Words of the stored texts: current sub-entries, alternative sub-entries and choice labels.
    int TotalENCountWord() const;

    bool HasStoryTag() const;
    bool HasQuestAndStoryTag() const;
    bool HasSceneTag() const;
    bool HasTestTag() const;
    bool IsBossDialog() const;
    bool IsFromBrenvaleAddon() const;

    template <class V>
    void Visit(V& _v) {
        VisitDefinition(_v);
        _v("dialogSource", dialogSource);
        _v("locale", locale);
        _v("wordCount", wordCount);
        _v("entries", entries);
        _v("isGeneratedDuringEventImport", isGeneratedDuringEventImport);
    }

private:
    std::string dialogSource;
    Tools::SupportedLanguages locale = Tools::SupportedLanguages::EN;
    int wordCount = 0;
    std::vector<DialogEntry> entries;
    bool isGeneratedDuringEventImport = false;
};

}  // namespace Velmora::Dialogs
