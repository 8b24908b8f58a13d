/*
 * Splits an amount into a fixed number of random shares, each between a minimum and a maximum,
 * that add up to the amount. Request sets up a distributor from a process-wide pool; each value is
 * rolled within what the remaining shares still permit, then taken off the remaining amount.
 * EnsureDistributionEnded can then confirm that nothing is left, and Release hands the distributor
 * back for reuse.
 */
#include "1_foundation/tools/RandomDistributor.h"

#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/UnseededRandom.h"
#include "1_foundation/tools/NumberText.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace Velmora::Tools {

namespace {

struct DistributorPool {
    // Holds every distributor made, idle or handed out, until Reset; distributorPool points just
    // at the idle ones.
    std::vector<std::unique_ptr<RandomDistributor>> owned;
    std::vector<RandomDistributor*> distributorPool;
};

DistributorPool& Pool() {
    static DistributorPool pool;
    return pool;
}

// A distribution asked without a seed draws its seed from the unseeded source: a new one each
// game, the same play after play where that source is seeded (a replay, a screenshot).
int UnseededSeed() {
    return Engine::UnseededRandom::Range(0, std::numeric_limits<int>::max());
}

// A roll may pass a bound by the rounding of the amounts already taken: five shares of 0.2 out of 1.0
// leave 0.20000000000000007 for the last. Bounds are checked with this relative slack.
bool WithinBound(double _value, double _bound, bool _above) {
    const double slack = 1e-9 * std::max(1.0, std::fabs(_bound));
    return _above ? _value >= _bound - slack : _value <= _bound + slack;
}

// A roll converted to int; a roll past the requested count may be out of range or not a number.
int ToIntSafely(double _value) {
    // Written as a negated range test so that NaN, which fails both comparisons, also gives 0;
    // casting such values to int is undefined.
    if (!(_value >= -2147483648.0 && _value <= 2147483647.0)) return 0;
    return static_cast<int>(_value);
}

}  // namespace

RandomDistributor* RandomDistributor::Request(int _iterationCount, double _amountToDistribute,
                                              double _minByIteration, double _maxByIteration, int seed) {
    const double n = _iterationCount;
    // The limits must leave room for the amount: 4 shares of at least 0.3 need 1.2, so an amount
    // of 1.0 is reported, naming 0.25 as the limit.
    if (!(_amountToDistribute >= n * _minByIteration)) {
        Engine::PlatformLog::Assert(
            "Min value \"" + NumberText::Double(_minByIteration) +
            "\" too high for the constraint to be respected, min should be lower than " +
            NumberText::Double(_amountToDistribute / n));
    }
    if (!(_amountToDistribute <= n * _maxByIteration)) {
        Engine::PlatformLog::Assert(
            "Max value \"" + NumberText::Double(_maxByIteration) +
            "\" too low for the constraint to be respected, max should be greater than " +
            NumberText::Double(_amountToDistribute / n));
    }
    DistributorPool& pool = Pool();
    RandomDistributor* distributor = nullptr;
    if (pool.distributorPool.empty()) {
        pool.owned.push_back(std::unique_ptr<RandomDistributor>(new RandomDistributor()));
        distributor = pool.owned.back().get();
    } else {
        distributor = pool.distributorPool.back();
        pool.distributorPool.pop_back();
    }
    // Seeded afresh, so a reused distributor does not continue its previous sequence; -1 asks for
    // a random seed.
    distributor->rng.emplace(seed == -1 ? UnseededSeed() : seed);
    distributor->iterationsAtStart = _iterationCount;
    distributor->iterationsLeft = _iterationCount;
    distributor->amount = _amountToDistribute;
    distributor->minByIteration = _minByIteration;
    distributor->maxByIteration = _maxByIteration;
    distributor->throwIfConstraintNotMet = true;
    return distributor;
}

double RandomDistributor::Roll(bool _whole, double _lowerBound) {
    const int n = iterationsLeft;
    const double a = amount;
    const double lo = minByIteration;
    const double hi = maxByIteration;
    if (!(n > 0))
        Engine::PlatformLog::Assert("Trying to roll one more time than number of expected iteration");
    // Each roll must leave the others a solvable rest. With limits 2 and 5 and 8 left for 2 rolls,
    // high is min(5, 8 - 2) = 5 and low is max(2, 8 - 5) = 3: taking 2 would leave 6 for the last
    // one.
    const double high = std::min(hi, a - lo * (n - 1));
    const double low = std::max(lo, a - hi * (n - 1));
    double r = rng->NextDouble();
    // The divisor is ln 0.5, so a draw of 0.5 is bent towards the average still needed per roll.
    // With 1 left for 4 rolls between 0 and 1, p = ln 0.25 / ln 0.5 = 2, and 0.5 squared gives
    // 0.25. Equal bounds would divide by zero, hence the fixed 1.0.
    const double p = high == low ? 1.0 : std::log((a / n - low) / (high - low)) / -0.6931471805599453;
    r = std::pow(r, p);
    const double base = std::max(low, _lowerBound);
    // For whole numbers the range is widened by one before flooring, or high would come up only at
    // r = 1.
    const double value = _whole ? std::floor(base + r * (high + 1.0 - base)) : base + r * (high - base);
    if (throwIfConstraintNotMet) {
        if (!WithinBound(value, hi, false)) {
            Engine::PlatformLog::Assert(
                "rolledValue: " + NumberText::Double(value) +
                " was above expected maximum for this roll: " + NumberText::Double(hi));
        }
        if (!WithinBound(value, lo, true)) {
            Engine::PlatformLog::Assert(
                "rolledValue: " + NumberText::Double(value) +
                " was under expected minimum for this roll: " + NumberText::Double(lo));
        }
    }
    return value;
}

void RandomDistributor::Consume(double _value) {
    amount -= _value;
    --iterationsLeft;
}

int RandomDistributor::GenerateInt(float _lowerBound) {
    const int value = ToIntSafely(Roll(true, _lowerBound));
    Consume(value);
    return value;
}

float RandomDistributor::Generate(float _lowerBound) {
    const double value = Roll(false, _lowerBound);
    Consume(value);
    return static_cast<float>(value);
}

bool RandomDistributor::GenerateBool() {
    if (minByIteration != 0.0)
        Engine::PlatformLog::Assert("minByIteration must be zero in order to generate bool");
    if (maxByIteration != 1.0)
        Engine::PlatformLog::Assert("maxByIteration must be one in order to generate bool");
    // With 0 and 1 as limits the amount is the number of true answers: 1 over 4 iterations gives
    // one true in four calls.
    return GenerateInt() == 1;
}

bool RandomDistributor::EnsureDistributionEnded() {
    // The tolerance is the smallest positive float, so practically zero is demanded. The last roll
    // can meet this because low and high then both equal the amount, if it lies within the limits.
    const bool ended = iterationsLeft < 1 &&
                       std::fabs(amount) < static_cast<double>(std::numeric_limits<float>::denorm_min());
    if (!ended) {
        char text[64];
        std::snprintf(text, sizeof text, "%.3f", amount);
        Engine::PlatformLog::Assert("Distribution did not end but should have ! " + std::string(text) +
                                    " amount and " + std::to_string(iterationsLeft) + " left to distribute");
    }
    return ended;
}

void RandomDistributor::Release() {
    // Call once per Request and drop the pointer: a second push would hand the same distributor to
    // two callers.
    Pool().distributorPool.push_back(this);
}

void RandomDistributor::Reset() {
    Pool().distributorPool.clear();
    // Also destroys distributors still handed out, so none may be in use.
    Pool().owned.clear();
}

int RandomDistributor::PooledCount() {
    return static_cast<int>(Pool().distributorPool.size());
}

}  // namespace Velmora::Tools
