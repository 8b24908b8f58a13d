/*
 * Captures an entry's current text together with how many characters are displayed.
 */
#include "1_foundation/definitions/DialogModelTextInfo.h"

#include "1_foundation/definitions/DialogEntry.h"

namespace Velmora::Dialogs {

DialogModelTextInfo::DialogModelTextInfo(const DialogEntry& _entry, int _subEntryIndex)
    : speaker(_entry.Speaker()), rawText(_entry.RawText()), formattedText(_entry.FormattedText()) {
    // Index 1 of three counts pieces 0 and 1; an index of 3 or more counts everything.
    displayedCharactersCount = _subEntryIndex < _entry.SubEntryCount()
                                   ? DialogEntry::TextLength(_entry.GetPartialRawText(_subEntryIndex))
                                   : DialogEntry::TextLength(rawText);
}

}  // namespace Velmora::Dialogs
