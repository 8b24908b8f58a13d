#pragma once

#include "core/root/IOptionsMenu.h"

namespace Velmora::Root {

// Where the root scene's options screen is reached from anywhere: the screen registers itself
// while it lives, and the main menu, the in-run game menu and the placeholder cards open it here.
// Without a registered screen opening does nothing and says so.
class OptionsMenuAccess {
public:
    static void Register(IOptionsMenu* menu);
    // Forgets `menu` when it is the registered one.
    static void Unregister(const IOptionsMenu* menu);
    static IOptionsMenu* Get();
    // Opens the screen; false (with a warning) when the root scene has none.
    static bool Open(bool fromGameMenu);
    // The screen is open and filled.
    static bool IsOpen();
};

}  // namespace Velmora::Root
