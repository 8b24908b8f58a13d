#pragma once

namespace Velmora::Root {

// The options screen as the root and the screens below the front end see it.
class IOptionsMenu {
public:
    virtual ~IOptionsMenu() = default;
    // Opens the screen; from the in-run game menu the time scale is left alone and closing goes
    // back to that menu.
    virtual void Show(bool fromGameMenu) = 0;
    virtual void Hide(bool forcedSound) = 0;
    // Open and filled.
    virtual bool Initialized() const = 0;
};

}  // namespace Velmora::Root
