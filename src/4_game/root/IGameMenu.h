#pragma once

namespace Velmora::Root {

// The in-run game menu as the root scene drives it: the front end's menu registers itself with
// the root while it lives.
class IGameMenu {
public:
    virtual ~IGameMenu() = default;
    // The menu may open (its button shows).
    virtual void Activate() = 0;
    // The menu may no longer open; with `_hideMenuButton` its button goes at once.
    virtual void Deactivate(bool _hideMenuButton) = 0;
    // Opens the panel (only while active).
    virtual void Show() = 0;
    virtual bool IsOpen() const = 0;
};

}  // namespace Velmora::Root
