#pragma once

#include "1_foundation/ui/IAndroidBackButtonListener.h"

#include <cstddef>

namespace Velmora::Engine {
class Component;
}

namespace Velmora::UI {

// The stack of back-key listeners the root scene answers the device's back key from. A listener
// that is a component and has been destroyed drops out by itself; any other listener must
// unregister before it goes. Registration does nothing off Android and in confined mode.
class AndroidBackButtonListeners {
public:
    // Puts the listener on top (moving it there when it is already on the stack).
    static void Register(IAndroidBackButtonListener& listener);
    // Takes effect at the end of the current frame.
    static void Unregister(IAndroidBackButtonListener& listener);
    // The most recently registered live listener, or none.
    static IAndroidBackButtonListener* Top();
    static std::size_t Count();
    // Gives the back key to the top listener when it was pressed this frame and either the
    // in-game menu is closed or the listener overrides it. True when a listener reacted.
    static bool Dispatch(bool inGameMenuOpen);
    static bool Dispatch(bool inGameMenuOpen, bool backPressed);
    static void Reset();
};

}  // namespace Velmora::UI
