#pragma once

#include <string>

namespace Velmora::Dialogs {

// A piece of a dialog with a text: an entry, a sub-entry or a choice.
class IDialogElement {
public:
    virtual ~IDialogElement() = default;
    // The text in the player's language.
    virtual std::string RawText() const = 0;
    // The text with its style markup.
    virtual std::string FormattedText() const = 0;
};

}  // namespace Velmora::Dialogs
