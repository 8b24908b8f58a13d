#pragma once

#include <string>

namespace Velmora::Engine {

// How the game's window opens: title, size in pixels, full screen, vertical sync and a frame
// limit (0 for none; with vertical sync the display's rate limits as well).
struct WindowSettings {
    std::string title = "Velmora";
    int width = 1280;
    int height = 720;
    bool fullScreen = false;
    bool vsync = true;
    int targetFrameRate = 0;
};

}  // namespace Velmora::Engine
