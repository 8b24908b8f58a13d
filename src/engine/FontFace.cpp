/*
 * Opens a font through SDL_ttf, takes its line metrics, and turns single glyphs into cropped alpha
 * bitmaps. Open is the way to get a face, and the face then owns the SDL_ttf font until its
 * destructor closes it. Glyph renders a code point on first request and answers later ones from
 * the cache.
 */
#include "engine/FontFace.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>

namespace Velmora::Engine {

namespace {

// SDL_ttf needs no display; it is initialised once for the life of the process.
bool TtfReady(std::string& error) {
    // A static local runs the initialisation once and remembers the result, so after a failure
    // every later Open fails too, without a retry.
    static const bool ready = TTF_Init() == 0;
    if (!ready) error = std::string("cannot initialise SDL_ttf: ") + TTF_GetError();
    return ready;
}

}  // namespace

std::unique_ptr<FontFace> FontFace::Open(const std::string& file, int faceIndex, int pixelSize, int style,
                                         std::string& error) {
    if (!TtfReady(error)) return nullptr;
    TTF_Font* opened = TTF_OpenFontIndex(file.c_str(), pixelSize, faceIndex);
    if (opened == nullptr) {
        error = TTF_GetError();
        return nullptr;
    }
    int ttfStyle = TTF_STYLE_NORMAL;
    if ((style & Bold) != 0) ttfStyle |= TTF_STYLE_BOLD;
    if ((style & Italic) != 0) ttfStyle |= TTF_STYLE_ITALIC;
    TTF_SetFontStyle(opened, ttfStyle);
    TTF_SetFontKerning(opened, 1);

    // The constructor is private, which rules out std::make_unique. Once the font is stored in the
    // face, the destructor is responsible for closing it.
    std::unique_ptr<FontFace> face(new FontFace());
    face->font = opened;
    face->pixelSize = pixelSize;
    face->ascent = TTF_FontAscent(opened);
    // SDL_ttf reports the descent as a negative offset from the baseline, so -5 is kept as 5.
    face->descent = -TTF_FontDescent(opened);
    // Lines must not overlap even if the font asks for a tighter skip: ascent 20, descent 5 and
    // skip 23 give 25.
    face->lineSkip = std::max(TTF_FontLineSkip(opened), face->ascent + face->descent);
    return face;
}

FontFace::~FontFace() {
    if (font != nullptr) TTF_CloseFont(font);
}

bool FontFace::HasGlyph(char32_t codePoint) const {
    return TTF_GlyphIsProvided32(font, static_cast<Uint32>(codePoint)) != 0;
}

int FontFace::Advance(char32_t codePoint) const {
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(font, static_cast<Uint32>(codePoint), &minX, &maxX, &minY, &maxY, &advance) != 0) {
        return 0;
    }
    return advance;
}

int FontFace::Kerning(char32_t previous, char32_t codePoint) const {
    return TTF_GetFontKerningSizeGlyphs32(font, static_cast<Uint32>(previous),
                                          static_cast<Uint32>(codePoint));
}

const GlyphBitmap& FontFace::Glyph(char32_t codePoint) {
    auto found = glyphs.find(codePoint);
    if (found != glyphs.end()) return found->second;
    // The entry is made before rendering, so a glyph that fails to render stays cached without
    // pixels and is not tried again.
    GlyphBitmap& glyph = glyphs[codePoint];

    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    TTF_GlyphMetrics32(font, static_cast<Uint32>(codePoint), &minX, &maxX, &minY, &maxY, &advance);
    SDL_Surface* rendered =
        TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(codePoint), SDL_Color{255, 255, 255, 255});
    if (rendered == nullptr) return glyph;
    // A fixed pixel format puts alpha in the top byte, which the shift by 24 below relies on.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (argb == nullptr) return glyph;

    // The surface's top row is the ascent above the baseline, and its first column lies at the
    // glyph's left bearing when that reaches left of the pen. Only the inked box is kept.
    const auto alphaAt = [&](int x, int y) {
        // The pitch counts bytes and may include padding, so rows are stepped in bytes before the
        // cast to pixels.
        const auto* row =
            static_cast<const Uint8*>(argb->pixels) + static_cast<std::ptrdiff_t>(y) * argb->pitch;
        return static_cast<std::uint8_t>(reinterpret_cast<const Uint32*>(row)[x] >> 24);
    };
    // The box starts inverted, so the first inked pixel sets all four edges. With no ink, x1 stays
    // -1 and the glyph keeps no pixels, as for a space.
    int x0 = argb->w, x1 = -1, y0 = argb->h, y1 = -1;
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y) {
        for (int x = 0; x < argb->w; ++x) {
            if (alphaAt(x, y) == 0) continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    }
    if (x1 >= x0) {
        glyph.width = x1 - x0 + 1;
        glyph.height = y1 - y0 + 1;
        // With minX 3 and ink from column 3, left is 3; with minX -2 and ink from column 0, it is
        // -2.
        glyph.left = std::min(0, minX) + x0;
        // Rows count downwards from the baseline: ink starting at row 5 under an ascent of 20
        // gives -15.
        glyph.top = y0 - ascent;
        glyph.alpha.resize(static_cast<std::size_t>(glyph.width) * static_cast<std::size_t>(glyph.height));
        for (int y = 0; y < glyph.height; ++y) {
            for (int x = 0; x < glyph.width; ++x) {
                glyph.alpha[static_cast<std::size_t>(y) * static_cast<std::size_t>(glyph.width) +
                            static_cast<std::size_t>(x)] = alphaAt(x0 + x, y0 + y);
            }
        }
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return glyph;
}

}  // namespace Velmora::Engine
