#pragma once

#include <string>
#include <vector>

namespace Velmora::Engine {

// A font asset resolved at one pixel size and style: the font assets searched for a glyph (the
// asset's own, or its bold or italic face, first, then its fallback chain) and their faces in the
// font library. A fallback's face is opened only when a glyph is looked for in it, so text that
// its first face draws never opens the large fallback fonts.
struct FontStack {
    static constexpr int unopened = -2;

    std::vector<std::string> assets;
    // Each asset's face id: unopened, -1 when its file cannot be opened, else the id.
    std::vector<int> faces;
    int pixelSize = 0;
    int style = 0;  // the FontFace::Style bits the faces synthesise
    // Face whose metrics set the line: the first of the chain that opens; -1 when none does.
    int primary = -1;
};

}  // namespace Velmora::Engine
