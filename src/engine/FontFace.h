#pragma once

#include "engine/GlyphBitmap.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

struct _TTF_Font;

namespace Velmora::Engine {

// One font file opened at one pixel size and style (bold, italic: slanted or emboldened by
// SDL_ttf) through SDL_ttf. Runs of text are shaped and drawn as one by SDL_ttf, in the script
// of their characters, so kerning and joined letters come out as the font means them. Made by the
// font library, which keeps it until its Reset.
class FontFace {
public:
    enum Style : int { Regular = 0, Bold = 1, Italic = 2 };

    // Nothing, with the reason in `error`, when the file cannot be opened as a font.
    static std::unique_ptr<FontFace> Open(const std::string& file, int faceIndex, int pixelSize, int style,
                                          std::string& error);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    bool HasGlyph(char32_t codePoint) const;
    // Horizontal advance in pixels of a glyph the face has.
    int Advance(char32_t codePoint) const;
    // Kerning adjustment in pixels (with its fraction) between two glyphs of this face, as
    // shaping the pair applies it (cached after the first call).
    float Kerning(char32_t previous, char32_t codePoint);
    // A run of text shaped and rendered as one, placed from the pen at the start of the run.
    GlyphBitmap RenderRun(std::u32string_view text);

    int Ascent() const { return ascent; }
    int Descent() const { return descent; }  // positive, below the baseline
    int LineSkip() const { return lineSkip; }
    int PixelSize() const { return pixelSize; }

private:
    FontFace() = default;
    // Sets the script SDL_ttf shapes in (an ISO 15924 tag).
    void UseScript(std::string_view wanted);

    _TTF_Font* font = nullptr;
    int ascent = 0;
    int descent = 0;
    int lineSkip = 0;
    int pixelSize = 0;
    std::unordered_map<std::uint64_t, float> kerning;  // by the pair's code points
    std::string_view script;                           // the script SDL_ttf shapes in now
};

}  // namespace Velmora::Engine
