/*
 * These tests render marked-up strings and check the result pixel by pixel: colour, alpha, size
 * and the bars of underline and strike-through. Render gives the image, while Layout and Measure
 * on the same text and settings say where its runs should lie. Inked counts visible pixels, so the
 * checks rest on amounts of ink and not on exact glyph shapes, which depend on the font.
 */
#include "TextFixture.h"

#include "engine/FontLibrary.h"

#include <cmath>

namespace Velmora::Engine {
namespace {

using TextRenderTest = Testing::TextFixture;

// Pixels of the image with some alpha, in the column range [x0, x1).
int Inked(const Image& image, int x0 = 0, int x1 = -1) {
    // A negative end means up to the right edge, so Inked(image) counts the whole image.
    if (x1 < 0) x1 = image.width;
    int count = 0;
    for (int y = 0; y < image.height; ++y) {
        // The clamp keeps the columns inside the image; a range that is empty after it counts 0.
        for (int x = std::max(0, x0); x < std::min(x1, image.width); ++x)
            count += image.Pixel(x, y)[3] > 0 ? 1 : 0;
    }
    return count;
}

TEST_F(TextRenderTest, DrawsEachRunInItsColourOnATransparentImage) {
    const std::string text = "Go <color=#FF0000>red</color> 日本";
    const TextSettings settings;
    const Image image = TextEngine::Render(text, settings);
    const Vector2 size = TextEngine::Measure(text, settings);
    EXPECT_EQ(image.width, static_cast<int>(size.x));
    EXPECT_EQ(image.height, static_cast<int>(size.y));
    EXPECT_EQ(image.Pixel(0, 0)[3], 0);
    EXPECT_EQ(image.Pixel(image.width - 1, image.height - 1)[3], 0);

    // Straight alpha: antialiased edges keep the run's colour and only lose alpha.
    const auto layout = TextEngine::Layout(text, settings);
    // The colour tag alone cuts the text into three pieces, so a fourth run means that one of them
    // is split again.
    ASSERT_EQ(layout.runs.size(), 4u);
    for (const auto& run : layout.runs) {
        if (Text(run) == " ") continue;
        // Rounding inwards keeps to columns wholly inside the run: with x = 10.3 and width = 20.4,
        // columns 11 to 29 are read, and none shared with a neighbouring run of another colour.
        const int x0 = static_cast<int>(std::ceil(run.x));
        const int x1 = static_cast<int>(run.x + run.width);
        EXPECT_GT(Inked(image, x0, x1), 20) << Text(run);
        int partial = 0;
        for (int y = 0; y < image.height; ++y) {
            for (int x = x0; x < x1; ++x) {
                const std::uint8_t* p = image.Pixel(x, y);
                // A pixel without alpha belongs to no glyph, so its colour is not checked.
                if (p[3] == 0) continue;
                partial += p[3] < 255 ? 1 : 0;
                EXPECT_EQ(p[0], 255);
                EXPECT_EQ(p[1], run.color.g > 0.5f ? 255 : 0);
                EXPECT_EQ(p[2], run.color.b > 0.5f ? 255 : 0);
            }
        }
        // Without a partly covered pixel, the colour checks above would not have tested any
        // antialiased edge.
        EXPECT_GT(partial, 0);
    }
}

TEST_F(TextRenderTest, MissingGlyphsShowAsBoxesAndInvisibleTextShowsNothing) {
    // U+F0001 is a private use code point, with no standard character assigned to it.
    const Image box = TextEngine::Render("\U000F0001", TextSettings{});
    EXPECT_GT(Inked(box), 10);

    const Image hidden = TextEngine::Render("<color=#00000000>Hello</color>", TextSettings{});
    // Fully transparent text still takes up its width; just the ink is gone.
    EXPECT_GT(hidden.width, 40);
    EXPECT_EQ(Inked(hidden), 0);

    TextSettings faded;
    faded.color = {1.0f, 1.0f, 1.0f, 0.5f};
    const Image half = TextEngine::Render("l", faded);
    int maxAlpha = 0;
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) maxAlpha = std::max<int>(maxAlpha, half.Pixel(x, y)[3]);
    }
    // Half of 255 is 127.5, so the tolerance of 1 accepts either rounding. The maximum is compared
    // because edge pixels are fainter still.
    EXPECT_NEAR(maxAlpha, 128, 1);
}

TEST_F(TextRenderTest, UnderlineAndStrikeThroughDrawBars) {
    const TextSettings settings;
    const int plain = Inked(TextEngine::Render("word", settings));
    const Image under = TextEngine::Render("<u>word</u>", settings);
    const Image strike = TextEngine::Render("<s>word</s>", settings);
    EXPECT_GT(Inked(under), plain + 30);
    EXPECT_GT(Inked(strike), plain + 30);
    // The underline lies below the baseline, the strike through the letters.
    const float baseline = TextEngine::Layout("word", settings).lines[0].baseline;
    // Rows count downwards, so adding 2 moves below the baseline. Two rows are summed to allow the
    // bar to start one row lower.
    const int below = static_cast<int>(baseline) + 2;
    EXPECT_GT(under.Pixel(under.width / 2, below)[3] + under.Pixel(under.width / 2, below + 1)[3], 0);
    // "word" has no descenders, so any ink in these rows could come only from a bar.
    EXPECT_EQ(strike.Pixel(strike.width / 2, below)[3] + strike.Pixel(strike.width / 2, below + 1)[3], 0);
}

TEST_F(TextRenderTest, WithoutAnyFontTextIsStillLaidOutAndDrawn) {
    FontLibrary::SetTable(FontTable());
    const Image image = TextEngine::Render("Hello ёлка 日本", TextSettings{});
    EXPECT_FALSE(image.Empty());
    EXPECT_GT(Inked(image), 50);
    EXPECT_TRUE(Logged("Unknown font \"Default\"; drawn as replacement boxes"));
}

TEST_F(TextRenderTest, OversizedTextIsCappedNotFatal) {
    TextSettings settings;
    // Both sizes exceed the cap, and the tag's applies to the run. 1e30 fits a float but no int,
    // so the cap has to come before any conversion to an integer.
    settings.size = 1.0e9f;
    const auto layout = TextEngine::Layout("<size=1e30>W</size>", settings);
    ASSERT_EQ(layout.runs.size(), 1u);
    EXPECT_EQ(layout.runs[0].size, static_cast<float>(FontLibrary::maxPixelSize));
    EXPECT_LE(layout.size.x, 2.0f * FontLibrary::maxPixelSize);
}

}  // namespace
}  // namespace Velmora::Engine
