#pragma once

#include "1_foundation/engine/ScreenResolution.h"

#include <string>
#include <vector>

namespace Velmora::Engine {

// What a window offers the screen queries: its display's modes, resizing and full screen, the
// display's density and refresh rate, and the frame limiter. The window backend registers itself with Screen
// while it is open.
class IScreenDriver {
public:
    virtual ~IScreenDriver() = default;

    // The display's modes, largest first, without repeats.
    virtual std::vector<ScreenResolution> Resolutions() const = 0;
    virtual bool SetResolution(int width, int height, bool fullScreen, std::string& error) = 0;
    virtual bool IsFullScreen() const = 0;
    virtual float Dpi() const = 0;
    // The refresh rate of the display's current mode in hertz, 0 when unknown.
    virtual int RefreshRate() const = 0;
    // Frames a second at most; 0 or less for no limit.
    virtual void SetTargetFrameRate(int framesPerSecond) = 0;
    virtual int TargetFrameRate() const = 0;
};

}  // namespace Velmora::Engine
