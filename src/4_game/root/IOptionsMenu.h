#pragma once

namespace Velmora::Root {

// The options screen as the root scene opens it. The options screen registers itself with
// RootScene::SetOptionsMenu while it lives; every caller opens it through RootScene::OpenOptionsMenu.
class IOptionsMenu {
public:
    virtual ~IOptionsMenu() = default;
    // Shows the screen; `_fromGameMenu` when the in-run game menu opened it (it returns there).
    virtual void Open(bool _fromGameMenu) = 0;
    // Closes it without returning anywhere (a language change).
    virtual void Hide() = 0;
    virtual bool IsOpen() const = 0;
};

}  // namespace Velmora::Root
