/*
 * Splits a rich-text string at a number of revealed characters, in one pass of a small state
 * machine. FormatVisibleText copies bytes into the visible buffer, counting only those outside
 * tags and stacking the tags still open. CloseTagsOnVisibleText then builds the transparent
 * remainder and closes the stacked tags. FormatDialogText joins both halves. All of it works on
 * static buffers, so a later call overwrites the results of an earlier one.
 */
#include "2_rules/events/DialogTextReveal.h"

#include "1_foundation/definitions/DialogEntry.h"

namespace Velmora::Dialogs {

namespace {

bool IsSpace(char _c) {
    return _c == ' ' || _c == '\t' || _c == '\n' || _c == '\r' || _c == '\f' || _c == '\v';
}

// The result is a view into the argument, so it must be copied before that buffer changes, as the
// tag parser does before clearing its buffer.
std::string_view Trimmed(std::string_view _text) {
    while (!_text.empty() && IsSpace(_text.front())) _text.remove_prefix(1);
    while (!_text.empty() && IsSpace(_text.back())) _text.remove_suffix(1);
    return _text;
}

bool IsLetter(char _c) {
    return (_c >= 'a' && _c <= 'z') || (_c >= 'A' && _c <= 'Z');
}

// A UTF-8 continuation byte: part of the character before it, not a character of its own.
bool IsContinuation(char _c) {
    // The top two bits decide: in the pair C3 A9, C3 masks to C0 and starts a character, while A9
    // masks to 80 and continues it.
    return (static_cast<unsigned char>(_c) & 0xC0) == 0x80;
}

}  // namespace

void DialogTextReveal::Reset() {
    completeFormattedText.clear();
    parsingStatus = ParsingStatus::InRawText;
    fullDialogEntrySize = 0;
    openingTags.clear();
    visible.clear();
    invisible.clear();
    scratch.clear();
    tag.clear();
    rawCount = 0;
}

std::string DialogTextReveal::FormatDialogText(const DialogModelTextInfo& _info) {
    std::string text = FormatVisibleText(_info.formattedText, _info.rawText, _info.displayedCharactersCount);
    text += invisible;
    return text;
}

// Returns a reference to the shared buffer, valid as text only until the next call. The arguments
// must not view the visible or invisible buffers, which are emptied first.
const std::string& DialogTextReveal::FormatVisibleText(std::string_view _formattedText,
                                                       std::string_view _rawText,
                                                       int _maxCharacterDisplayed) {
    visible.clear();
    invisible.clear();
    rawCount = 0;
    completeFormattedText.assign(_formattedText);
    fullDialogEntrySize = DialogEntry::TextLength(_rawText);
    if (_maxCharacterDisplayed < 1) {
        CloseTagsOnVisibleText();
        return visible;
    }
    parsingStatus = ParsingStatus::InRawText;
    openingTags.clear();
    for (std::size_t i = 0; i < _formattedText.size(); ++i) {
        const char c = _formattedText[i];
        visible.push_back(c);
        switch (parsingStatus) {
            case ParsingStatus::InRawText:
                if (c == '<') {
                    parsingStatus = ParsingStatus::NewTag;
                    tag.clear();
                } else if (!IsContinuation(c)) {
                    ++rawCount;
                }
                break;
            case ParsingStatus::NewTag:
                if (c == '/') {
                    parsingStatus = ParsingStatus::InClosingTag;
                } else {
                    parsingStatus = ParsingStatus::InOpeningTag;
                    tag.push_back(c);
                }
                break;
            case ParsingStatus::InOpeningTag:
                if (c == '>') {
                    // Kept with its attributes, so that a tag such as size=20 can be reopened with
                    // the same value.
                    openingTags.emplace_back(Trimmed(tag));
                    parsingStatus = ParsingStatus::InRawText;
                    tag.clear();
                } else {
                    tag.push_back(c);
                }
                break;
            case ParsingStatus::InClosingTag:
                if (c == '>') {
                    // A stray closing tag, with nothing open, closes nothing.
                    if (!openingTags.empty()) openingTags.pop_back();
                    parsingStatus = ParsingStatus::InRawText;
                }
                break;
        }
        // A multi-byte character is revealed whole: its continuation bytes come with it.
        const bool characterEnds = i + 1 >= _formattedText.size() || !IsContinuation(_formattedText[i + 1]);
        // Tag bytes leave rawCount unchanged, so tags before the last revealed character are
        // copied whole, and those after it stay in the remainder. With a limit of 1, "<b>A</b>B"
        // stops at "<b>A".
        if (characterEnds && rawCount >= _maxCharacterDisplayed) {
            CloseTagsOnVisibleText();
            break;
        }
    }
    return visible;
}

void DialogTextReveal::CloseTagsOnVisibleText() {
    if (visible.size() == completeFormattedText.size() || parsingStatus != ParsingStatus::InRawText) {
        invisible.clear();
        return;
    }
    // The rest of the entry, its open tags reopened (colours aside), outermost first.
    scratch.clear();
    for (const std::string& open : openingTags) {
        if (open.starts_with("color")) continue;
        scratch += '<';
        scratch += open;
        scratch += '>';
    }
    // The size of the visible text serves as the offset of the remainder because it is still an
    // exact copy of the prefix; the closing tags must therefore be added after this.
    scratch.append(completeFormattedText, visible.size(), std::string::npos);
    // Its own colours go, so that none can override the transparency.
    invisible.assign(INVISIBLE_OPENING);
    std::string_view rest = scratch;
    while (!rest.empty()) {
        if (rest.starts_with("</color>")) {
            rest.remove_prefix(8);
            continue;
        }
        // Drops everything from "<color" through the next '>'. Without a '>' the text is copied
        // like any other.
        if (rest.starts_with("<color") && rest.size() > 6 && rest[6] != '>') {
            const std::size_t end = rest.find('>', 6);
            if (end != std::string_view::npos) {
                rest.remove_prefix(end + 1);
                continue;
            }
        }
        invisible.push_back(rest.front());
        rest.remove_prefix(1);
    }
    invisible += INVISIBLE_CLOSING;
    // Popping from the back closes the innermost tag first. For "<b>Hello</b>" with 2 revealed,
    // the visible part becomes "<b>He</b>" and the remainder holds "<b>llo</b>" inside the
    // transparent colour.
    while (!openingTags.empty()) {
        if (rawCount < fullDialogEntrySize) {
            visible += "</";
            visible += TagName(openingTags.back());
            visible += '>';
        }
        openingTags.pop_back();
    }
}

// Cuts "size=20" to "size", since a closing tag carries no value.
std::string_view DialogTextReveal::TagName(std::string_view _tag) {
    std::size_t n = 0;
    while (n < _tag.size() && IsLetter(_tag[n])) ++n;
    return _tag.substr(0, n);
}

}  // namespace Velmora::Dialogs
