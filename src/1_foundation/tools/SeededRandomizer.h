#pragma once

#include "1_foundation/tools/IWeighted.h"
#include "1_foundation/tools/ItemPointer.h"
#include "1_foundation/tools/SerializableSeededRandomizer.h"
#include "1_foundation/tools/SubtractiveGenerator.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <ranges>
#include <span>
#include <string>

namespace Velmora::Tools {

// A reproducible stream of random values: a seed plus the number of draws taken since seeding.
// Runs, sectors, systems, points of interest, expeditions and fights each own one and save it as
// those two integers, so every counted operation below takes a fixed number of draws. Children
// drawn from a randomizer give each consumer a stream that does not shift when another consumer
// draws more or fewer values.
class SeededRandomizer {
public:
    // A seed of -1 is replaced by a fresh one from the unseeded source; then `_generationCount`
    // draws are replayed.
    explicit SeededRandomizer(int _seed = -1, int _generationCount = 0);

    int Seed() const { return seed; }
    int GenerationCount() const { return generationCount; }

    double GenerateNextValue();
    double DoubleValue() { return GenerateNextValue(); }
    // The next real in single precision; reals of 1 - 2^-25 or more round to 1.0.
    float Value();
    // The next real times 2147483647, rounded half to even.
    int IntValue();
    bool BoolValue();
    // An integer in [_includedMin, _excludedMax). A span wider than 2147483647 takes two samples and
    // counts two draws, so that a replay restores the same state. A minimum above the maximum is
    // reported, takes one draw and gives the minimum.
    int Range(int _includedMin, int _excludedMax);
    // (max - min) × Value + min in single precision.
    float Range(float _includedMin, float _excludedMax);
    bool TestPercent(float _normalizedPercent);

    // Index chosen by weight, or -1 without a draw when the weights sum to exactly 0. The walk
    // stops at the first index whose running total is no longer below sum × Value.
    template <std::ranges::input_range R>
    requires std::convertible_to < std::ranges::range_value_t<R>,
    float > int WeightedChoice(const R& _weights);
    // The same over items carrying an IWeighted weight (pointers or values).
    template <std::ranges::input_range R>
    int WeightedChoiceItems(const R& _items);

    // A uniform pick: counts the items, draws Range(0, count) once, returns that item. An empty
    // sequence still takes the draw, reports "Given enumerable should not be empty" and gives the
    // empty value of the item type.
    template <std::ranges::forward_range R>
    std::ranges::range_value_t<R> PickFrom(const R& _items);

    void Reset(int _count = 0);
    void FastForward(int _count = 1);
    // A randomizer on the same seed with no draws taken; this one is unchanged.
    SeededRandomizer GetReseted() const;
    // Draws a child seed with Range(0, 2147483647). `_generationCount` >= 0 is the number of draws
    // the caller expects this randomizer to have taken; a mismatch is reported.
    SeededRandomizer CreateChild(int _generationCount = -1);
    SerializableSeededRandomizer ToSerializableData(bool _resetGenerationCount = false) const;
    // "seed(count)", for example "12(7)".
    std::string ToString() const;

private:
    int seed = 0;
    int generationCount = 0;
    SubtractiveGenerator random;

    static void ReportEmptyPick();
};

template <std::ranges::input_range R>
requires std::convertible_to < std::ranges::range_value_t<R>,
float > int SeededRandomizer::WeightedChoice(const R& _weights) {
    float sum = 0.0f;
    for (const auto& w : _weights) sum += static_cast<float>(w);
    if (sum == 0.0f) return -1;
    const float threshold = sum * Value();
    float total = 0.0f;
    int index = 0;
    int last = -1;
    for (const auto& w : _weights) {
        total += static_cast<float>(w);
        if (!(total < threshold)) return index;
        last = index;
        ++index;
    }
    // Only negative weights can walk past the final item; it is then the one chosen.
    return last;
}

template <std::ranges::input_range R>
int SeededRandomizer::WeightedChoiceItems(const R& _items) {
    auto weightOf = [](const auto& _element) {
        const auto* item = Detail::ItemPointer(_element);
        return item == nullptr ? 0.0f : static_cast<const IWeighted&>(*item).Weight();
    };
    return WeightedChoice(_items | std::views::transform(weightOf));
}

template <std::ranges::forward_range R>
std::ranges::range_value_t<R> SeededRandomizer::PickFrom(const R& _items) {
    const auto count = std::ranges::distance(_items);
    const int n = Range(0, static_cast<int>(count));
    if (count == 0) {
        ReportEmptyPick();
        return {};
    }
    return *std::ranges::next(std::ranges::begin(_items), n);
}

}  // namespace Velmora::Tools
