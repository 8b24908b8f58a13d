#pragma once

#include <vector>

namespace Velmora::Engine {

// A font asset resolved at one pixel size and style: the ids (in the font library) of the faces
// searched for a glyph, the asset's own face first, then those of its fallback chain. Assets
// whose file could not be opened are left out, so the stack may be empty.
struct FontStack {
    std::vector<int> faces;
    // Face whose metrics set the line: the asset's own face, else the first fallback that opened;
    // -1 when the stack is empty.
    int primary = -1;
};

}  // namespace Velmora::Engine
