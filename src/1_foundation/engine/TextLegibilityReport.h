#pragma once

#include "1_foundation/engine/Json.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Velmora::Engine {

struct Image;
struct RenderFrame;

// Whether the texts of a drawn frame can be read as the art direction asks: every run of glyphs at
// least the small text size (14 px at 1280 x 720, scaled with the window) and at least 4.5 : 1
// against what lies under it. The frame's commands say where each text picture went and which
// text drew it; the text engine's layout gives each run's size and place in its picture; the
// pixels give the colours: the run drawn alone gives its own, the frame drawn without any text
// gives the background under it.
struct TextLegibilityFinding {
    std::string text;   // the run's glyphs
    float height = 0;   // the run's font size on screen, in pixels
    float minimum = 0;  // the smallest the window allows
    double contrast = 0;
    std::uint8_t textColor[3] = {0, 0, 0};
    std::uint8_t backgroundColor[3] = {0, 0, 0};
    int x = 0;  // the run's top-left pixel, rows from the top
    int y = 0;
};

struct TextLegibilityReport {
    int runsChecked = 0;
    std::vector<TextLegibilityFinding> findings;

    // One line per finding: the glyphs, where, how big and how faint.
    std::string Describe() const;
    // The report as a JSON document ("runsChecked" and "findings"), and back.
    Json ToJson() const;
    static TextLegibilityReport FromJson(const Json& json);
};

// Measures every text run `frame` drew into `image` (the software renderer's output of that frame,
// taken before the scenes change: canvas texts are found in the scenes now loaded). Texts nothing
// can be seen of (at 0.1 alpha or less, or covered by what was drawn after them) are not judged;
// a faded text above that is judged as it is seen.
TextLegibilityReport CheckTextLegibility(const RenderFrame& frame, const Image& image);

}  // namespace Velmora::Engine
