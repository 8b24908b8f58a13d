#pragma once

#include <string>

namespace Velmora::Dialogs {

class DialogEntry;

// What a view shows of an entry at one moment: the speaker, the texts, and how many characters
// of the raw text are visible.
struct DialogModelTextInfo {
    std::string speaker;
    std::string rawText;
    std::string formattedText;
    int displayedCharactersCount = 0;

    DialogModelTextInfo() = default;
    // The entry's texts with the characters of its sub-entries 0 to `_subEntryIndex` visible (all
    // of them past the last sub-entry).
    DialogModelTextInfo(const DialogEntry& _entry, int _subEntryIndex);
};

}  // namespace Velmora::Dialogs
