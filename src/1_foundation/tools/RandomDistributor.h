#pragma once

#include "1_foundation/tools/SubtractiveGenerator.h"

#include <limits>
#include <optional>

namespace Velmora::Tools {

// Spreads an amount over a fixed number of random rolls, each within [min, max], so that the rolls
// add up to the amount: sector generation, expeditions and the stellar scene use it. Distributors
// are taken with Request, rolled exactly the requested number of times and given back with
// Release; freed instances are kept for reuse.
class RandomDistributor {
public:
    static constexpr float kNoLowerBound = std::numeric_limits<float>::lowest();

    // Reports when the constraints cannot be met and goes on. A seed of -1 takes its seed from
    // the unseeded source (Engine::UnseededRandom): not reproducible in a normal game, the same
    // play after play once that source is seeded, as a replay seeds it.
    static RandomDistributor* Request(int _iterationCount, double _amountToDistribute, double _minByIteration,
                                      double _maxByIteration, int seed = -1);

    int GenerateInt(float _lowerBound = kNoLowerBound);
    float Generate(float _lowerBound = kNoLowerBound);
    // Needs bounds [0, 1]: over n rolls of an amount k, exactly k rolls are true.
    bool GenerateBool();
    // Whether every roll was taken and nothing is left; reports otherwise.
    bool EnsureDistributionEnded();
    // Gives the distributor back for reuse; the caller must not use it afterwards.
    void Release();

    bool IsDistributing() const { return iterationsLeft > 0; }
    bool HasIterationLeft() const { return iterationsLeft > 0; }
    double AmountLeft() const { return amount; }
    int IterationsLeft() const { return iterationsLeft; }
    int IterationsAtStart() const { return iterationsAtStart; }
    int IterationsDone() const { return iterationsAtStart - iterationsLeft; }
    void DisableConstraintThrow() { throwIfConstraintNotMet = false; }
    void EnableConstraintThrow() { throwIfConstraintNotMet = true; }

    // Drops every distributor, given back or not (tests only).
    static void Reset();
    // Number of distributors waiting for reuse.
    static int PooledCount();

private:
    RandomDistributor() = default;

    double Roll(bool _whole, double _lowerBound);
    void Consume(double _value);

    std::optional<SubtractiveGenerator> rng;
    int iterationsAtStart = 0;
    int iterationsLeft = 0;
    double amount = 0.0;
    double maxByIteration = 0.0;
    double minByIteration = 0.0;
    bool throwIfConstraintNotMet = false;
};

}  // namespace Velmora::Tools
