#pragma once

#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/ScreenResolution.h"

#include <string>
#include <vector>

namespace Velmora::Engine {

class IScreenDriver;

// The screen as the game sees it: size, density, safe area, orientation, the resolutions on
// offer, full screen and the frame limiter. With a window open its backend answers (and keeps the device's
// screen size in step); without one the screen is the device's headless screen, a single resolution of its
// size at 96 dpi. Process-wide; Reset() is for tests.
class Screen {
public:
    static int Width() { return Device::ScreenWidth(); }
    static int Height() { return Device::ScreenHeight(); }
    static float Dpi();
    static ScreenRect SafeArea() { return Device::SafeArea(); }
    static DeviceOrientation Orientation() { return Device::Orientation(); }

    // The screen's size with the refresh rate of the display's current mode (0 when unknown).
    static ScreenResolution CurrentResolution();
    static std::vector<ScreenResolution> Resolutions();
    static bool FullScreen();
    // Resizes the window (or the headless screen). A size below 1 pixel is refused with a reason.
    static bool SetResolution(int width, int height, bool fullScreen, std::string& error);
    // The frame limiter: frames a second at most, -1 (or any value below 1) for no limit. The
    // window waits out the rest of each frame; a headless run keeps its fixed step and only
    // remembers the value.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    // The window that answers from now on; nothing for none. The driver clears itself when it closes.
    static void SetDriver(IScreenDriver* driver);
    static IScreenDriver* Driver();
    static void Reset();
};

}  // namespace Velmora::Engine
