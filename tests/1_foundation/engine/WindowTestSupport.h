#pragma once

#include "1_foundation/engine/SdlWindowBackend.h"
#include "1_foundation/engine/WindowSettings.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <cstdlib>
#include <string>

namespace Velmora::Engine::Testing {

// Under the leak checker, allocations made by the system's graphics drivers while it lives are not
// counted as leaks of the game. The software GL driver keeps worker threads to the end of the
// process, and those can crash the checker's pass at exit, so the process is checked for leaks
// here, before the driver starts, and not again at exit (each test runs in its own process).
struct DriverAllocationsIgnored {
#if defined(__SANITIZE_ADDRESS__)
    DriverAllocationsIgnored() {
        __lsan_do_leak_check();
        __lsan_disable();
    }
    ~DriverAllocationsIgnored() {
        __lsan_enable();
    }
#endif
};

// Opens `window` on SDL's off-screen video driver at the given size, without vertical sync;
// false with the reason where that driver cannot draw.
inline bool OpenOffscreenWindow(SdlWindowBackend& window, int width, int height, std::string& error) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    WindowSettings settings;
    settings.width = width;
    settings.height = height;
    settings.vsync = false;
    const bool open = window.Open(settings, error);
    unsetenv("SDL_VIDEODRIVER");
    return open;
}

}  // namespace Velmora::Engine::Testing
