#pragma once

#include "1_foundation/engine/GlyphBitmap.h"

#include <cstddef>
#include <cstdint>
#include <functional>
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
    // A run of text shaped and rendered as one, placed from the pen at the start of the run. The
    // last few hundred runs are kept, so a text drawn again costs no shaping; the reference
    // lasts until the next call.
    const GlyphBitmap& RenderRun(std::u32string_view text);
    static constexpr std::size_t maxCachedRuns = 512;

    int Ascent() const { return ascent; }
    int Descent() const { return descent; }  // positive, below the baseline
    int LineSkip() const { return lineSkip; }
    int PixelSize() const { return pixelSize; }

private:
    FontFace() = default;
    // Sets the script SDL_ttf shapes in (an ISO 15924 tag).
    void UseScript(std::string_view wanted);
    // A glyph's horizontal metrics at the face's size, asked of SDL_ttf once.
    struct Metrics {
        bool known = false;  // the face has the glyph
        int minX = 0;
        int maxX = 0;
        int advance = 0;
    };
    const Metrics& MetricsOf(char32_t codePoint) const;
    GlyphBitmap Shape(std::u32string_view text);

    _TTF_Font* font = nullptr;
    int ascent = 0;
    int descent = 0;
    int lineSkip = 0;
    int pixelSize = 0;
    std::unordered_map<std::uint64_t, float> kerning;  // by the pair's code points
    mutable std::unordered_map<char32_t, Metrics> metrics;
    struct RunHash {
        using is_transparent = void;
        std::size_t operator()(std::u32string_view text) const {
            return std::hash<std::u32string_view>{}(text);
        }
    };
    std::unordered_map<std::u32string, GlyphBitmap, RunHash, std::equal_to<>> runs;
    std::string_view script;  // the script SDL_ttf shapes in now
};

}  // namespace Velmora::Engine
