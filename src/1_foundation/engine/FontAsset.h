#pragma once

#include <string>
#include <vector>

namespace Velmora::Engine {

// One font asset of the font table: a font file (a face of it, for .ttc collections) and the
// ordered fallback table searched, front to back, for the glyphs the font lacks. A fallback is
// itself a font asset, whose own fallbacks are searched in turn before the next entry. The bold,
// italic and bold italic faces name the font assets that draw those styles of this one (empty:
// the style is drawn by slanting or emboldening this face).
struct FontAsset {
    std::string name;
    std::string file;   // absolute, or relative to the content folder
    int faceIndex = 0;  // face of a font collection
    std::vector<std::string> fallbacks;
    std::string bold = {};
    std::string italic = {};
    std::string boldItalic = {};
};

}  // namespace Velmora::Engine
