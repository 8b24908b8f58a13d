/*
 * Paints a text layout run by run into an RGBA image. Rasterize sizes the image through Side, then
 * draws a run either as one shaped coverage bitmap from its font face or as a box for each missing
 * character, and adds the underline and strike-through bars after the glyphs. Bitmaps go through
 * DrawCoverage, boxes and bars through FillRect and Blend. Both routes clip to the image and share
 * BlendOver for pixels that already hold something.
 */
#include "1_foundation/engine/GlyphRasterizer.h"

#include "1_foundation/engine/FontLibrary.h"
#include "1_foundation/engine/PlatformLog.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Velmora::Engine {

namespace {

// std::lround for a value from 0 to 255, without the library call: the fraction is exact.
std::uint8_t RoundByte(float v) {
    // The cast drops the fraction, which then decides the rounding: 127.6 becomes 127 plus one,
    // and 255 has no fraction, so the byte cannot overflow.
    const int whole = static_cast<int>(v);
    return static_cast<std::uint8_t>(whole + (v - static_cast<float>(whole) >= 0.5f ? 1 : 0));
}

// Blends the source over a pixel that holds something already, in straight alpha.
void BlendOver(std::uint8_t* pixel, const Color& color, float sourceAlpha) {
    const float targetAlpha = static_cast<float>(pixel[3]) / 255.0f;
    const float alpha = sourceAlpha + targetAlpha * (1.0f - sourceAlpha);
    const float channels[3] = {color.r, color.g, color.b};
    for (int c = 0; c < 3; ++c) {
        const float source = std::clamp(channels[c], 0.0f, 1.0f);
        const float target = static_cast<float>(pixel[c]) / 255.0f;
        // Dividing by the combined alpha turns the weighted sum back into straight colour. White
        // at 0.5 over opaque black has alpha 1 and mixes to 0.5, stored as 128. Callers skip a
        // source alpha of zero, so the divisor is above zero.
        const float mixed = (source * sourceAlpha + target * targetAlpha * (1.0f - sourceAlpha)) / alpha;
        pixel[c] = RoundByte(mixed * 255.0f);
    }
    pixel[3] = RoundByte(alpha * 255.0f);
}

// Lays `coverage` (0..1) of `color` over the pixel, in straight alpha.
void Blend(Image& image, int x, int y, const Color& color, float coverage) {
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) return;
    const float sourceAlpha = std::clamp(color.a, 0.0f, 1.0f) * coverage;
    if (sourceAlpha <= 0.0f) return;
    std::uint8_t* pixel = image.Pixel(x, y);
    if (pixel[3] == 0) {  // the common case: nothing drawn here yet
        // With a target alpha of 0 the formula in BlendOver comes down to the source colour
        // itself, so no mixing is needed.
        pixel[0] = RoundByte(std::clamp(color.r, 0.0f, 1.0f) * 255.0f);
        pixel[1] = RoundByte(std::clamp(color.g, 0.0f, 1.0f) * 255.0f);
        pixel[2] = RoundByte(std::clamp(color.b, 0.0f, 1.0f) * 255.0f);
        pixel[3] = RoundByte(sourceAlpha * 255.0f);
        return;
    }
    BlendOver(pixel, color, sourceAlpha);
}

void FillRect(Image& image, int left, int top, int width, int height, const Color& color) {
    // The loops cover just the part inside the image: a negative left or top starts at 0, and a
    // rectangle wholly outside draws nothing.
    const int right = std::min(image.width, left + width);
    const int bottom = std::min(image.height, top + height);
    for (int y = std::max(0, top); y < bottom; ++y) {
        for (int x = std::max(0, left); x < right; ++x) Blend(image, x, y, color, 1.0f);
    }
}

int Thickness(float size) {
    // A size of 40 gives 2.5, which rounds to 3; small sizes still get one pixel, so lines do not
    // vanish.
    return std::max(1, static_cast<int>(std::lround(size / 16.0f)));
}

// Coverage placed from the pen at (`penX`, `baseline`): Blend for each inked pixel, with what
// depends only on the colour and the coverage worked out once for the run.
void DrawCoverage(Image& image, const GlyphBitmap& glyph, int penX, int baseline, const Color& color) {
    const float alpha = std::clamp(color.a, 0.0f, 1.0f);
    // The negated form also leaves on a NaN alpha, for which the comparison is false.
    if (!(alpha > 0.0f)) return;
    const std::uint8_t rgb[3] = {RoundByte(std::clamp(color.r, 0.0f, 1.0f) * 255.0f),
                                 RoundByte(std::clamp(color.g, 0.0f, 1.0f) * 255.0f),
                                 RoundByte(std::clamp(color.b, 0.0f, 1.0f) * 255.0f)};
    float sourceAlphas[256];
    std::uint8_t alphaBytes[256];
    // Coverage is a byte, so 256 entries hold each possible result. With a colour alpha of 0.5,
    // coverage 128 gives about 0.251, stored as byte 64.
    for (int c = 0; c < 256; ++c) {
        sourceAlphas[c] = alpha * (static_cast<float>(c) / 255.0f);
        alphaBytes[c] = RoundByte(sourceAlphas[c] * 255.0f);
    }
    const int left = penX + glyph.left;
    const int top = baseline + glyph.top;
    // Rows above the image are skipped: a top of -3 starts y at 3, which lands on image row 0. The
    // columns do the same with left.
    for (int y = std::max(0, -top); y < glyph.height && top + y < image.height; ++y) {
        const std::uint8_t* coverage =
            glyph.alpha.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(glyph.width);
        for (int x = std::max(0, -left); x < glyph.width && left + x < image.width; ++x) {
            const std::uint8_t c = coverage[x];
            if (c == 0 || !(sourceAlphas[c] > 0.0f)) continue;
            std::uint8_t* pixel = image.Pixel(left + x, top + y);
            if (pixel[3] == 0) {
                pixel[0] = rgb[0];
                pixel[1] = rgb[1];
                pixel[2] = rgb[2];
                pixel[3] = alphaBytes[c];
            } else {
                BlendOver(pixel, color, sourceAlphas[c]);
            }
        }
    }
}

// The visible stand-in for a character that no font of the chain has: an outlined box.
void DrawReplacementBox(Image& image, int penX, int baseline, float advance, float size, const Color& color) {
    const int margin = std::max(1, static_cast<int>(std::lround(advance * 0.1f)));
    const int left = penX + margin;
    // An advance of 10 leaves a margin of 1 on each side and a width of 8; a very narrow advance
    // still gets one pixel.
    const int width = std::max(1, static_cast<int>(std::lround(advance)) - 2 * margin);
    const int height = std::max(1, static_cast<int>(std::lround(size * 0.7f)));
    const int top = baseline - height;
    const int line = Thickness(size);
    FillRect(image, left, top, width, line, color);
    FillRect(image, left, top + height - line, width, line, color);
    FillRect(image, left, top, line, height, color);
    FillRect(image, left + width - line, top, line, height, color);
}

int Side(float extent, const char* what) {
    // Rounding up keeps a partly covered last pixel, so 100.2 becomes 101. A negative extent
    // counts as 0.
    const int side = static_cast<int>(std::ceil(std::max(0.0f, extent)));
    if (side <= GlyphRasterizer::maxImageSide) return side;
    PlatformLog::Write(LogType::Warning,
                       std::string("Text image ") + what + " of " + std::to_string(side) + " pixels cut to " +
                           std::to_string(GlyphRasterizer::maxImageSide),
                       "Fonts");
    return GlyphRasterizer::maxImageSide;
}

}  // namespace

Image GlyphRasterizer::Rasterize(const TextLayout& layout) {
    Image image(Side(layout.size.x, "width"), Side(layout.size.y, "height"));
    if (image.Empty()) return image;
    std::u32string text;
    for (const auto& run : layout.runs) {
        const int baseline = static_cast<int>(std::lround(run.baseline));
        if (!run.missing && !run.glyphs.empty()) {
            // The run is shaped as one, so kerning and joined letters come out as the font means.
            text.clear();
            for (const auto& glyph : run.glyphs) text.push_back(glyph.codePoint);
            // Only the first glyph's x places the run; the spacing inside it comes with the
            // rendered bitmap.
            const int penX = static_cast<int>(std::lround(run.glyphs.front().x));
            DrawCoverage(image, FontLibrary::Face(run.face).RenderRun(text), penX, baseline, run.color);
        } else {
            for (const auto& glyph : run.glyphs) {
                // A space gets no box, since it would show nothing in a font that has it.
                if (glyph.codePoint == U' ') continue;
                DrawReplacementBox(image, static_cast<int>(std::lround(glyph.x)), baseline, glyph.advance,
                                   run.size, run.color);
            }
        }
        const int left = static_cast<int>(std::lround(run.x));
        const int width = static_cast<int>(std::lround(run.width));
        const int line = Thickness(run.size);
        if (run.underline) {
            // Rows count downwards, so adding to the baseline goes below the text. At size 20 the
            // underline starts 2 pixels below the baseline and the strike-through 6 above it.
            FillRect(image, left, baseline + std::max(1, static_cast<int>(std::lround(run.size * 0.1f))),
                     width, line, run.color);
        }
        if (run.strikethrough) {
            FillRect(image, left, baseline - static_cast<int>(std::lround(run.size * 0.3f)), width, line,
                     run.color);
        }
    }
    return image;
}

}  // namespace Velmora::Engine
