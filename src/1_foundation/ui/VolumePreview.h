#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Velmora::UI {

// The sound a volume slider plays while it moves, so the player hears the level chosen: an effect
// for the effects' volume, an interface tick for the interface's and the master volume. The
// sounds' own cooldowns space them while a slider is dragged.
class VolumePreview {
public:
    static constexpr std::string_view EFFECTS_KEY = "options=volume|effects";
    static constexpr std::string_view INTERFACE_KEY = "options=volume|interface";

    static void Effects();
    static void Interface();
    // The moments it fires, for the content check.
    static std::vector<std::string> Moments();
};

}  // namespace Velmora::UI
