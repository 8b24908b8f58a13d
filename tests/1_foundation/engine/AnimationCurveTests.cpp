/*
 * Checks the evaluation of keyframe curves and their conversion to and from JSON. Curves are built
 * from lists of time, value, incoming and outgoing slope, and evaluated inside, on and outside
 * their keys. The JSON test reads a curve, writes it back and reads it again, then feeds in
 * malformed texts that must yield an error message and no curve.
 */
#include "1_foundation/engine/AnimationCurve.h"

#include "1_foundation/engine/Json.h"

#include <gtest/gtest.h>

namespace Velmora::Engine {
namespace {

TEST(AnimationCurve, HermiteSegmentsClampedOutsideTheKeys) {
    // From (0, 0) with slope 0 to (1, 1) with slope 0: the smoothstep curve.
    const AnimationCurve smooth({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.5f), 0.5f);
    // Smoothstep is 3t² - 2t³, so at 0.25 it gives 0.1875 - 0.03125 = 0.15625, where a straight
    // line would give 0.25.
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.25f), 0.15625f);
    EXPECT_EQ(smooth.Evaluate(-3.0f), 0.0f);
    EXPECT_EQ(smooth.Evaluate(7.0f), 1.0f);

    // Slopes of 1 on a straight line keep it straight; keys given out of order are sorted.
    const AnimationCurve line({{2.0f, 4.0f, 1.0f, 1.0f}, {0.0f, 2.0f, 1.0f, 1.0f}});
    // The keys are 2 apart, so slopes must be scaled by that length; unscaled, the curve would
    // leave the line y = 2 + t here.
    EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 2.5f);
    EXPECT_FLOAT_EQ(line.Evaluate(1.5f), 3.5f);
    EXPECT_EQ(line.Keys().front().time, 0.0f);

    // Three keys: each segment uses its own pair.
    const AnimationCurve peak({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 2.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f, 0.0f}});
    EXPECT_FLOAT_EQ(peak.Evaluate(1.0f), 2.0f);
    EXPECT_FLOAT_EQ(peak.Evaluate(1.5f), 1.0f);

    // No keys gives 0 everywhere, and a single key holds its value at any time, even before its
    // own.
    EXPECT_EQ(AnimationCurve().Evaluate(0.3f), 0.0f);
    EXPECT_EQ(AnimationCurve({{1.0f, 5.0f, 0.0f, 0.0f}}).Evaluate(0.0f), 5.0f);
}

TEST(AnimationCurve, ReadsKeysFromJsonAndRefusesMalformedOnes) {
    const auto json = ParseJson(
        R"({"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 1}, {"time": 1, "value": 1}]})",
        "c.json");
    ASSERT_TRUE(json.has_value());
    std::string error;
    const auto curve = AnimationCurve::FromJson(*json, &error);
    ASSERT_TRUE(curve.has_value()) << error;
    ASSERT_EQ(curve->Keys().size(), 2u);
    EXPECT_EQ(curve->Keys()[0].outTangent, 1.0f);
    // The second key leaves out its slopes, which then read as 0.
    EXPECT_EQ(curve->Keys()[1].inTangent, 0.0f);
    const auto again = AnimationCurve::FromJson(curve->ToJson());
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->Evaluate(0.3f), curve->Evaluate(0.3f));

    // Each text is valid JSON, so parsing succeeds and the refusal comes from FromJson: no object,
    // keys not a list, a key that is no object, a time that is no number.
    for (const char* bad :
         {R"([1, 2])", R"({"keys": 3})", R"({"keys": [1]})", R"({"keys": [{"time": "soon"}]})"}) {
        // Cleared each time, or the message of the previous text would satisfy the check.
        error.clear();
        EXPECT_FALSE(AnimationCurve::FromJson(*ParseJson(bad, "bad.json"), &error).has_value()) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
    // An object without keys is accepted as an empty curve rather than refused.
    EXPECT_TRUE(AnimationCurve::FromJson(Json::object())->Keys().empty());
}

}  // namespace
}  // namespace Velmora::Engine
