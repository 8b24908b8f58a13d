#pragma once

namespace Velmora::Engine {

// A display mode the screen offers: size in pixels and refresh rate in hertz (0 when unknown).
struct ScreenResolution {
    int width = 0;
    int height = 0;
    int refreshRate = 0;

    friend bool operator==(const ScreenResolution&, const ScreenResolution&) = default;
};

}  // namespace Velmora::Engine
