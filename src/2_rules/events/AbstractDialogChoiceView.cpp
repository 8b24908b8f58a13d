/*
 * Measures how deep in its dialog a choice is offered and how deep the entry it leads to lies, by
 * counting the dotted pieces of bookmarks. Both answers go through the same path helpers, so they
 * can be compared with each other. Nothing is cached: each call reads the reference entry afresh,
 * and without one the level is 0.
 */
#include "2_rules/events/AbstractDialogChoiceView.h"

#include "1_foundation/definitions/DialogChoiceEntry.h"
#include "1_foundation/definitions/DialogEntry.h"
#include "1_foundation/definitions/DialogTriggerType.h"
#include "2_rules/events/DialogModel.h"

#include <string>
#include <string_view>

namespace Velmora::Dialogs {

namespace {

// A bookmark's depth path: "DIALOG_" removed, cut at the first '#'.
std::string DepthPath(std::string _bookmark) {
    for (std::size_t at = _bookmark.find("DIALOG_"); at != std::string::npos; at = _bookmark.find("DIALOG_"))
        _bookmark.erase(at, 7);
    if (const std::size_t hash = _bookmark.find('#'); hash != std::string::npos) _bookmark.resize(hash);
    return _bookmark;
}

int PieceCount(const std::string& _path) {
    int n = 1;
    for (char c : _path) n += c == '.' ? 1 : 0;
    return n;
}

// The first piece alone decides: 0 and 0.4 are both at the root, 3.1 is not.
bool AtRoot(const std::string& _path) {
    return _path.substr(0, _path.find('.')) == "0";
}

}  // namespace

int AbstractDialogChoiceView::GetLevel() const {
    if (referenceEntry == nullptr || referenceEntry->parentEntry == nullptr) return 0;
    // DIALOG_3.1#a becomes 3.1, which has two pieces, so the level is 2.
    const std::string path = DepthPath(referenceEntry->parentEntry->Bookmark());
    return AtRoot(path) ? 0 : PieceCount(path);
}

int AbstractDialogChoiceView::GetLevelToGo() const {
    if (referenceEntry == nullptr) return 0;
    std::string target;
    for (const DialogTrigger& trigger : referenceEntry->EndTriggers()) {
        // A risky choice is measured by its winning branch; the first matching trigger decides.
        if (referenceEntry->Risky() && trigger.TriggerType() == DialogTriggerType::WinFail) {
            target = trigger.GetWinFailBookmark(true).value_or(std::string());
            break;
        }
        if (!referenceEntry->Risky() && trigger.TriggerType() == DialogTriggerType::GoToBookmark) {
            target = trigger.TriggerData();
            break;
        }
    }
    // A choice that leads nowhere (it ends the dialog) stays at its level.
    if (target.empty()) return GetLevel();
    const std::string path = DepthPath(target);
    if (AtRoot(path)) return 0;
    const DialogEntry* entry =
        dialogModel != nullptr ? dialogModel->GetDialogEntryFromBookmark(target) : nullptr;
    // The lookup needs the whole bookmark, not the cut path. A target without choices of its own
    // keeps the current level.
    if (entry != nullptr && !entry->HasChoiceEntries()) return GetLevel();
    return PieceCount(path);
}

}  // namespace Velmora::Dialogs
