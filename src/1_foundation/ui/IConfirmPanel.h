#pragma once

#include "1_foundation/engine/Color.h"

#include <functional>
#include <memory>
#include <string_view>

namespace Velmora::Engine {
class Sprite;
}

namespace Velmora::UI {

// The single modal confirm panel as the screens show it: a title, a message, an optional icon, a
// confirm and a dismiss button. The UI toolkit's panel implements it and registers itself with
// ConfirmPanel.
class IConfirmPanel {
public:
    virtual ~IConfirmPanel() = default;

    // Shows the panel with those texts (an empty confirm or dismiss text hides that button, a null
    // icon hides the icon); `_onClosed` is called once, with true when the player confirms (or code
    // dismisses the panel) and false when they dismiss it. A display while the panel is up
    // replaces its contents; every caller still gets its own answer.
    virtual void Display(std::string_view _title, std::string_view _message, std::string_view _confirmText,
                         std::string_view _dismissText, std::function<void(bool)> _onClosed,
                         std::shared_ptr<const Engine::Sprite> _icon) = 0;
    // The shortest time a later code dismissal leaves the panel up.
    virtual void SetMinimumDuration(float _seconds) = 0;
    // Closes a panel without confirm button, answering true.
    virtual void Dismiss() = 0;
    // Laid out and shown, not yet closed.
    virtual bool IsActive() const = 0;
    // Recolours the background until the panel next hides.
    virtual void SetCurrentPanelBgColor(Engine::Color _color) = 0;
};

}  // namespace Velmora::UI
