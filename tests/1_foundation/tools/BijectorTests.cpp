/*
 * Checks a seat-shaped curve on [0, 1] and the inversion of cardinal directions, two helpers that
 * share nothing but this place. The curve is probed at its fixed points and with arguments outside
 * its range. The direction test also passes values that have no inverse and reads the resulting
 * asserts back through a log subscription, with the log's echo switched off meanwhile.
 */
#include <gtest/gtest.h>

#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/tools/Bijector.h"
#include "1_foundation/tools/CardinalDirectionExtensions.h"

#include <cmath>
#include <string>
#include <vector>

namespace Velmora::Tools {
namespace {

TEST(Bijector, SeatPassesThroughItsThreeAnchors) {
    for (float weight : {0.0f, 1.0f, 3.5f}) {
        for (float a : {0.2f, 0.5f, 0.9f}) {
            const float m = 0.4f;
            EXPECT_FLOAT_EQ(Bijector::DoubleOddPolynomialSeat(0.0f, m, weight, a), 0.0f);
            // The input equals the seat position a, so the result must be m = 0.4 whatever the
            // weight.
            EXPECT_FLOAT_EQ(Bijector::DoubleOddPolynomialSeat(a, m, weight, a), m);
            EXPECT_FLOAT_EQ(Bijector::DoubleOddPolynomialSeat(1.0f, m, weight, a), 1.0f);
        }
    }
    // A heavier weight flattens the curve around the seat.
    const float light = Bijector::DoubleOddPolynomialSeat(0.4f, 0.5f, 0.0f, 0.5f);
    // At 0.4, just left of the seat at 0.5, a flatter curve lies closer to the main value 0.5,
    // hence the smaller gap.
    const float heavy = Bijector::DoubleOddPolynomialSeat(0.4f, 0.5f, 2.0f, 0.5f);
    EXPECT_LT(0.5f - heavy, 0.5f - light);
    // The main value is held in [0, 1] and the seat away from the ends.
    EXPECT_FLOAT_EQ(Bijector::DoubleOddPolynomialSeat(0.5f, 3.0f, 1.0f, 0.5f), 1.0f);
    // Input and seat are both 0, so an unguarded ratio of the two would be 0/0 and give NaN.
    EXPECT_TRUE(std::isfinite(Bijector::DoubleOddPolynomialSeat(0.0f, 0.5f, 1.0f, 0.0f)));
}

TEST(CardinalDirectionExtensions, InvertsTheFourDirectionsAndAssertsOnOthers) {
    EXPECT_EQ(CardinalDirectionExtensions::EGetInverse(CardinalDirection::Up), CardinalDirection::Down);
    EXPECT_EQ(CardinalDirectionExtensions::EGetInverse(CardinalDirection::Right), CardinalDirection::Left);
    EXPECT_EQ(CardinalDirectionExtensions::EGetInverse(CardinalDirection::Down), CardinalDirection::Up);
    EXPECT_EQ(CardinalDirectionExtensions::EGetInverse(CardinalDirection::Left), CardinalDirection::Right);

    Engine::PlatformLog::SetEcho(false);
    std::vector<std::string> asserts;
    // The callback captures asserts by reference, so it must not be called after this test body
    // ends.
    auto subscription = Engine::PlatformLog::OnMessage().Subscribe([&](const Engine::LogMessage& m) {
        if (m.type == Engine::LogType::Assert) asserts.push_back(m.text);
    });
    // Both values fall back to Down, and each assert names its value: by name for None, by number
    // for 9.
    EXPECT_EQ(CardinalDirectionExtensions::EGetInverse(CardinalDirection::None), CardinalDirection::Down);
    EXPECT_EQ(CardinalDirectionExtensions::EGetInverse(static_cast<CardinalDirection>(9)),
              CardinalDirection::Down);
    Engine::PlatformLog::SetEcho(true);
    EXPECT_EQ(asserts, (std::vector<std::string>{"Unimplemented direction for EGetInverse: None",
                                                 "Unimplemented direction for EGetInverse: 9"}));
}

}  // namespace
}  // namespace Velmora::Tools
