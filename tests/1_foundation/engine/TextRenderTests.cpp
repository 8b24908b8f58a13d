/*
 * Renders short marked-up strings through TextEngine and checks the RGBA pixels against the layout
 * of the same text and settings. Layout reports runs, lines and icon squares in image coordinates,
 * so the tests use those positions to choose the columns and pixels they sample. Small helpers
 * count or locate pixels with non-zero alpha, or count the fully opaque ones inside an icon. The
 * font table, content root and sprite loader are global, so a test that needs a special setup
 * changes them before its first layout or render.
 */
#include "TextFixture.h"

#include "1_foundation/engine/FontFace.h"
#include "1_foundation/engine/FontLibrary.h"
#include "1_foundation/engine/PngFile.h"
#include "1_foundation/engine/Sprite.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <cmath>
#include <cstring>
#include <string>
#include <utility>

namespace Velmora::Engine {
namespace {

using TextRenderTest = Testing::TextFixture;

// Pixels of the image with some alpha, in the column range [x0, x1).
int Inked(const Image& image, int x0 = 0, int x1 = -1) {
    // Any negative x1, not just the default, selects the image's right edge.
    if (x1 < 0) x1 = image.width;
    int count = 0;
    for (int y = 0; y < image.height; ++y) {
        // Both ends are clamped so a run's range may stick out of the image without reading past a
        // row; an empty or reversed range counts 0.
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
    // Opposite corners lie outside the glyphs, so zero alpha there shows the background was left
    // unfilled.
    EXPECT_EQ(image.Pixel(0, 0)[3], 0);
    EXPECT_EQ(image.Pixel(image.width - 1, image.height - 1)[3], 0);

    // Straight alpha: antialiased edges keep the run's colour and only lose alpha.
    const auto layout = TextEngine::Layout(text, settings);
    // The colour tag cuts the text into three stretches, and the last splits once more between the
    // space and the Japanese characters. That lone space has no ink and is skipped below.
    ASSERT_EQ(layout.runs.size(), 4u);
    for (const auto& run : layout.runs) {
        if (Text(run) == " ") continue;
        // Rounding inwards keeps out columns shared with a neighbouring run of another colour: a
        // run at 10.3 with width 20.5 is checked in columns 11 to 29 only.
        const int x0 = static_cast<int>(std::ceil(run.x));
        const int x1 = static_cast<int>(run.x + run.width);
        EXPECT_GT(Inked(image, x0, x1), 20) << Text(run);
        int partial = 0;
        for (int y = 0; y < image.height; ++y) {
            for (int x = x0; x < x1; ++x) {
                const std::uint8_t* p = image.Pixel(x, y);
                if (p[3] == 0) continue;
                partial += p[3] < 255 ? 1 : 0;
                // White and FF0000 both have full red, so red is fixed at 255 and green and blue
                // tell the runs apart. Premultiplied output would fail here, as a half-covered
                // pixel would hold about 128.
                EXPECT_EQ(p[0], 255);
                EXPECT_EQ(p[1], run.color.g > 0.5f ? 255 : 0);
                EXPECT_EQ(p[2], run.color.b > 0.5f ? 255 : 0);
            }
        }
        // Without at least one partly covered pixel, the colour checks above would have said
        // nothing about edges.
        EXPECT_GT(partial, 0);
    }
}

// The first and last columns with ink.
std::pair<int, int> InkColumns(const Image& image) {
    // An image without ink returns {width, -1}, so first > last marks the empty case.
    int first = image.width;
    int last = -1;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.Pixel(x, y)[3] == 0) continue;
            first = std::min(first, x);
            last = std::max(last, x);
        }
    }
    return {first, last};
}

TEST_F(TextRenderTest, RunsAreKernedAndDrawnAsTheShaperPlacesThem) {
    // The same text shaped by SDL_ttf alone, in its script: the layout's width and the drawn ink
    // agree with it, so kerning is the font's (and not one pixel off per pair).
    const std::string text = "AVAVAV Ty";
    // SDL_ttf counts its initialisations, so this TTF_Init and the TTF_Quit below balance each
    // other and leave any other use of the library running.
    ASSERT_EQ(TTF_Init(), 0);
    TTF_Font* font = TTF_OpenFont(Testing::dejaVuSans, 48);
    ASSERT_NE(font, nullptr);
    TTF_SetFontScriptName(font, "Latn");
    int shapedWidth = 0;
    int shapedHeight = 0;
    TTF_SizeUTF8(font, text.c_str(), &shapedWidth, &shapedHeight);
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    ASSERT_NE(surface, nullptr);
    // RGBA32 means the bytes lie as R, G, B, A in memory on either endianness, which puts alpha at
    // index 3 where InkColumns reads it.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    Image shaped(argb->w, argb->h);
    for (int y = 0; y < argb->h; ++y) {
        // Rows are copied one at a time because a surface's pitch may be larger than width * 4,
        // while only the pixel bytes belong in the image.
        std::memcpy(shaped.Pixel(0, y), static_cast<const std::uint8_t*>(argb->pixels) + y * argb->pitch,
                    static_cast<std::size_t>(argb->w) * 4);
    }
    // The pixels now live in `shaped`, so the surfaces can go. The font has to be closed before
    // TTF_Quit.
    SDL_FreeSurface(argb);
    SDL_FreeSurface(surface);
    TTF_CloseFont(font);
    TTF_Quit();

    TextSettings settings;
    settings.size = 48.0f;
    const TextLayout layout = TextEngine::Layout(text, settings);
    ASSERT_EQ(layout.lines.size(), 1u);
    // The one-pixel tolerance covers the whole line. The text has eight neighbouring pairs, so an
    // error of one pixel per pair would add up to 8 and fail.
    EXPECT_NEAR(layout.lines[0].width, static_cast<float>(shapedWidth), 1.0f);
    const auto drawn = InkColumns(TextEngine::Render(text, settings));
    const auto expected = InkColumns(shaped);
    EXPECT_NEAR(drawn.first, expected.first, 1);
    EXPECT_NEAR(drawn.second, expected.second, 1);
    EXPECT_TRUE(messages.empty()) << messages.front();
}

TEST_F(TextRenderTest, ATextDrawnAgainIsTheSameWhetherItsRunsAreKeptOrShapedAnew) {
    TextSettings settings;
    settings.size = 18.0f;
    const std::string text = "Hull <b>120</b>/300 Корпус";
    const Image first = TextEngine::Render(text, settings);
    EXPECT_EQ(TextEngine::Render(text, settings).rgba, first.rgba);  // from the kept runs
    // More runs than are kept: the cache starts again and the text is shaped anew.
    for (std::size_t i = 0; i <= FontFace::maxCachedRuns; ++i)
        TextEngine::Render("n" + std::to_string(i), settings);
    // The inclusive loop bound drew maxCachedRuns + 1 distinct strings, one more than the limit
    // even if each makes a single run.
    EXPECT_EQ(TextEngine::Render(text, settings).rgba, first.rgba);
    EXPECT_TRUE(messages.empty()) << messages.front();
}

TEST_F(TextRenderTest, MissingGlyphsShowAsBoxesAndInvisibleTextShowsNothing) {
    // This code point is in a private use plane, where Unicode assigns no character, so ordinary
    // fonts have no glyph for it.
    const Image box = TextEngine::Render("\U000F0001", TextSettings{});
    EXPECT_GT(Inked(box), 10);

    const Image hidden = TextEngine::Render("<color=#00000000>Hello</color>", TextSettings{});
    // Invisible text still takes its space: alpha affects drawing, not layout.
    EXPECT_GT(hidden.width, 40);
    EXPECT_EQ(Inked(hidden), 0);

    TextSettings faded;
    faded.color = {1.0f, 1.0f, 1.0f, 0.5f};
    const Image half = TextEngine::Render("l", faded);
    int maxAlpha = 0;
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) maxAlpha = std::max<int>(maxAlpha, half.Pixel(x, y)[3]);
    }
    // The stem of "l" has fully covered pixels, so the highest alpha is the colour's own: 0.5 *
    // 255 = 127.5, which may land on 127 or 128.
    EXPECT_NEAR(maxAlpha, 128, 1);
}

TEST_F(TextRenderTest, UnderlineAndStrikeThroughDrawBars) {
    const TextSettings settings;
    const int plain = Inked(TextEngine::Render("word", settings));
    const Image under = TextEngine::Render("<u>word</u>", settings);
    const Image strike = TextEngine::Render("<s>word</s>", settings);
    // The letters are the same in each picture, so the extra ink is the bar. Pixels where it
    // crosses a letter are not counted twice.
    EXPECT_GT(Inked(under), plain + 30);
    EXPECT_GT(Inked(strike), plain + 30);
    // The underline lies below the baseline, the strike through the letters.
    const float baseline = TextEngine::Layout("word", settings).lines[0].baseline;
    const int below = static_cast<int>(baseline) + 2;
    // "word" has no descenders, so ink under the baseline can only be the bar. Two rows are summed
    // to allow for its exact height.
    EXPECT_GT(under.Pixel(under.width / 2, below)[3] + under.Pixel(under.width / 2, below + 1)[3], 0);
    EXPECT_EQ(strike.Pixel(strike.width / 2, below)[3] + strike.Pixel(strike.width / 2, below + 1)[3], 0);
}

TEST_F(TextRenderTest, WithoutAnyFontTextIsStillLaidOutAndDrawn) {
    // An empty table leaves no face for any script, so Latin, Cyrillic and Japanese text all take
    // the replacement path.
    FontLibrary::SetTable(FontTable());
    const Image image = TextEngine::Render("Hello ёлка 日本", TextSettings{});
    EXPECT_FALSE(image.Empty());
    EXPECT_GT(Inked(image), 50);
    EXPECT_TRUE(Logged("Unknown font \"Default\"; drawn as replacement boxes"));
}

TEST_F(TextRenderTest, OversizedTextIsCappedNotFatal) {
    TextSettings settings;
    settings.size = 1.0e9f;
    const auto layout = TextEngine::Layout("<size=1e30>W</size>", settings);
    ASSERT_EQ(layout.runs.size(), 1u);
    // The tag's 1e30 would not even fit an int, so the size must be capped before it is used as a
    // pixel size.
    EXPECT_EQ(layout.runs[0].size, static_cast<float>(FontLibrary::maxPixelSize));
    EXPECT_LE(layout.size.x, 2.0f * FontLibrary::maxPixelSize);
}

// The pixels of an icon's square in a rendered picture that are fully opaque, and all of them.
std::pair<int, int> OpaqueInSquare(const Image& image, const TextSpritePlaceholder& icon) {
    int opaque = 0;
    int all = 0;
    // The square is inset by a pixel on each side to leave out blended edges: x = 10.4 with size
    // 32 checks columns 11 to 40. There is no clamping to the image, and a tiny icon yields {0,
    // 0}.
    for (int y = static_cast<int>(icon.y) + 1; y < static_cast<int>(icon.y + icon.size) - 1; ++y) {
        for (int x = static_cast<int>(icon.x) + 1; x < static_cast<int>(icon.x + icon.size) - 1; ++x) {
            ++all;
            opaque += image.Pixel(x, y)[3] == 255 ? 1 : 0;
        }
    }
    return {opaque, all};
}

TEST_F(TextRenderTest, InlineIconsDrawTheirSpriteOrItsPlaceholder) {
    ContentPaths::SetRoot(std::string(VELMORA_TEST_DATA_DIR) + "/render");
    Sprite::RegisterLoader();
    TextSettings settings;
    settings.size = 32.0f;
    settings.iconFolder = "sprites";
    std::string error;
    // Reading the file directly gives expected pixels that do not depend on the sprite loader.
    const auto ship = PngFile::Read(std::string(VELMORA_TEST_DATA_DIR) + "/render/sprites/Ship.png", error);
    ASSERT_TRUE(ship) << error;

    // The art, where it exists: the icon's centre shows the sprite's centre.
    const std::string withArt = "x<sprite name=\"Ship\">x";
    const TextLayout layout = TextEngine::Layout(withArt, settings);
    ASSERT_EQ(layout.sprites.size(), 1u);
    const TextSpritePlaceholder& icon = layout.sprites[0];
    const Image picture = TextEngine::Render(withArt, settings);
    const std::uint8_t* centre =
        picture.Pixel(static_cast<int>(icon.x + icon.size / 2), static_cast<int>(icon.y + icon.size / 2));
    const std::uint8_t* art = ship->Pixel(16, 16);
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(centre[c], art[c], 2) << c;
    const auto [artOpaque, artAll] = OpaqueInSquare(picture, icon);
    EXPECT_LT(artOpaque, artAll);  // the ship's transparent corners stay clear

    // No file, or a name that is no plain file name: the opaque placeholder, never a file elsewhere.
    for (const char* name : {"Icon_Fuel", "../sprites/Ship", "/etc/passwd"}) {
        SCOPED_TRACE(name);
        const std::string text = std::string("x<sprite name=\"") + name + "\">x";
        const TextLayout other = TextEngine::Layout(text, settings);
        ASSERT_EQ(other.sprites.size(), 1u);
        const auto [opaque, all] = OpaqueInSquare(TextEngine::Render(text, settings), other.sprites[0]);
        // With no pixels inspected, the equality below would hold trivially as 0 == 0.
        EXPECT_GT(all, 0);
        // "../sprites/Ship" would lead back to the real art, whose clear corners make opaque <
        // all, so full opacity shows that the path was not followed.
        EXPECT_EQ(opaque, all);
    }

    // The text's alpha fades the icon; its colour does not tint it.
    const std::string faded = "<color=#00FF0080>x<sprite name=\"Icon_Fuel\"></color>";
    const TextLayout fadedLayout = TextEngine::Layout(faded, settings);
    ASSERT_EQ(fadedLayout.sprites.size(), 1u);
    const TextSpritePlaceholder& f = fadedLayout.sprites[0];
    const Image fadedPicture = TextEngine::Render(faded, settings);
    const std::uint8_t* p =
        fadedPicture.Pixel(static_cast<int>(f.x + f.size / 2), static_cast<int>(f.y + f.size / 2));
    EXPECT_NEAR(p[3], 128, 2);
    const auto placeholder = Sprite::Placeholder("sprites/Icon_Fuel", 32, 32);
    const std::uint8_t* expected = placeholder->texture->Pixel(16, 16);
    // Alpha was checked above. A 00FF00 tint would have pulled red and blue down to 0.
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(p[c], expected[c], 2) << c;
}

}  // namespace
}  // namespace Velmora::Engine
