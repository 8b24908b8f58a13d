#pragma once

#include <functional>
#include <string_view>

namespace Velmora::UI {

// The single modal confirm panel as the screens show it: a title, a message, a confirm and a
// dismiss button. The UI toolkit's panel implements it and registers itself with ConfirmPanel.
class IConfirmPanel {
public:
    virtual ~IConfirmPanel() = default;

    // Shows the panel with those texts (an empty confirm or dismiss text hides that button);
    // `_onClosed` is called once, with true when the player confirms and false when they dismiss.
    virtual void Display(std::string_view _title, std::string_view _message, std::string_view _confirmText,
                         std::string_view _dismissText, std::function<void(bool)> _onClosed) = 0;
};

}  // namespace Velmora::UI
