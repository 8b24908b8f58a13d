#include "1_foundation/engine/FontFace.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include "1_foundation/engine/TextScript.h"
#include "1_foundation/engine/Utf8.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Velmora::Engine {

namespace {

// The inked box of a rendered surface as a glyph bitmap, with `penX` the pen's column in the
// surface and its top row the ascent above the baseline.
GlyphBitmap Crop(SDL_Surface* rendered, int penX, int ascent) {
    GlyphBitmap glyph;
    // Blended text comes as ARGB already, and is then read as it is.
    const bool converted = rendered->format->format != SDL_PIXELFORMAT_ARGB8888;
    SDL_Surface* argb =
        converted ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0) : rendered;
    if (argb == nullptr) return glyph;
    SDL_LockSurface(argb);
    const auto alphaAt = [&](int x, int y) {
        const auto* row =
            static_cast<const Uint8*>(argb->pixels) + static_cast<std::ptrdiff_t>(y) * argb->pitch;
        return static_cast<std::uint8_t>(reinterpret_cast<const Uint32*>(row)[x] >> 24);
    };
    int x0 = argb->w, x1 = -1, y0 = argb->h, y1 = -1;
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
        glyph.left = x0 - penX;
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
    if (converted) SDL_FreeSurface(argb);
    return glyph;
}

// SDL_ttf needs no display; it is initialised once for the life of the process.
bool TtfReady(std::string& error) {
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

    std::unique_ptr<FontFace> face(new FontFace());
    face->font = opened;
    face->pixelSize = pixelSize;
    face->ascent = TTF_FontAscent(opened);
    face->descent = -TTF_FontDescent(opened);
    face->lineSkip = std::max(TTF_FontLineSkip(opened), face->ascent + face->descent);
    return face;
}

FontFace::~FontFace() {
    if (font != nullptr) TTF_CloseFont(font);
}

bool FontFace::HasGlyph(char32_t codePoint) const {
    return TTF_GlyphIsProvided32(font, static_cast<Uint32>(codePoint)) != 0;
}

const FontFace::Metrics& FontFace::MetricsOf(char32_t codePoint) const {
    if (const auto found = metrics.find(codePoint); found != metrics.end()) return found->second;
    Metrics m;
    int minY = 0, maxY = 0;
    m.known = TTF_GlyphMetrics32(font, static_cast<Uint32>(codePoint), &m.minX, &m.maxX, &minY, &maxY,
                                 &m.advance) == 0;
    return metrics.emplace(codePoint, m).first->second;
}

int FontFace::Advance(char32_t codePoint) const {
    const Metrics& m = MetricsOf(codePoint);
    return m.known ? m.advance : 0;
}

void FontFace::UseScript(std::string_view wanted) {
    if (wanted == script) return;
    script = wanted;
    TTF_SetFontScriptName(font, std::string(script).c_str());
}

float FontFace::Kerning(char32_t previous, char32_t codePoint) {
    const std::uint64_t key = (static_cast<std::uint64_t>(previous) << 32) | codePoint;
    if (const auto found = kerning.find(key); found != kerning.end()) return found->second;
    // What shaping moves the pair by: its width shaped in its script less its width shaped with
    // no script ("Zyyy", where no script's kerning applies). The shaper keeps fractions of a pixel
    // along a run, so the pair is measured at a multiple of the size for the fraction.
    std::string pair;
    float kern = 0.0f;
    const char32_t both[2] = {previous, codePoint};
    if (Utf8::Append(pair, previous) && Utf8::Append(pair, codePoint)) {
        const int scale = std::clamp(4096 / std::max(pixelSize, 1), 1, 16);
        if (scale > 1) TTF_SetFontSize(font, pixelSize * scale);
        int kerned = 0, plain = 0, h = 0;
        UseScript(TextScript::OfRun(std::u32string_view(both, 2)));
        const bool sized = TTF_SizeUTF8(font, pair.c_str(), &kerned, &h) == 0;
        UseScript("Zyyy");
        if (sized && TTF_SizeUTF8(font, pair.c_str(), &plain, &h) == 0) {
            kern = static_cast<float>(kerned - plain) / static_cast<float>(scale);
        }
        if (scale > 1) TTF_SetFontSize(font, pixelSize);
    }
    kerning.emplace(key, kern);
    return kern;
}

const GlyphBitmap& FontFace::RenderRun(std::u32string_view text) {
    if (const auto found = runs.find(text); found != runs.end()) return found->second;
    // A bounded cache: when it is full it starts again, so a screen's texts stay in it while
    // texts that keep changing (counters) cannot make it grow.
    if (runs.size() >= maxCachedRuns) runs.clear();
    return runs.emplace(std::u32string(text), Shape(text)).first->second;
}

GlyphBitmap FontFace::Shape(std::u32string_view text) {
    std::string utf8;
    utf8.reserve(text.size());
    for (const char32_t c : text) {
        if (!Utf8::Append(utf8, c)) return {};
    }
    if (utf8.empty()) return {};
    // SDL_ttf starts the surface at the leftmost ink when a glyph reaches left of its pen.
    float pen = 0.0f;
    float leftmost = 0.0f;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i > 0) pen += Kerning(text[i - 1], text[i]);
        const Metrics& m = MetricsOf(text[i]);
        if (m.known) {
            if (m.maxX > m.minX) leftmost = std::min(leftmost, pen + static_cast<float>(m.minX));
            pen += static_cast<float>(m.advance);
        }
    }
    UseScript(TextScript::OfRun(text));
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (rendered == nullptr) return {};
    GlyphBitmap run = Crop(rendered, static_cast<int>(std::lround(-leftmost)), ascent);
    SDL_FreeSurface(rendered);
    return run;
}

}  // namespace Velmora::Engine
