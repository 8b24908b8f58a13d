/*
 * Parses small JSON pictures with ShapePicture::FromJson and checks both outcomes. A good text
 * must yield a picture whose polygons have the expected points and colours; a bad one must yield
 * nothing and fill the error string with the reason. The error pointer is optional: the first test
 * leaves it out, the second passes it.
 */
#include "1_foundation/engine/ShapePicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace Velmora::Engine {
namespace {

// A picture keeps its frame and turns each shape into filled polygons in its colour, in order: a
// rect into its four corners from the bottom-left, a disc into a ring of points about its centre,
// a line into one quad a segment, each running half its width past its ends.
TEST(ShapePictureTest, ReadsItsFrameAndShapesIntoColouredPolygonsInOrder) {
    const auto picture = ShapePicture::FromJson(Json::parse(R"({"size": [200, 80], "shapes": [
        {"rect": [10, 20, 30, 40], "color": "#FF8000"},
        {"disc": [100, 40, 10], "color": "#3DA5FF80"},
        {"polygon": [[0, 0], [10, 0], [5, 8]], "color": [0, 1, 0, 0.5]},
        {"line": [[0, 0], [10, 0], [10, 10]], "width": 2, "color": "#000000"}]})"),
                                                "ship");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->name, "ship");
    EXPECT_EQ(picture->size.x, 200.0f);
    EXPECT_EQ(picture->size.y, 80.0f);
    // The rect, the disc and the triangle give one polygon each, and the line's three points make
    // two segments: 1 + 1 + 1 + 2 = 5.
    ASSERT_EQ(picture->polygons.size(), 5u);

    const auto& rect = picture->polygons[0];
    ASSERT_EQ(rect.points.size(), 4u);
    EXPECT_EQ(rect.points[0].x, 10.0f);
    EXPECT_EQ(rect.points[0].y, 20.0f);
    // Corner 2 lies opposite corner 0. The rect is given as x, y, width and height, so it ends at
    // 10 + 30 = 40 and 20 + 40 = 60.
    EXPECT_EQ(rect.points[2].x, 40.0f);
    EXPECT_EQ(rect.points[2].y, 60.0f);
    EXPECT_FLOAT_EQ(rect.color.r, 1.0f);
    // The green pair 80 is hexadecimal for 128, out of 255. Six digits leave alpha at 1; the
    // disc's colour has eight, and its last pair is the alpha.
    EXPECT_NEAR(rect.color.g, 128.0f / 255.0f, 1e-6);
    EXPECT_EQ(rect.color.b, 0.0f);
    EXPECT_EQ(rect.color.a, 1.0f);

    const auto& disc = picture->polygons[1];
    // Only a lower bound is checked, so a finer ring still passes as long as each point stays 10
    // from the centre.
    EXPECT_GE(disc.points.size(), 24u);
    for (const Vector2& p : disc.points) EXPECT_NEAR(std::hypot(p.x - 100.0f, p.y - 40.0f), 10.0f, 1e-3);
    EXPECT_NEAR(disc.color.a, 128.0f / 255.0f, 1e-6);

    EXPECT_EQ(picture->polygons[2].points.size(), 3u);
    EXPECT_EQ(picture->polygons[2].color.g, 1.0f);
    EXPECT_EQ(picture->polygons[2].color.a, 0.5f);

    // The first segment, (0, 0) to (10, 0) at width 2: from x -1 to 11, y -1 to 1.
    float left = 1e9f, right = -1e9f, low = 1e9f, high = -1e9f;
    // The bounds start inside out, so the first point replaces them all. Comparing bounds leaves
    // the order of the quad's corners free.
    for (const Vector2& p : picture->polygons[3].points) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        low = std::min(low, p.y);
        high = std::max(high, p.y);
    }
    EXPECT_NEAR(left, -1.0f, 1e-5);
    EXPECT_NEAR(right, 11.0f, 1e-5);
    EXPECT_NEAR(low, -1.0f, 1e-5);
    EXPECT_NEAR(high, 1.0f, 1e-5);
}

TEST(ShapePictureTest, FilesThatAreNoPictureAreRefusedWithTheReason) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {R"([])", "a picture is an object"},
        {R"({"shapes": [{"rect": [0, 0, 1, 1], "color": "#FFFFFF"}]})", "\"size\" is [w, h]"},
        {R"({"size": [0, 10], "shapes": [{"rect": [0, 0, 1, 1], "color": "#FFFFFF"}]})",
         "\"size\" is [w, h]"},
        {R"({"size": [10, 10], "shapes": []})", "a picture needs a list of shapes"},
        {R"({"size": [10, 10], "shapes": [{"rect": [0, 0, 1, 1]}]})", "shapes[0]: a shape needs a \"color\""},
        {R"({"size": [10, 10], "shapes": [{"rect": [0, 0, 1, 1], "color": "#GG0000"}]})",
         "needs a \"color\""},
        {R"({"size": [10, 10], "shapes": [{"rect": [0, 0, 1, 1], "color": "red"}]})", "needs a \"color\""},
        {R"({"size": [10, 10], "shapes": [{"rect": [0, 0, 1, 1], "color": [2, 0, 0]}]})",
         "needs a \"color\""},
        {R"({"size": [10, 10], "shapes": [{"rect": [0, 0, -1, 1], "color": "#FFFFFF"}]})",
         "its size positive"},
        {R"({"size": [10, 10], "shapes": [{"disc": [0, 0], "color": "#FFFFFF"}]})",
         "a \"disc\" is [x, y, radius]"},
        {R"({"size": [10, 10], "shapes": [{"polygon": [[0, 0], [1, 1]], "color": "#FFFFFF"}]})",
         "three points"},
        {R"({"size": [10, 10], "shapes": [{"line": [[0, 0], [1, 1]], "width": 0, "color": "#FFFFFF"}]})",
         "\"width\" is a positive number"},
        {R"({"size": [10, 10], "shapes": [{"star": [0, 0], "color": "#FFFFFF"}]})",
         "shapes[0]: a shape is none of"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ShapePicture::FromJson(Json::parse(c.text), "x", &error)) << c.text;
        // The expected text is only a part of the message, so the wording around it may change.
        // Where it includes "shapes[0]", the message must also say which shape is at fault.
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " gave: " << error;
    }
}

}  // namespace
}  // namespace Velmora::Engine
