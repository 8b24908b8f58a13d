#pragma once

#include "engine/FontFace.h"
#include "engine/FontStack.h"
#include "engine/FontTable.h"

#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Engine {

// The fonts the game draws text with: the font table (read from content/fonts/Fonts.json on
// first use) and the faces opened from it, one per asset, pixel size and style. A font file
// that cannot be opened is reported once and its asset skipped, so its fallbacks draw the text;
// an unknown font name is reported once and drawn with "Default".
class FontLibrary {
public:
    static constexpr const char* defaultFont = "Default";
    static constexpr int maxPixelSize = 1024;

    static const FontTable& Table();
    // Reads the font table of a resource path, replacing the one in use. False (with the faults
    // in the log) when the file is missing or not a font table; the game then has no fonts and
    // draws replacement boxes.
    static bool LoadTable(std::string_view resourcePath = "fonts/Fonts");
    static void SetTable(FontTable table);

    // The ordered fallback table of a font asset (empty for an unknown name).
    static std::vector<std::string> Fallbacks(std::string_view font);
    // Replaces a font asset's fallback table, as the language change does for RU, ZH and JA.
    // Names that match no font are reported and left out. False when `font` is unknown.
    static bool SetFallbacks(std::string_view font, std::vector<std::string> fallbacks);

    // The faces that draw `font` at `pixelSize` (1..maxPixelSize) in a FontFace::Style.
    static const FontStack& Stack(std::string_view font, int pixelSize, int style);
    static FontFace& Face(int id);
    // The font asset a face belongs to.
    static const std::string& FaceFont(int id);

    // Closes every face and forgets the table, so the next use reads it again.
    static void Reset();
};

}  // namespace Velmora::Engine
