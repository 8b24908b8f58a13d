/*
 * Runs small JSON layouts through a FieldReader into a UIShape and counts the polygons kept and
 * the problems reported. A table covers well-formed and malformed entries; the first row is then
 * read again to check colours, order and the points made for a disc.
 */
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/Json.h"
#include "6_screens/events/view/UIShape.h"

#include <gtest/gtest.h>

#include <string>

namespace Velmora::Dialogs {
namespace {

// A shape drawn from a layout: every well-formed polygon and disc is kept in order, each
// malformed one is reported with its place in its list and left out, and the rest still draw.
TEST(UIShapeLayoutTest, AShapeReadsItsPolygonsAndDiscsAndReportsEachMalformedOne) {
    struct LayoutRow {
        const char* name;
        const char* fields;
        std::size_t polygons;  // kept, polygons and discs together
        std::size_t problems;
    };
    // In the third row the last disc names no segments and is still kept, so that field is
    // optional, while a radius is required and must be above 0. In the last row each wrongly typed
    // list counts as one problem, whatever it holds.
    const LayoutRow rows[] = {
        {"polygons then discs, colour optional",
         R"({"color": [0.2, 0.4, 0.6, 1],
             "polygons": [{"points": [[0, 0], [0, 10], [10, 0]], "color": [1, 0, 0, 0.5]},
                          {"points": [[0, 0], [5, 10], [10, 10], [10, 0]]}],
             "discs": [{"centre": [5, 5], "radius": 3, "segments": 8}]})",
         3, 0},
        {"two points, a point of three numbers, a colour of two",
         R"({"polygons": [{"points": [[0, 0], [1, 1]]},
                          {"points": [[0, 0], [0, 1, 2], [1, 0]]},
                          {"points": [[0, 0], [0, 1], [1, 0]], "color": [1, 1]},
                          {"points": [[0, 0], [0, 1], [1, 0]]}]})",
         1, 3},
        {"a disc without radius, one of radius 0, one of two segments",
         R"({"discs": [{"centre": [0, 0]}, {"centre": [0, 0], "radius": 0},
                       {"centre": [0, 0], "radius": 2, "segments": 2}, {"centre": [1, 1], "radius": 2}]})",
         1, 3},
        {"lists that are not lists", R"({"polygons": {"points": []}, "discs": 3})", 0, 2},
    };
    for (const LayoutRow& row : rows) {
        SCOPED_TRACE(row.name);
        const Engine::Json json = Engine::Json::parse(row.fields);
        // A new reader and shape for each row, so that problems and polygons do not add up across
        // rows.
        Engine::FieldReader fields(json);
        UIShape shape;
        shape.Read(fields);
        fields.Finish();
        EXPECT_EQ(shape.Polygons().size(), row.polygons);
        EXPECT_EQ(fields.Problems().size(), row.problems);
    }

    const Engine::Json json = Engine::Json::parse(rows[0].fields);
    Engine::FieldReader fields(json);
    UIShape shape;
    shape.Read(fields);
    EXPECT_EQ(shape.color, (Engine::Color{0.2f, 0.4f, 0.6f, 1.0f}));
    // Asserted, not just expected, because the lines below index up to 2.
    ASSERT_EQ(shape.Polygons().size(), 3u);
    EXPECT_EQ(shape.Polygons()[0].color, (Engine::Color{1.0f, 0.0f, 0.0f, 0.5f}));
    EXPECT_EQ(shape.Polygons()[1].color, (Engine::Color{1.0f, 1.0f, 1.0f, 1.0f}))
        << "white, for the graphic's tint";
    EXPECT_EQ(shape.Polygons()[1].points.size(), 4u);
    // The disc follows the two polygons, so it has index 2; its 8 segments give 8 points, with no
    // centre and no repeated closing point.
    EXPECT_EQ(shape.Polygons()[2].points.size(), 8u);
    // The outline starts straight to the right of the centre: 5 + 3 = 8.
    EXPECT_FLOAT_EQ(shape.Polygons()[2].points[0].x, 8.0f);
}

}  // namespace
}  // namespace Velmora::Dialogs
