#pragma once

#include "1_foundation/engine/FontFace.h"
#include "1_foundation/engine/FontStack.h"
#include "1_foundation/engine/FontTable.h"

#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Engine {

// The fonts the game draws text with: the font table (read from content/fonts/Fonts.json on
// first use) and the faces opened from it, one per asset, pixel size and style, each when it is
// first needed. Bold and italic text is drawn with the bold and italic faces the table names,
// and slanted or emboldened only where it names none. A font file that cannot be opened is
// reported once and its asset skipped, so its fallbacks draw the text; an unknown font name is
// reported once and drawn with "Default".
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

    // The faces that draw `font` at `pixelSize` (1..maxPixelSize) in a FontFace::Style; its
    // primary face is open.
    static FontStack& Stack(std::string_view font, int pixelSize, int style);
    // The first face of the stack that has the glyph (opening fallbacks as it goes), or -1.
    static int FaceFor(FontStack& stack, char32_t codePoint);
    // The font assets that have a face open, in the order they were opened.
    static std::vector<std::string> OpenFonts();
    static FontFace& Face(int id);
    // The font asset a face belongs to.
    static const std::string& FaceFont(int id);

    // Closes every face and forgets the table, so the next use reads it again.
    static void Reset();
};

}  // namespace Velmora::Engine
