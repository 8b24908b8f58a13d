/*
 * Draws icons from their shape descriptions and checks the pixels, the meshes that show them and
 * the reasons given for refusing bad ones. An icon loads as a sprite through the same call as a
 * picture file; an image showing it then swaps that sprite for one drawn at the size it takes on
 * screen. Drawn pictures are kept between calls, so the fixture empties that store after each
 * test.
 */
#include "RenderFixture.h"

#include "1_foundation/engine/UIIcon.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/VectorIcon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Velmora::Engine {
namespace {

using Testing::RenderFixture;

class VectorIconTest : public RenderFixture {
protected:
    void TearDown() override {
        // The cache is static and outlives the fixture; left filled, it could hand one test a
        // picture drawn during another.
        VectorIcon::ClearCache();
        RenderFixture::TearDown();
    }
};

// The icon's pixel at a point of its square (-1..1, y up).
const std::uint8_t* IconPixelAt(const Image& _image, float _x, float _y) {
    // Maps -1..1 onto the columns: in a 64 pixel picture x = 0.5 gives 1.5 * 0.5 * 64 = 48. The
    // clamp is for x = 1, which gives 64, one past the last column.
    const int px = std::clamp(static_cast<int>((_x + 1.0f) * 0.5f * static_cast<float>(_image.width)), 0,
                              _image.width - 1);
    // Rows count downwards while y points up, hence 1 - y: y = 0.3 gives 0.7 * 32 = 22.4, so row
    // 22.
    const int py = std::clamp(static_cast<int>((1.0f - _y) * 0.5f * static_cast<float>(_image.height)), 0,
                              _image.height - 1);
    return _image.Pixel(px, py);
}

TEST_F(VectorIconTest, PaintsItsShapesInToneWithCutsAndSmoothEdges) {
    const auto sprite = Sprite::Load("icons/Target", {0.64f, 0.64f});
    ASSERT_TRUE(sprite);
    EXPECT_FALSE(sprite->placeholder);
    EXPECT_TRUE(VectorIcon::IsDrawnFromIcon(*sprite));
    EXPECT_EQ(sprite->width, 64);
    const Image& image = *sprite->texture;
    ASSERT_EQ(image.width, 64);
    struct Probe {
        const char* what;
        float x, y;
        // A value of -1 leaves the tone unchecked, as a fully transparent pixel has no visible
        // colour to compare.
        int value, alpha;
    };
    const Probe probes[] = {
        {"the disc, in the main tone", 0.5f, 0.3f, 255, 255},
        {"the square cut through the disc", 0.05f, 0.05f, -1, 0},
        {"outside every shape", -0.95f, 0.95f, -1, 0},
        {"the shaded corner", 0.93f, 0.93f, 158, 255},
        {"the dark stroke below the disc", 0.0f, -0.9f, 56, 255},
    };
    for (const Probe& p : probes) {
        const std::uint8_t* pixel = IconPixelAt(image, p.x, p.y);
        EXPECT_EQ(pixel[3], p.alpha) << p.what;
        if (p.value >= 0) {
            // Only the first colour channel is compared, with a tolerance of 2; the alpha above
            // has to match exactly, so each probe must lie clear of smoothed edges.
            EXPECT_NEAR(pixel[0], p.value, 2) << p.what;
        }
    }
    // The disc's rim is smoothed: along a row through the centre, some pixel is partly covered.
    bool partial = false;
    // One pixel that is neither empty nor full is enough: hard edges would leave only 0 and 255 in
    // the row.
    for (int x = 0; x < image.width; ++x) {
        const int alpha = image.Pixel(x, 24)[3];
        partial = partial || (alpha > 0 && alpha < 255);
    }
    EXPECT_TRUE(partial);
    EXPECT_TRUE(messages.empty());
}

TEST_F(VectorIconTest, ImagesRedrawTheIconAtTheSizeTheyShowIt) {
    UIImage image;
    image.LoadSprite("icons/Target");
    ASSERT_TRUE(image.GetSprite());
    // Coming back to 16 after 64 shows that the image also goes down in size and does not keep the
    // largest picture.
    for (const int side : {16, 32, 64, 16}) {
        std::vector<RenderVertex> mesh;
        image.SetPixelScale(2.0f);
        // The rect is half the wanted side and the pixel scale is 2, so a side of 32 is a rect of
        // 16 units shown on 32 pixels.
        image.PopulateMesh(mesh, {0, 0, static_cast<float>(side) / 2.0f, static_cast<float>(side) / 2.0f},
                           {1, 1, 1, 1});
        // PopulateMesh may replace the image's sprite, so the sprite is fetched again after the
        // call; one held from before could be the old size.
        ASSERT_TRUE(VectorIcon::IsDrawnFromIcon(*image.GetSprite()));
        EXPECT_EQ(image.GetSprite()->width, side);
        EXPECT_EQ(image.MainTexture()->width, side);
    }
    // Drawn once at a size, the picture is kept: the same size gives the same picture.
    const auto first = VectorIcon::Resized(*image.GetSprite(), 24);
    // This compares the pointers, so the second call has to return the same sprite, not merely an
    // equal drawing.
    EXPECT_EQ(first, VectorIcon::Resized(*image.GetSprite(), 24));
    // A sprite of a file is no icon and is never redrawn.
    const auto png = Sprite::Load("sprites/Ship");
    ASSERT_TRUE(png);
    EXPECT_FALSE(VectorIcon::IsDrawnFromIcon(*png));
    // Null means there is nothing to redraw, so a caller has to keep the sprite it has.
    EXPECT_EQ(VectorIcon::Resized(*png, 24), nullptr);
}

TEST_F(VectorIconTest, AnIconImageKeepsItsPictureSquareAndCentredInAnyRect) {
    UIIcon icon;
    icon.LoadSprite("icons/Target");
    struct Case {
        Rect rect;
        Rect shown;
    };
    // The square's side is the rect's shorter one and the spare length is split evenly. For 40 x
    // 20 that is side 20 at x = (40 - 20) / 2 = 10; for 12 x 30 at y = 10 it is side 12 at y = 10
    // + (30 - 12) / 2 = 19.
    const Case cases[] = {
        {{0, 0, 40, 20}, {10, 0, 20, 20}},
        {{-5, 10, 12, 30}, {-5, 19, 12, 12}},
        {{0, 0, 16, 16}, {0, 0, 16, 16}},
    };
    for (const Case& c : cases) {
        std::vector<RenderVertex> mesh;
        icon.PopulateMesh(mesh, c.rect, {1, 1, 1, 1});
        ASSERT_FALSE(mesh.empty());
        // The bounds start inside out, so the first vertex replaces all four.
        float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
        for (const RenderVertex& v : mesh) {
            minX = std::min(minX, v.position.x);
            minY = std::min(minY, v.position.y);
            maxX = std::max(maxX, v.position.x);
            maxY = std::max(maxY, v.position.y);
        }
        EXPECT_FLOAT_EQ(minX, c.shown.x);
        EXPECT_FLOAT_EQ(minY, c.shown.y);
        EXPECT_FLOAT_EQ(maxX - minX, c.shown.width);
        EXPECT_FLOAT_EQ(maxY - minY, c.shown.height);
        // Drawn at the size it takes, not the rect's longer side.
        EXPECT_EQ(icon.GetSprite()->width, static_cast<int>(c.shown.width));
    }
}

TEST_F(VectorIconTest, AMissingIconStandsInAndLogs) {
    // The expected message is registered before the load that logs it.
    logCapture.Expect("Missing icon \"icons/Nothing\"");
    const auto sprite = Sprite::Load("icons/Nothing");
    ASSERT_TRUE(sprite);
    // A failed load still returns a sprite, so a caller has to look at this flag, not at null, to
    // tell that the icon is missing.
    EXPECT_TRUE(sprite->placeholder);
    EXPECT_FALSE(VectorIcon::IsDrawnFromIcon(*sprite));
}

TEST_F(VectorIconTest, FilesThatAreNoIconAreRefusedWithTheReason) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Each text is valid JSON, so the refusal comes from the icon reader and not from the parser.
    // A missing list and an empty one give the same reason, and faults within a shape are reported
    // with its index.
    const Case cases[] = {
        {R"({})", "an icon needs a list of shapes"},
        {R"({"shapes": []})", "an icon needs a list of shapes"},
        {R"({"shapes": [{"star": [0, 0], "fill": "main"}]})", "shapes[0]: a shape is none of"},
        {R"({"shapes": [{"disc": [0, 0], "radius": 0.5}]})",
         "shapes[0]: a shape with neither fill nor stroke"},
        {R"({"shapes": [{"disc": [0], "fill": "main"}]})", "shapes[0]: \"disc\" is not [x, y]"},
        {R"({"shapes": [{"disc": [0, 0], "fill": "glow"}]})", "shapes[0]: unknown tone \"glow\""},
        {R"({"shapes": [{"polyline": [[0, 0], [1, 1]], "fill": "main"}]})", "an open shape has no fill"},
        {R"({"shapes": [{"polygon": [[0, 0]], "fill": "main"}]})", "\"polygon\" needs two points or more"},
        {R"({"shapes": [{"rect": [0, 0], "fill": "main"}]})", "a rect's \"size\" is not [w, h]"},
        {R"({"shapes": [{"disc": [0, 0], "radius": "big", "fill": "main"}]})", "\"radius\" is not a number"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(VectorIcon::FromJson(Json::parse(c.text), "x", &error)) << c.text;
        // The reason is searched for within the message, so text around it may change without
        // breaking the table.
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " gave: " << error;
    }
}

}  // namespace
}  // namespace Velmora::Engine
