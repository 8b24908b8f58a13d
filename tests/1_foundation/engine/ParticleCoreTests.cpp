#include "1_foundation/engine/ParticleCore.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace Velmora::Engine::Testing {
namespace {

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float INF = std::numeric_limits<float>::infinity();

// The rate's fractions add up across frames: a quarter of a particle a frame is one every fourth
// frame, never none (a budget that dropped the fraction) nor one a frame (one that rounded up).
TEST(ParticleBudget, CarriesTheOwedFractionAcrossFrames) {
    struct Case {
        float rate;
        float dt;
        int frames;
        int expected;
    };
    const Case cases[] = {
        {1.0f, 0.25f, 16, 4},   // a quarter a frame
        {3.0f, 0.25f, 8, 6},    // three quarters a frame
        {10.0f, 0.25f, 4, 10},  // two and a half a frame
        {0.5f, 0.5f, 3, 0},     // not yet a whole one
        {40.0f, 0.0f, 100, 0},  // a paused game emits nothing
    };
    for (const Case& c : cases) {
        ParticleCore::Budget budget;
        int total = 0;
        for (int frame = 0; frame < c.frames; ++frame) total += budget.Take(c.rate, c.dt);
        EXPECT_EQ(total, c.expected) << c.rate << " a second, frames of " << c.dt;
        EXPECT_GE(budget.Owed(), 0.0f);
        EXPECT_LT(budget.Owed(), 1.0f);
    }
}

// More than could ever live is held at the limit and owes nothing after; a rate that is not a
// number is forgotten and the budget runs on; a negative rate owes nothing and leaves what was owed.
TEST(ParticleBudget, HoldsHugeRatesAtTheLimitAndSurvivesBadOnes) {
    ParticleCore::Budget huge;
    EXPECT_EQ(huge.Take(1e9f, 1.0f), ParticleCore::particleLimit);
    EXPECT_EQ(huge.Owed(), 0.0f);
    EXPECT_EQ(huge.Take(INF, 1.0f), ParticleCore::particleLimit);
    EXPECT_EQ(huge.Take(2.0f, 0.25f), 0) << "owes nothing from the capped frames";

    ParticleCore::Budget bad;
    EXPECT_EQ(bad.Take(2.0f, 0.25f), 0);
    EXPECT_EQ(bad.Take(NaN, 0.25f), 0);
    EXPECT_EQ(bad.Owed(), 0.0f) << "a NaN owed would stop the emission for good";
    EXPECT_EQ(bad.Take(4.0f, 0.25f), 1);
    EXPECT_EQ(bad.Take(1.0f, NaN), 0);
    EXPECT_EQ(bad.Take(4.0f, 0.25f), 1);

    ParticleCore::Budget negative;
    EXPECT_EQ(negative.Take(2.0f, 0.25f), 0);
    EXPECT_EQ(negative.Take(-100.0f, 1.0f), 0);
    EXPECT_EQ(negative.Take(0.0f, 1.0f), 0);
    EXPECT_EQ(negative.Take(2.0f, 0.25f), 1) << "the half owed before is kept";

    negative.Take(2.0f, 0.25f);
    negative.Reset();
    EXPECT_EQ(negative.Take(2.0f, 0.25f), 0) << "a reset forgets the owed half";
}

TEST(ParticleBudget, CapsTheMaximumAndThePrewarmedField) {
    EXPECT_EQ(ParticleCore::Cap(-5), 0u);
    EXPECT_EQ(ParticleCore::Cap(64), 64u);
    EXPECT_EQ(ParticleCore::Cap(1'000'000), static_cast<std::size_t>(ParticleCore::particleLimit));

    struct Case {
        float rate;
        float lifetime;
        std::size_t cap;
        int expected;
    };
    const Case cases[] = {
        {10.0f, 2.0f, 30, 20}, {10.0f, 5.0f, 30, 30}, {INF, 2.0f, 30, 30},   {2.5f, 1.0f, 30, 2},
        {0.0f, 2.0f, 30, 0},   {-1.0f, 2.0f, 30, 0},  {NaN, 2.0f, 30, 0},    {10.0f, NaN, 30, 0},
        {10.0f, 0.0f, 30, 0},  {INF, 0.0f, 30, 0},    {10.0f, -2.0f, 30, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParticleCore::PrewarmCount(c.rate, c.lifetime, c.cap), c.expected)
            << c.rate << " a second for " << c.lifetime << " s";
}

// One seed gives one sequence, in [0, 1); the seed is taken at the first draw only.
TEST(ParticleSequence, IsItsSeedsOwnAndStaysInRange) {
    ParticleCore::Sequence a;
    ParticleCore::Sequence b;
    ParticleCore::Sequence other;
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        const float value = a.Next(7u);
        EXPECT_EQ(b.Next(i == 0 ? 7u : 99u), value);
        EXPECT_GE(value, 0.0f);
        EXPECT_LT(value, 1.0f);
        differs = differs || other.Next(8u) != value;
    }
    EXPECT_TRUE(differs);
}

// The living age, the old go without a new allocation, and only the living are moved.
TEST(ParticleAgeing, DropsTheOldAndMovesTheRestInPlace) {
    struct Mote {
        float age = 0.0f;
        int id = 0;
    };
    std::vector<Mote> motes{{0.0f, 1}, {0.92f, 2}, {0.5f, 3}, {0.95f, 4}, {0.1f, 5}};
    const Mote* storage = motes.data();
    std::vector<int> moved;
    moved.reserve(8);
    ParticleCore::Age(motes, 0.1f, 1.0f, [&moved](Mote& _m) { moved.push_back(_m.id); });
    EXPECT_EQ(motes.data(), storage);
    std::vector<int> left;
    for (const Mote& m : motes) left.push_back(m.id);
    EXPECT_EQ(left, (std::vector<int>{1, 5, 3}));
    EXPECT_EQ(moved, left);
    EXPECT_FLOAT_EQ(motes[0].age, 0.1f);

    ParticleCore::Age(motes, 0.0f, 0.0f, [](Mote&) { FAIL() << "nothing outlives a lifetime of zero"; });
    EXPECT_TRUE(motes.empty());
}

}  // namespace
}  // namespace Velmora::Engine::Testing
