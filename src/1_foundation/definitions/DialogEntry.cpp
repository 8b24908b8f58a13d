/*
 * Holds the text of one dialog line and cuts it into styled pieces for display. SubEntries() picks
 * the main or the alternative text from the shown flag, and the text, index and partial-text
 * methods go through it, so the same index can name another piece once the flag changes.
 * PrepareForRuntime() works on both texts whatever the flag says, replacing marked-up sub-entries
 * by plain and coloured pieces. Those carry a special key, which a later Link() of the dialog
 * leaves in place.
 */
#include "1_foundation/definitions/DialogEntry.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/DialogDefinition.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/MarkupScanner.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Utf8.h"

#include <optional>

namespace Velmora::Dialogs {
namespace {

// Only ASCII letters change. Bytes of multi-byte UTF-8 characters lie outside a to z, so accented
// letters stay intact and keep their case.
std::string ToUpper(std::string_view _text) {
    std::string upper(_text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return upper;
}

constexpr Engine::Color NEGATIVE_HIGHLIGHT{1.0f, 0x5A / 255.0f, 0x4E / 255.0f, 1.0f};

// An unknown tag is reported and gives no colour; its text is still kept as a piece of its own.
std::optional<Engine::Color> TagColor(const std::string& _tag) {
    const Velmora::Configuration* configuration = GameConfig::Configuration();
    if (_tag == "hl") {
        return configuration != nullptr ? configuration->ColorsConfiguration().PrimaryColor()
                                        : Engine::Color{1, 1, 1, 1};
    }
    // A warning word reads on the speakers' dark panels: the enemy's lighter red rather than the
    // danger red of the gauges, which falls short of the text contrast there.
    if (_tag == "nhl") return NEGATIVE_HIGHLIGHT;
    Engine::PlatformLog::Assert("tags found in dialogs should exists within tagColors values, <" + _tag +
                                "> didn't");
    return std::nullopt;
}

}  // namespace

int DialogEntry::TextLength(std::string_view _text) {
    // Counts characters rather than bytes: "é" is two bytes in UTF-8 but counts as one. The byte
    // count is used when Length gives no value.
    return static_cast<int>(Engine::Utf8::Length(_text).value_or(_text.size()));
}

DialogEntry::DialogEntry(std::string_view _speaker, std::string _bookmark,
                         std::vector<DialogChoiceEntry> _choiceEntries)
    : speaker(ToUpper(_speaker)), bookmark(std::move(_bookmark)), choiceEntries(std::move(_choiceEntries)) {
    AddEndTrigger(DialogTrigger(DialogTriggerType::Waiting, ""));
}

std::string DialogEntry::ToString() const {
    std::string text = speaker + ": [";
    const std::vector<DialogSubEntry>& current = SubEntries();
    for (std::size_t i = 0; i < current.size(); ++i) {
        text += (i > 0 ? ",\n" : "\n") + current[i].ToString();
    }
    text += "\n] #[";
    for (std::size_t i = 0; i < endTriggers.size(); ++i) {
        if (i > 0) text += ",";
        text += endTriggers[i].ToString();
    }
    return text + "]#";
}

std::vector<DialogSubEntry>& DialogEntry::SubEntries() {
    // Both conditions are needed: an entry that comes again without an alternative text repeats
    // its main one instead of showing nothing.
    if (entryHasBeenShown && !alternativeSubEntries.empty()) return alternativeSubEntries;
    return subEntries;
}

const std::vector<DialogSubEntry>& DialogEntry::SubEntries() const {
    if (entryHasBeenShown && !alternativeSubEntries.empty()) return alternativeSubEntries;
    return subEntries;
}

DialogSubEntry* DialogEntry::GetSubEntry(int _index) {
    std::vector<DialogSubEntry>& current = SubEntries();
    if (_index < 0 || _index >= static_cast<int>(current.size())) {
        Engine::PlatformLog::Assert(
            "Index must be positive or zero and strictly inferior to the number of sub-entries.");
        return nullptr;
    }
    return &current[static_cast<std::size_t>(_index)];
}

const DialogSubEntry* DialogEntry::GetSubEntry(int _index) const {
    return const_cast<DialogEntry*>(this)->GetSubEntry(_index);
}

std::string DialogEntry::RawText() const {
    std::string text;
    for (const DialogSubEntry& subEntry : SubEntries()) text += subEntry.RawText();
    return text;
}

std::string DialogEntry::FormattedText() const {
    std::string text;
    for (const DialogSubEntry& subEntry : SubEntries()) text += subEntry.FormattedText();
    return text;
}

std::string DialogEntry::GetPartialRawText(int _subEntryLastIndex) const {
    std::string text;
    const std::vector<DialogSubEntry>& current = SubEntries();
    // The bounds are forgiving, unlike GetSubEntry: a last index of -1 gives an empty text, and
    // one past the end gives the whole text.
    for (int i = 0; i < static_cast<int>(current.size()) && i <= _subEntryLastIndex; ++i) {
        text += current[static_cast<std::size_t>(i)].RawText();
    }
    return text;
}

DialogModelTextInfo DialogEntry::InitialTextInfo() const {
    DialogModelTextInfo info;
    info.speaker = speaker;
    info.rawText = RawText();
    info.formattedText = FormattedText();
    // Nothing is displayed yet, although the full texts are already filled in.
    info.displayedCharactersCount = 0;
    return info;
}

// Sets no links; they come from the dialog's Link(), or from SplitMarkup for a text with markup.
void DialogEntry::SetSubEntries(std::vector<DialogSubEntry> _subEntries,
                                std::vector<DialogSubEntry> _alternativeSubEntries) {
    subEntries = std::move(_subEntries);
    alternativeSubEntries = std::move(_alternativeSubEntries);
}

void DialogEntry::PrepareForRuntime() {
    SplitMarkup(subEntries);
    if (!alternativeSubEntries.empty()) SplitMarkup(alternativeSubEntries);
}

// Builds the pieces in a separate array and swaps it in only if some sub-entry had markup;
// otherwise the array and its localisation keys stay untouched. A swap invalidates earlier
// pointers to the old sub-entries.
void DialogEntry::SplitMarkup(std::vector<DialogSubEntry>& _subEntries) {
    std::vector<DialogSubEntry> pieces;
    bool started = false;
    for (std::size_t index = 0; index < _subEntries.size(); ++index) {
        const DialogSubEntry& source = _subEntries[index];
        const std::string text = source.RawText();
        MarkupScanner scanner(text);
        std::optional<MarkupSpan> match = scanner.Next(0);
        // A piece kept whole shows the text it showed before, in the current language, once its
        // key is the prepared one.
        const auto keep = [&pieces](const DialogSubEntry& _kept) {
            DialogSubEntry piece = _kept;
            piece.SetText(_kept.RawText());
            pieces.push_back(std::move(piece));
        };
        if (!match) {
            if (started) keep(source);
            continue;
        }
        if (!started) {
            // The first markup found means the whole array will be replaced, so the sub-entries
            // skipped until now are copied first. With markup first at index 2, sub-entries 0 and
            // 1 are kept here.
            for (std::size_t before = 0; before < index; ++before) keep(_subEntries[before]);
            started = true;
        }
        std::size_t cursor = 0;
        // The cursor is the end of the last span. In "Go <hl>north</hl> now" the span starts at 3
        // and is 14 long: "Go " becomes a plain piece, the span a coloured one, and the search
        // resumes at 17, leaving " now" for the rest. Adjacent spans produce no empty piece
        // between them.
        for (; match; match = scanner.Next(cursor)) {
            const std::size_t at = match->position;
            if (cursor < at) {
                DialogSubEntry plain(text.substr(cursor, at - cursor), this);
                plain.SetStyle(source.Italic(), std::nullopt);
                pieces.push_back(std::move(plain));
            }
            DialogSubEntry tagged(std::string(match->text), this);
            tagged.SetStyle(source.Italic(), TagColor(std::string(match->name)));
            pieces.push_back(std::move(tagged));
            cursor = at + match->length;
        }
        if (cursor < text.size()) {
            DialogSubEntry rest(text.substr(cursor), this);
            rest.SetStyle(source.Italic(), std::nullopt);
            pieces.push_back(std::move(rest));
        }
    }
    if (!started) return;
    _subEntries = std::move(pieces);
    // Linking waits until the array is final, since the pointers lead to its elements. The shared
    // key makes Link() keep these pieces' keys instead of giving them that of the full text.
    for (std::size_t i = 0; i < _subEntries.size(); ++i) {
        _subEntries[i].parentEntry = this;
        _subEntries[i].nextSubEntry = i + 1 < _subEntries.size() ? &_subEntries[i + 1] : nullptr;
        _subEntries[i].siblingIndex = static_cast<int>(i);
        _subEntries[i].fullPathId = std::string(PREPARED_SUB_ENTRY_ID);
    }
}

std::string DialogEntry::GetDepthPath() const {
    std::string path = bookmark;
    // Erasing shifts the rest of the text to the same position, so the search goes on from there.
    // The 7 is the length of "DIALOG_": "DIALOG_0.1#2" becomes "0.1#2", then "0.1" after the cut.
    for (std::size_t at = path.find("DIALOG_"); at != std::string::npos; at = path.find("DIALOG_", at)) {
        path.erase(at, 7);
    }
    const std::size_t hash = path.find('#');
    if (hash != std::string::npos) path.resize(hash);
    return path;
}

bool DialogEntry::IsChildOrSiblingOf(const DialogEntry& _dialogEntry) const {
    const std::string other = _dialogEntry.GetDepthPath();
    // Compares paths as text: "0.1.2" starts with "0.1", so it lies under it. "0.1#2" and "0.1#3"
    // both reduce to "0.1" and match each other.
    return other == "0" || GetDepthPath().starts_with(other);
}

}  // namespace Velmora::Dialogs
