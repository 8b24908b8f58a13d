#pragma once

#include "engine/GlyphBitmap.h"

#include <memory>
#include <string>
#include <unordered_map>

struct _TTF_Font;

namespace Velmora::Engine {

// One font file opened at one pixel size and style (bold, italic) through SDL_ttf, with the
// glyphs it has rendered so far. Made by the font library, which keeps it until its Reset.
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
    // Kerning adjustment in pixels between two glyphs of this face.
    int Kerning(char32_t previous, char32_t codePoint) const;
    // The rendered glyph, cached after the first call.
    const GlyphBitmap& Glyph(char32_t codePoint);

    int Ascent() const { return ascent; }
    int Descent() const { return descent; }  // positive, below the baseline
    int LineSkip() const { return lineSkip; }
    int PixelSize() const { return pixelSize; }

private:
    FontFace() = default;

    _TTF_Font* font = nullptr;
    int ascent = 0;
    int descent = 0;
    int lineSkip = 0;
    int pixelSize = 0;
    std::unordered_map<char32_t, GlyphBitmap> glyphs;
};

}  // namespace Velmora::Engine
