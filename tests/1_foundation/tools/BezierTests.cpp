#include <gtest/gtest.h>

#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/tools/Bezier.h"
#include "1_foundation/tools/BezierPath.h"

#include <array>
#include <limits>
#include <string>
#include <vector>

namespace Velmora::Tools {
namespace {

using Engine::Vector2;
using Engine::Vector3;

// A straight curve along x whose parameter runs at constant speed.
Bezier StraightTen() {
    return Bezier({0, 0, 0}, {10.0f / 3.0f, 0, 0}, {20.0f / 3.0f, 0, 0}, {10, 0, 0});
}

TEST(Bezier, PointsTangentsAndLengths) {
    const Bezier curve({0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0});
    EXPECT_EQ(curve.GetPointAtPercent(0), Vector3(0, 0, 0));
    EXPECT_EQ(curve.GetPointAtPercent(1), Vector3(1, 0, 0));
    EXPECT_FLOAT_EQ(curve.GetPointAtPercent(0.5f).x, 0.5f);
    EXPECT_FLOAT_EQ(curve.GetPointAtPercent(0.5f).y, 0.75f);
    // Not clamped: past the end the cubic goes on.
    EXPECT_FLOAT_EQ(curve.GetPointAtPercent(1.5f).y, -2.25f);

    const Vector3 tangent = Bezier::InterpolateCubicBezierTan(0, {0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0});
    EXPECT_EQ(tangent, Vector3(0, 3, 0));
    EXPECT_EQ(Bezier::InterpolateCubicBezierTan(0.5f, {0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}),
              Vector3(1.5f, 0, 0));

    EXPECT_FLOAT_EQ(curve.GetStraightDistance(), 1.0f);
    EXPECT_EQ(curve.GetLength(0, 0, 1), 0.0f);
    const float fine = curve.GetLength(0.0f, 1.0f);
    EXPECT_GT(fine, 1.9f);  // the arc is about 2
    EXPECT_LT(fine, 2.1f);
    EXPECT_FLOAT_EQ(StraightTen().GetLength(4, 0.25f, 0.75f), 5.0f);

    Bezier reused;
    reused.UpdatePath({1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4});
    EXPECT_EQ(reused.GetPointAtPercent(1), Vector3(4, 4, 4));
}

TEST(Bezier, PointAtDistanceWalksSamplesAndInterpolatesOneSampleLate) {
    const Bezier straight = StraightTen();
    Vector3 position;

    // Amount 1 gives 100 samples 0.1 apart; the step reaching 1 is interpolated one sample beyond.
    const float travelled = straight.GetPointAtDistance(1.0f, position);
    EXPECT_NEAR(travelled, 1.0f, 1e-4f);
    EXPECT_NEAR(position.x, 1.1f, 1e-3f);

    EXPECT_EQ(straight.GetPointAtDistance(0.0f, position), 0.0f);
    EXPECT_EQ(position, Vector3(0, 0, 0));

    // More than ten chord lengths: fewer than one sample, so nothing is travelled and the
    // position is the end.
    EXPECT_EQ(straight.GetPointAtDistance(101.0f, position), 0.0f);
    EXPECT_EQ(position, Vector3(10, 0, 0));
    EXPECT_EQ(straight.GetPointAtDistance(-1.0f, position), 0.0f);
    EXPECT_EQ(position, Vector3(10, 0, 0));

    // Samples that run out before the amount: the walked length and the end point.
    const float whole = straight.GetPointAtDistance(20.0f, position);
    EXPECT_NEAR(whole, 10.0f, 1e-4f);
    EXPECT_EQ(position, Vector3(10, 0, 0));

    // A precision of 20 halves the sample spacing and so the lateness.
    straight.GetPointAtDistance(1.0f, position, 20);
    EXPECT_NEAR(position.x, 1.05f, 1e-3f);

    // An amount too small to count samples for is no move, not an endless walk.
    EXPECT_EQ(straight.GetPointAtDistance(std::numeric_limits<float>::denorm_min(), position), 0.0f);
    EXPECT_EQ(position, Vector3(0, 0, 0));
}

TEST(BezierPath, MeasuresCurvesAndMapsPercentsAndDistancesOntoThem) {
    const std::array<Bezier, 2> curves{
        StraightTen(), Bezier({10, 0, 0}, {10, 10.0f / 3.0f, 0}, {10, 20.0f / 3.0f, 0}, {10, 10, 0})};
    const BezierPath path(curves);
    ASSERT_EQ(path.beziers.size(), 2u);
    EXPECT_NEAR(path.beziers[0].bezierLength, 10.0f, 1e-4f);
    EXPECT_NEAR(path.length, 20.0f, 1e-3f);
    EXPECT_EQ(path.GetLength(0.2f, 0.4f), path.length);

    const Vector3 quarter = path.GetPointAtPercent(0.25f);
    EXPECT_NEAR(quarter.x, 5.0f, 1e-3f);
    EXPECT_NEAR(quarter.y, 0.0f, 1e-3f);
    const Vector3 threeQuarters = path.GetPointAtPercent(0.75f);
    EXPECT_NEAR(threeQuarters.x, 10.0f, 1e-3f);
    EXPECT_NEAR(threeQuarters.y, 5.0f, 1e-3f);
    EXPECT_EQ(path.GetPointAtPercent(1.5f), Vector3(10, 10, 0));

    Vector3 position;
    const float travelled = path.GetPointAtDistance(12.0f, position);
    EXPECT_NEAR(travelled, 12.0f, 1e-3f);
    EXPECT_NEAR(position.x, 10.0f, 1e-3f);
    EXPECT_GT(position.y, 2.0f);  // on the second curve, one sample late
    EXPECT_LT(position.y, 2.5f);

    EXPECT_NEAR(path.GetPointAtDistance(50.0f, position), path.length, 1e-3f);
    EXPECT_EQ(position, Vector3(10, 10, 0));
}

TEST(BezierPath, BuildsFromPointsAndRefusesPointsWithoutACurve) {
    const std::vector<Vector2> further{{2, 2}, {3, 0}};
    const BezierPath path({0, 0}, {1, 0}, further);
    ASSERT_EQ(path.beziers.size(), 3u);
    EXPECT_EQ(path.beziers[1].bezier.startPoint, Vector3(1, 0, 0));
    EXPECT_EQ(path.beziers[2].bezier.startPoint, Vector3(2, 2, 0));
    EXPECT_EQ(path.beziers[2].bezier.endPoint, Vector3(3, 0, 0));
    EXPECT_EQ(path.beziers[2].bezier.tangentStartPoint, Vector3(0, 0, 0));
    float sum = 0.0f;
    for (const BezierHolder& holder : path.beziers) sum += holder.bezierLength;
    EXPECT_FLOAT_EQ(path.length, sum);

    Engine::PlatformLog::SetEcho(false);
    std::vector<std::string> asserts;
    auto subscription = Engine::PlatformLog::OnMessage().Subscribe([&](const Engine::LogMessage& m) {
        if (m.type == Engine::LogType::Assert) asserts.push_back(m.text);
    });
    BezierPath empty;
    empty.AddPoint({1, 1, 0});
    Engine::PlatformLog::SetEcho(true);
    EXPECT_TRUE(empty.beziers.empty());
    EXPECT_EQ(asserts, std::vector<std::string>{"You must add first Bezier before adding points"});
    Vector3 position{5, 5, 5};
    EXPECT_EQ(empty.GetPointAtDistance(1.0f, position), 0.0f);
    EXPECT_EQ(position, Vector3(0, 0, 0));
    EXPECT_EQ(empty.GetPointAtPercent(0.5f), Vector3(0, 0, 0));
}

}  // namespace
}  // namespace Velmora::Tools
