#pragma once

#include "8_program/app/ScriptedPlay.h"

#include <array>
#include <cstdint>
#include <random>
#include <string_view>
#include <utility>

namespace Velmora::App::Testing {

// A seeded stream of a player's input for a replay script: keys, pad buttons, pointer moves and
// clicks, at uneven intervals. Clicks go to the places of the game's controls most of the time
// (the main menu's column, the corners' buttons, the dialog and panel buttons), anywhere on the
// screen otherwise. The same seed writes the same script, and the game plays a script the same
// every time, so a session that trips something replays it.
class RandomPlay {
public:
    static ScriptWriter Script(std::uint32_t _seed, int _frames) {
        static constexpr std::array<std::string_view, 19> kKeys = {
            "Return", "Escape", "Space",  "UpArrow", "DownArrow", "LeftArrow", "RightArrow",
            "Tab",    "M",      "F",      "E",       "Q",         "W",         "A",
            "S",      "D",      "Alpha1", "Alpha2",  "Alpha3"};
        static constexpr std::array<std::string_view, 12> kPadButtons = {
            "A",      "B",        "X",        "Y",         "Start",        "Back",
            "DPadUp", "DPadDown", "DPadLeft", "DPadRight", "LeftShoulder", "RightShoulder"};
        // Screen places (1280 x 720) where the game's controls sit.
        static constexpr std::array<std::pair<int, int>, 16> kControls = {{{200, 235},
                                                                           {200, 291},
                                                                           {200, 347},
                                                                           {200, 403},
                                                                           {200, 459},
                                                                           {200, 515},
                                                                           {200, 571},
                                                                           {120, 679},
                                                                           {1160, 679},
                                                                           {640, 360},
                                                                           {640, 500},
                                                                           {640, 560},
                                                                           {640, 620},
                                                                           {1220, 40},
                                                                           {60, 40},
                                                                           {640, 680}}};
        std::mt19937 random(_seed);
        const auto below = [&random](std::uint32_t _n) { return static_cast<int>(random() % _n); };
        static constexpr std::array<int, 8> kGaps = {1, 2, 3, 5, 8, 13, 20, 30};
        ScriptWriter script;
        for (int frame = 5; frame < _frames - 3; frame += kGaps[below(kGaps.size())]) {
            const int kind = below(100);
            if (kind < 35) {
                script.Key(frame, kKeys[below(kKeys.size())]);
            } else if (kind < 55) {
                script.Pad(frame, kPadButtons[below(kPadButtons.size())]);
            } else if (kind < 70) {
                script.Add(frame, {{"pointer", {below(1280), below(720)}}});
            } else if (kind < 90) {
                const auto [x, y] = kControls[below(kControls.size())];
                script.Add(frame, {{"click", {x + below(21) - 10, y + below(11) - 5}}});
            } else {
                script.Add(frame, {{"click", {below(1280), below(720)}}});
            }
        }
        return script;
    }
};

}  // namespace Velmora::App::Testing
