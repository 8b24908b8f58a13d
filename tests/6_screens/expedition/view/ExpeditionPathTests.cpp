/*
 * Checks the expedition's route from the grid up: first the points built from a tiled texture,
 * with their neighbours and weights, then the route and stops that Init lays over such a grid,
 * then the timed walk along them. Randomness comes in through a seeded randomizer, so a route can
 * be built twice and compared point by point. The walk test also changes the shared time manager
 * and content root and puts both back at its end. The last test feeds Init values it has to turn
 * down.
 */
#include "6_screens/expedition/view/ExpeditionPathGrid.h"
#include "6_screens/expedition/view/ExpeditionPathViz.h"

#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "1_foundation/ui/TimeManager.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Velmora::Expedition {
namespace {

// Builds a flat, opaque grey image. With no contrast in the texture the route owes its shape to
// the seed alone, and a test can still repaint single texels.
Engine::Image PathTestImage(int _width, int _height, std::uint8_t _grey) {
    Engine::Image image(_width, _height);
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            std::uint8_t* texel = image.Pixel(x, y);
            texel[0] = texel[1] = texel[2] = _grey;
            texel[3] = 255;
        }
    }
    return image;
}

TEST(ExpeditionPathGridTest, CornersEdgesAndInnerPointsHaveThreeFiveAndEightShuffledNeighbours) {
    Tools::SeededRandomizer randomizer(12);
    ExpeditionPathGrid grid(PathTestImage(4, 4, 0), 1, 1, 0, 1.0f, randomizer);
    struct NeighbourCase {
        float x, y;
        int count;
    };
    for (const NeighbourCase& c :
         {NeighbourCase{0, 0, 3}, {3, 3, 3}, {0, 2, 5}, {2, 0, 5}, {1, 1, 8}, {2, 2, 8}}) {
        // The list starts with a stale null entry: a corner must still end at 3 entries, not 4, so
        // filling has to drop what was there.
        std::vector<Tools::IPathItem*> list{nullptr};
        const int before = randomizer.GenerationCount();
        grid.GetAt(c.x, c.y)->FillWithNeighbours(list);
        EXPECT_EQ(static_cast<int>(list.size()), c.count) << c.x << "," << c.y;
        // Shuffling n entries takes n - 1 draws: 2 for a corner, 7 for an inner point.
        EXPECT_EQ(randomizer.GenerationCount() - before, c.count - 1) << c.x << "," << c.y;
    }
}

TEST(ExpeditionPathGridTest, IndicesOutsideTheGridGiveMinusOneAndNoPoint) {
    Tools::SeededRandomizer randomizer(1);
    ExpeditionPathGrid grid(PathTestImage(2, 2, 0), 3, 2, 0, 1.0f, randomizer);
    ASSERT_EQ(grid.Width(), 6);
    ASSERT_EQ(grid.Height(), 4);
    // A y of -0.5 would truncate to row 0, so the range has to be checked before the conversion to
    // int.
    for (auto [x, y] : {std::pair{6.0f, 0.0f}, {0.0f, 4.0f}, {-1.0f, 0.0f}, {0.0f, -0.5f}}) {
        EXPECT_EQ(grid.IndicesToSingleIndex(x, y), -1) << x << "," << y;
        EXPECT_EQ(grid.GetAt(x, y), nullptr);
    }
    // Fractions are cut, not rounded: column 5 of row 3 gives 5 + 18 = 23, the last of the 24
    // points.
    EXPECT_EQ(grid.IndicesToSingleIndex(5.9f, 3.2f), 5 + 6 * 3);
}

TEST(ExpeditionPathGridTest, WeightsFollowBrightnessAndTheTilesAreMirrored) {
    Tools::SeededRandomizer randomizer(1);
    // Black keeps a small weight of 0.01 instead of dropping to zero.
    EXPECT_FLOAT_EQ(
        ExpeditionPathGrid(PathTestImage(4, 4, 0), 1, 1, 0, 1.0f, randomizer).GetAt(1, 1)->Weight(), 0.01f);
    EXPECT_FLOAT_EQ(
        ExpeditionPathGrid(PathTestImage(4, 4, 255), 1, 1, 0, 1.0f, randomizer).GetAt(1, 1)->Weight(), 1.0f);
    // One white texel at column 0 of the bottom row: grid column Width - 1, and Width - 1 - n in the
    // second tile across.
    Engine::Image image = PathTestImage(4, 2, 0);
    std::uint8_t* texel = image.Pixel(0, 1);
    texel[0] = texel[1] = texel[2] = 255;
    ExpeditionPathGrid grid(image, 2, 1, 0, 1.0f, randomizer);
    // Four texels tiled twice make 8 columns, so texel column 0 lands on 7 and, one tile further,
    // on 3. Image row 1 is grid row 0.
    EXPECT_FLOAT_EQ(grid.GetAt(7, 0)->Weight(), 1.0f);
    EXPECT_FLOAT_EQ(grid.GetAt(3, 0)->Weight(), 1.0f);
    EXPECT_FLOAT_EQ(grid.GetAt(0, 0)->Weight(), 0.01f);
}

TEST(ExpeditionPathVizTest, SmoothingDepthStopsAndTheSameSeedGiveTheSameRoute) {
    Velmora::TestSupport::LogCapture log;
    // Halving 40 gives 20, 10 and 5, and the third is the first below 6.
    EXPECT_EQ(ExpeditionPathViz::NaturalifyDepth(6.0f, 40.0f), 3);
    // Five stops fill the 0.2 ceiling exactly: every share is 0.2, the last one after rounding.
    for (int stops = 5; stops <= 14; ++stops) {
        ExpeditionPathViz path;
        path.groundTexture = PathTestImage(16, 16, 60);
        path.gridTextureMipMapLevel = 1;
        path.Init(Tools::SeededRandomizer(stops), stops);
        ASSERT_EQ(static_cast<int>(path.StopsPercents().size()), stops);
        float previous = 0.0f;
        for (float percent : path.StopsPercents()) {
            // Fourteen stops are the most this floor allows: 14 * 0.07 = 0.98, while 15 would need
            // 1.05.
            EXPECT_GE(percent - previous, 0.07f - 1e-4f) << stops;
            EXPECT_LE(percent - previous, 0.2f + 1e-4f) << stops;
            previous = percent;
        }
        EXPECT_NEAR(path.StopsPercents().back(), 1.0f, 1e-4f) << stops;
        // Every segment of the found path is split in 2^3.
        EXPECT_EQ(path.Route().size(), static_cast<std::size_t>((path.FoundPathLength() - 1) * 8 + 1));
        ExpeditionPathViz again;
        again.groundTexture = path.groundTexture;
        // No mip level is set on this one, and its default has to lead to the same route.
        again.Init(Tools::SeededRandomizer(stops), stops);
        ASSERT_EQ(again.Route().size(), path.Route().size());
        for (std::size_t i = 0; i < path.Route().size(); ++i) {
            EXPECT_EQ(again.Route()[i].x, path.Route()[i].x);
            EXPECT_EQ(again.Route()[i].y, path.Route()[i].y);
        }
    }
}

TEST(ExpeditionPathVizTest, EightStopsWalkEightSecondsAtFactorOneAndFourAtTwo) {
    Velmora::TestSupport::LogCapture log;
    // The walk's sounds go through the content's audio table.
    Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
    for (auto [factor, seconds] : {std::pair{1.0f, 8.0f}, {2.0f, 4.0f}}) {
        UI::TimeManager::Reset();
        UI::TimeManager::Instance().SetUserSpeedupTimeFactor(factor);
        ExpeditionPathViz path;
        path.groundTexture = PathTestImage(16, 16, 60);
        path.Init(Tools::SeededRandomizer(3), 8);
        int stopsReached = 0;
        Engine::Subscription done = path.OnPathPartDone.Subscribe([&] { ++stopsReached; });
        float walked = 0.0f;
        const float frame = 1.0f / 50.0f;
        // The 20 second limit ends the loop when a stop is never reached, so the test fails
        // instead of hanging.
        while (stopsReached < 8 && walked < 20.0f) {
            // The walk halts at each stop and has to be started again for the next part.
            if (!path.Walking()) path.StartMoving();
            path.Walk(frame);
            // Frame time is added unscaled, so a factor of 2 shows up as 4 seconds instead of 8.
            walked += frame;
        }
        EXPECT_EQ(stopsReached, 8);
        EXPECT_NEAR(walked, seconds, 2 * frame) << factor;
        EXPECT_FLOAT_EQ(path.PercentForArrival(), 1.0f);
        // One dash per 0.5 % walked.
        EXPECT_NEAR(static_cast<float>(path.Dashes().size()), 200.0f, 1.0f);
    }
    UI::TimeManager::Reset();
    Engine::ContentPaths::Reset();
}

// A smoothing floor of 0 would split the route for ever, a grid under 6 points has no columns for
// its ends: both give the straight route across, reported.
TEST(ExpeditionPathVizTest, ValuesThatCannotBuildARouteGiveAStraightOneWithAReport) {
    struct UnsoundCase {
        float minDisplacement;
        int textureWidth, tilingX;
    };
    // The first two cases break the smoothing floor. The third has a valid floor, but 4 texels
    // tiled once give at most 4 columns.
    for (const UnsoundCase& c : {UnsoundCase{0.0f, 16, 3}, {-1.0f, 16, 3}, {6.0f, 4, 1}}) {
        // A capture for each case makes every one of them report on its own.
        Velmora::TestSupport::LogCapture log;
        log.Expect("cannot build a route");
        ExpeditionPathViz path;
        path.groundTexture = PathTestImage(c.textureWidth, 16, 60);
        path.minNaturalifyDisplacement = c.minDisplacement;
        path.textureTilingX = c.tilingX;
        path.Init(Tools::SeededRandomizer(5), 8);
        ASSERT_EQ(path.Route().size(), 2u);
        EXPECT_EQ(path.Route()[0].y, path.Route()[1].y);
        EXPECT_EQ(path.StopsPercents().size(), 8u) << "the stops still lie along it";
    }
}

}  // namespace
}  // namespace Velmora::Expedition
