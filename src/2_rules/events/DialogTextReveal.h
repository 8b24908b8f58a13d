#pragma once

#include "1_foundation/definitions/DialogModelTextInfo.h"

#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Dialogs {

// Turns a typed-out entry into the rich text a dialog view shows: the revealed prefix with its open
// tags closed, then the rest of the entry reopened inside a fully transparent colour, so the text
// never reflows while it is typed. The state is shared by every view of the process (the view that
// formatted last owns it); the buffers are kept between calls and grow as an entry needs.
class DialogTextReveal {
public:
    enum class ParsingStatus { InRawText = 0, NewTag = 1, InOpeningTag = 2, InClosingTag = 3 };

    static constexpr std::string_view INVISIBLE_OPENING = "<color=#00000000>";
    static constexpr std::string_view INVISIBLE_CLOSING = "</color>";

    // The visible part followed by the invisible remainder.
    static std::string FormatDialogText(const DialogModelTextInfo& _info);
    // The visible part of `_formattedText` with `_maxCharacterDisplayed` raw characters revealed;
    // the invisible remainder is then InvisibleFormattedText().
    static const std::string& FormatVisibleText(std::string_view _formattedText, std::string_view _rawText,
                                                int _maxCharacterDisplayed);
    static const std::string& InvisibleFormattedText() { return invisible; }

    // The formatted text most recently formatted; empty after Clear.
    static const std::string& CompleteFormattedText() { return completeFormattedText; }
    static void Clear() { completeFormattedText.clear(); }
    static ParsingStatus Status() { return parsingStatus; }
    static void Reset();

private:
    static void CloseTagsOnVisibleText();
    // The tag name a closing tag repeats: the text up to its first character that is not a letter.
    static std::string_view TagName(std::string_view _tag);

    static inline std::string completeFormattedText;
    static inline ParsingStatus parsingStatus = ParsingStatus::InRawText;
    static inline int fullDialogEntrySize = 0;
    static inline std::vector<std::string> openingTags;
    static inline std::string visible;
    static inline std::string invisible;
    static inline std::string scratch;
    static inline std::string tag;
    static inline int rawCount = 0;
};

}  // namespace Velmora::Dialogs
