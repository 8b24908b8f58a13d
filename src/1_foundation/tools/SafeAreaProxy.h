#pragma once

#include "1_foundation/engine/Device.h"

namespace Velmora::Tools {

// The part of the screen free of notches and rounded corners, for layout code on mobile and
// console devices: the platform's rectangle in pixels, as is.
class SafeAreaProxy {
public:
    static Engine::ScreenRect SafeArea() { return Engine::Device::SafeArea(); }
};

}  // namespace Velmora::Tools
