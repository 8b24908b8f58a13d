/*
 * Checks the calculations behind the system map's widgets as plain values, with no scene or frame
 * loop. The fuel tests go from refuel level to gauge ranges, from fuel found to the share on each
 * gauge, and from a range and weights to section heights, fill target and counter. The map tests
 * feed a seeded randomizer into the layout builder, then step the planets' motion by hand. The
 * last test maps lock flags to a label key.
 */
#include "6_screens/exploration/view/NeonUnitSections.h"
#include "6_screens/exploration/view/RefuelGauges.h"
#include "6_screens/exploration/view/SystemPOIButtonContent.h"
#include "6_screens/exploration/view/SystemVizLayout.h"

#include "1_foundation/tools/SeededRandomizer.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace Velmora::Exploration {
namespace {

// --- The refuel panel's gauges

TEST(RefuelGaugesTest, EachRefuelLevelSetsBothGaugesUp) {
    struct LevelCase {
        int level;
        GaugeSetup normal;
        GaugeSetup upgrade;
    };
    // Each level keeps what the one before it gave: level 1 raises the base gauge's minimum from 0
    // to 1, level 2 turns the upgrade gauge on with a maximum of 1, and level 3 lifts that maximum
    // to 3. While off, the upgrade gauge still carries the range 0 to 3.
    const LevelCase cases[] = {
        {0, {true, 0, 3, false}, {false, 0, 3, true}},
        {1, {true, 1, 3, false}, {false, 0, 3, true}},
        {2, {true, 1, 3, false}, {true, 0, 1, true}},
        {3, {true, 1, 3, false}, {true, 0, 3, true}},
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(c.level);
        const RefuelGaugeSetups setups = GaugeSetupsForRefuelLevel(c.level);
        for (const auto& [got, want] :
             {std::pair{setups.normal, c.normal}, std::pair{setups.upgrade, c.upgrade}}) {
            EXPECT_EQ(got.active, want.active);
            EXPECT_EQ(got.minFuel, want.minFuel);
            EXPECT_EQ(got.maxFuel, want.maxFuel);
            EXPECT_EQ(got.isFromUpgrade, want.isFromUpgrade);
        }
    }
}

TEST(RefuelGaugesTest, TheGaugesShareTheFuelFound) {
    struct ShareCase {
        int generated;
        int fromUpgrade;
        int normal;
        int upgrade;
    };
    // In each row the two shares add up to the fuel generated. The base gauge holds at most 3, so
    // 5 splits into 3 and 2. It also takes a unit from the upgrade when it would otherwise show
    // none: 2 generated, both from the upgrade, gives 1 and 1 rather than 0 and 2.
    const ShareCase cases[] = {
        {5, 0, 3, 2},  // forced above the base range
        {1, 1, 1, 0},  // the upgrade's unit shows on the base gauge
        {3, 1, 2, 1}, {0, 0, 0, 0}, {2, 2, 1, 1}, {3, 0, 3, 0},
    };
    for (const ShareCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.generated << "/" << c.fromUpgrade);
        const VisualFuel visual = ComputeVisualFuel(c.generated, c.fromUpgrade);
        EXPECT_EQ(visual.normal, c.normal);
        EXPECT_EQ(visual.upgrade, c.upgrade);
    }
}

// --- The fuel gauge's sections

TEST(NeonUnitSectionsTest, TheRangeChoosesSectionsAndSpacing) {
    NeonUnitSections full;
    full.Init(0, 3);
    EXPECT_EQ(full.Spacing(), 5);
    // The stored maximum is one above the range's top, 3 + 1 = 4, matching the four sections for
    // fuel 0 to 3.
    EXPECT_EQ(full.StoredMaxFuel(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(full.SectionShown(i)) << i;

    NeonUnitSections upgraded;
    upgraded.Init(1, 3);
    EXPECT_EQ(upgraded.Spacing(), 4);
    EXPECT_FALSE(upgraded.SectionShown(0));
    for (int i = 1; i < 4; ++i) EXPECT_TRUE(upgraded.SectionShown(i)) << i;
}

TEST(NeonUnitSectionsTest, SectionHeightsFollowTheWeightsOverAFloor) {
    NeonUnitSections full;
    full.Init(0, 3);
    full.SetSizeFromPercent({25, 25, 50, 0});
    // floor 0.05 each, then 0.8 of the normalised weights; no floor for a weight of 0 above 1.
    const std::array<float, 4> raw{0.05f + 0.2f, 0.05f + 0.2f, 0.05f + 0.4f, 0.0f};
    const float sum = raw[0] + raw[1] + raw[2];
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(full.StepPercent(i), raw[static_cast<std::size_t>(i)] / sum, 1e-6f) << i;

    // From 1: section 0 folds into 1, and a weight of 0 for one fuel still gets the floor.
    NeonUnitSections upgraded;
    upgraded.Init(1, 3);
    upgraded.SetSizeFromPercent({50, 0, 50, 0});
    EXPECT_EQ(upgraded.StepPercent(0), 0.0f);
    // Sections 1 and 2 each come to 0.1 + 0.4 = 0.5 before the division by their total of 1, so
    // they share the gauge equally.
    EXPECT_NEAR(upgraded.StepPercent(1), (0.1f + 0.4f) / (0.5f + 0.5f), 1e-6f);
    EXPECT_NEAR(upgraded.StepPercent(2), 0.5f, 1e-6f);
    EXPECT_EQ(upgraded.StepPercent(3), 0.0f);
}

TEST(NeonUnitSectionsTest, TheFillStopsInsideTheSectionObtainedAndTheCounterFollows) {
    NeonUnitSections full;
    full.Init(0, 3);
    full.SetSizeFromPercent({1, 1, 1, 1});
    for (int fuel = 0; fuel < 4; ++fuel) {
        for (const float r : {0.0f, 0.5f, 1.0f}) {
            const float target = full.FillTarget(fuel, r);
            // Equal weights make each section 0.25 high, and the random value places the fill
            // between 20% and 90% of the section. Fuel 2 with 0.5 gives 0.5 + 0.25 * 0.55 =
            // 0.6375. Staying clear of both edges lets the counter read the same fuel back from
            // the height, even at 0 and 1.
            EXPECT_NEAR(target, 0.25f * static_cast<float>(fuel) + 0.25f * (0.2f + 0.7f * r), 1e-6f);
            EXPECT_EQ(full.CounterFor(target), fuel) << fuel << " " << r;
        }
    }
    // From 1 the counter shows 1 from the start, since section 0 is empty.
    NeonUnitSections upgraded;
    upgraded.Init(1, 3);
    upgraded.SetSizeFromPercent({1, 1, 1, 1});
    EXPECT_EQ(upgraded.CounterFor(0.0f), 1);
}

// --- The map's layout

std::vector<bool> SunFirst(int _count) {
    std::vector<bool> sun(static_cast<std::size_t>(_count), false);
    // A count of 0 gives an empty list, so there is no first entry to mark.
    if (_count > 0) sun[0] = true;
    return sun;
}

TEST(SystemVizLayoutTest, OneSystemBuildsTheSameLayoutTwice) {
    const std::vector<bool> points = SunFirst(6);
    Tools::SeededRandomizer first(4242);
    // The second generator is taken before the first has drawn anything, and each build gets its
    // own; sharing one would make the second layout continue the sequence instead of repeating it.
    Tools::SeededRandomizer second = first.GetReseted();
    const SystemVizLayout a = BuildSystemVizLayout(first, points, 88);
    const SystemVizLayout b = BuildSystemVizLayout(second, points, 88);
    ASSERT_EQ(a.orbits.size(), 5u);
    ASSERT_EQ(b.orbits.size(), 5u);
    EXPECT_EQ(a.tiltX, b.tiltX);
    EXPECT_EQ(a.tiltY, b.tiltY);
    EXPECT_GE(a.tiltX, 40.0f);
    EXPECT_LT(a.tiltX, 50.0f);
    EXPECT_GE(a.tiltY, -34.0f);
    EXPECT_LT(a.tiltY, -24.0f);
    for (std::size_t i = 0; i < a.orbits.size(); ++i) {
        SCOPED_TRACE(i);
        // Point 0 is the sun and gets no orbit, so orbit i belongs to point i + 1.
        EXPECT_EQ(a.orbits[i].poiIndex, static_cast<int>(i) + 1);
        EXPECT_EQ(a.orbits[i].ellipsis.Width(), b.orbits[i].ellipsis.Width());
        EXPECT_EQ(a.orbits[i].ellipsis.Height(), b.orbits[i].ellipsis.Height());
        EXPECT_EQ(a.orbits[i].ellipsis.speed, b.orbits[i].ellipsis.speed);
        EXPECT_EQ(a.orbits[i].lineTurnDegrees, b.orbits[i].lineTurnDegrees);
        EXPECT_EQ(a.orbits[i].planetScale, b.orbits[i].planetScale);
        EXPECT_GE(a.orbits[i].planetScale, 0.3f);
        EXPECT_LT(a.orbits[i].planetScale, 0.35f);
        EXPECT_GE(a.orbits[i].lineTurnDegrees, 0.0f);
        EXPECT_LE(a.orbits[i].lineTurnDegrees, 89.75f);
        EXPECT_EQ(a.orbits[i].ellipsis.Points().size(), 89u);
    }
    // Two integers for the tilt, then five draws per orbit.
    EXPECT_EQ(first.GenerationCount(), 2 + 5 * 5);
}

TEST(SystemVizLayoutTest, EachOrbitIsWiderAndTallerThanTheLast) {
    for (const int seed : {1, 77, 2024, 99999}) {
        Tools::SeededRandomizer randomizer(seed);
        const SystemVizLayout layout = BuildSystemVizLayout(randomizer, SunFirst(8), 88);
        ASSERT_EQ(layout.orbits.size(), 7u);
        const Tools::Ellipsis& innermost = layout.orbits[0].ellipsis;
        EXPECT_GE(innermost.Width(), 1.5f);
        EXPECT_LT(innermost.Width(), 1.75f);
        EXPECT_GE(innermost.Height(), 1.25f);
        EXPECT_LT(innermost.Height(), 1.5f);
        for (std::size_t i = 1; i < layout.orbits.size(); ++i) {
            const float dw = layout.orbits[i].ellipsis.Width() - layout.orbits[i - 1].ellipsis.Width();
            const float dh = layout.orbits[i].ellipsis.Height() - layout.orbits[i - 1].ellipsis.Height();
            // The steps come from subtracting two accumulated floats, so the bounds of 0.4 and 0.7
            // get a little slack for rounding.
            EXPECT_GE(dw, 0.4f - 1e-5f) << seed << " " << i;
            EXPECT_LT(dw, 0.7f + 1e-5f) << seed << " " << i;
            EXPECT_GE(dh, 0.4f - 1e-5f) << seed << " " << i;
            EXPECT_LT(dh, 0.7f + 1e-5f) << seed << " " << i;
        }
    }
}

TEST(SystemVizLayoutTest, ASunOnlySystemBuildsNoOrbitAndAnySunIsSkipped) {
    Tools::SeededRandomizer randomizer(3);
    EXPECT_TRUE(BuildSystemVizLayout(randomizer, SunFirst(1), 88).orbits.empty());
    // The tilt is drawn even when there is no orbit to build.
    EXPECT_EQ(randomizer.GenerationCount(), 2);
    // Two suns, or none: one orbit per point that is not a sun, whatever their number.
    const std::vector<bool> twoSuns{true, false, true, false};
    EXPECT_EQ(BuildSystemVizLayout(randomizer, twoSuns, 88).orbits.size(), 2u);
    const std::vector<bool> noSun{false, false};
    EXPECT_EQ(BuildSystemVizLayout(randomizer, noSun, 88).orbits.size(), 2u);
}

TEST(SystemVizLayoutTest, TheSixthButtonStartsThreeQuartersOfASecondAfterTheHalo) {
    EXPECT_FLOAT_EQ(SystemVizAppearance::ButtonDelay(0), 0.0f);
    // Index 5 is the sixth button; 0.75 seconds over five steps is 0.15 seconds a button.
    EXPECT_FLOAT_EQ(SystemVizAppearance::ButtonDelay(5), 0.75f);
}

TEST(SystemVizLayoutTest, HoveringSlowsThePlanetsUntilTheyStopAndLeavingRestartsThem) {
    SystemVizMotion motion;
    EXPECT_TRUE(motion.Step(0.1f, 60.0f, false));
    EXPECT_FLOAT_EQ(motion.elapsedAnimationTime, 0.1f);
    motion.deceleration = 0.9f;
    int frames = 0;
    float expected = 1.0f;
    while (motion.Step(0.1f, 60.0f, false)) {
        expected *= 0.9f;
        // The expected factor shrinks by a tenth each frame and snaps to 0 once below 0.1; without
        // the snap it would only creep towards 0 and the loop would run into the 100-frame limit.
        EXPECT_NEAR(motion.rotationFactor, expected < 0.1f ? 0.0f : expected, 1e-5f);
        ++frames;
        ASSERT_LT(frames, 100);
    }
    EXPECT_EQ(motion.rotationFactor, 0.0f);
    // 0.9^22 is the first power below 0.1: the planets still move on that frame, then stop.
    EXPECT_EQ(frames, 22);
    const float stoppedAt = motion.elapsedAnimationTime;
    EXPECT_FALSE(motion.Step(0.1f, 60.0f, false));
    EXPECT_EQ(motion.elapsedAnimationTime, stoppedAt);
    motion.deceleration = 1.0f;
    // The restart sets the factor as well as the deceleration, since multiplying a factor of 0 by
    // 1 would leave it at 0.
    motion.rotationFactor = 1.0f;
    EXPECT_TRUE(motion.Step(0.1f, 60.0f, false));
    EXPECT_FLOAT_EQ(motion.rotationFactor, 1.0f);
    // The cycle wraps once past its length; a laid-flat map does not move.
    motion.elapsedAnimationTime = 59.95f;
    motion.Step(0.1f, 60.0f, false);
    // 59.95 + 0.1 = 60.05, and taking off the 60-second cycle leaves 0.05. Keeping the remainder
    // avoids a jump in the planets' positions at the wrap.
    EXPECT_NEAR(motion.elapsedAnimationTime, 0.05f, 1e-4f);
    const float flat = motion.elapsedAnimationTime;
    // The factor is still 1 here, so it is the last argument alone that holds the time still.
    EXPECT_FALSE(motion.Step(0.1f, 60.0f, true));
    EXPECT_EQ(motion.elapsedAnimationTime, flat);
}

// --- The navigate button's label

TEST(NavigateButtonLabelTest, TheLabelFollowsTheLockReasons) {
    using L = NavigateLockContext;
    struct LockCase {
        L flags;
        const char* key;
    };
    // The fuel label appears only when fuel is the sole reason; adding another flag to it gives
    // the general disabled label.
    const LockCase cases[] = {
        {L::None, "velx.ui.miniSystem.navigateButton.label"},
        {L::Fuel, "velx.ui.miniSystem.navigateButton.noFuelLabel"},
        {L::Event, "velx.ui.miniSystem.navigateButton.disabledLabel"},
        {L::Fuel | L::Event, "velx.ui.miniSystem.navigateButton.disabledLabel"},
        {L::Expedition | L::DestinationSelection, "velx.ui.miniSystem.navigateButton.disabledLabel"},
    };
    for (const LockCase& c : cases) EXPECT_STREQ(NavigateButtonLabelKey(c.flags), c.key);
    // Refuelled with the event still set, the label stays disabled until the event clears.
    L flags = L::Fuel | L::Event;
    flags = flags & ~L::Fuel;
    EXPECT_STREQ(NavigateButtonLabelKey(flags), "velx.ui.miniSystem.navigateButton.disabledLabel");
    flags = flags & ~L::Event;
    EXPECT_STREQ(NavigateButtonLabelKey(flags), "velx.ui.miniSystem.navigateButton.label");
}

}  // namespace
}  // namespace Velmora::Exploration
