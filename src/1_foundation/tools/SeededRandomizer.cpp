/*
 * Keeps a seed, a generator and a draw count in step, so that the seed and the count alone are
 * enough to rebuild the stream. Single draws pass through GenerateNextValue, which raises the
 * count; the integer Range samples the generator itself and so adjusts the count by hand. Reset
 * rebuilds the generator from the seed and replays draws to reach a wanted position.
 */
#include "1_foundation/tools/SeededRandomizer.h"

#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/UnseededRandom.h"

#include <cmath>
#include <string>

namespace Velmora::Tools {

namespace {

// Fresh seeds for randomizers made without one; never replayed.
int FreshSeed() {
    return Engine::UnseededRandom::Range(0, 2147483647);
}

}  // namespace

// The member seed is declared before random, so random(seed) already sees the replaced seed.
SeededRandomizer::SeededRandomizer(int _seed, int _generationCount)
    : seed(_seed == -1 ? FreshSeed() : _seed), random(seed) {
    Reset(0);
    for (int i = 0; i < _generationCount; ++i) GenerateNextValue();
}

double SeededRandomizer::GenerateNextValue() {
    ++generationCount;
    return random.NextDouble();
}

float SeededRandomizer::Value() {
    return static_cast<float>(GenerateNextValue());
}

int SeededRandomizer::IntValue() {
    // The default rounding mode sends halves to the even neighbour.
    return static_cast<int>(std::nearbyint(GenerateNextValue() * 2147483647.0));
}

bool SeededRandomizer::BoolValue() {
    return GenerateNextValue() > 0.5;
}

int SeededRandomizer::Range(int _includedMin, int _excludedMax) {
    if (_includedMin > _excludedMax) {
        ++generationCount;
        random.Sample();
        Engine::PlatformLog::Assert("SeededRandomizer Range: _includedMin " + std::to_string(_includedMin) +
                                    " is greater than _excludedMax " + std::to_string(_excludedMax));
        return _includedMin;
    }
    // The count must grow by the samples Next takes: Range(-2000000000, 2000000000) spans
    // 4000000000 and counts two draws, while Range(0, 10) counts one.
    generationCount += SubtractiveGenerator::IsWideRange(_includedMin, _excludedMax) ? 2 : 1;
    return random.Next(_includedMin, _excludedMax);
}

float SeededRandomizer::Range(float _includedMin, float _excludedMax) {
    const float span = _excludedMax - _includedMin;
    const float scaled = span * Value();
    return scaled + _includedMin;
}

bool SeededRandomizer::TestPercent(float _normalizedPercent) {
    return Value() < _normalizedPercent;
}

void SeededRandomizer::Reset(int _count) {
    random = SubtractiveGenerator(seed);
    // Zeroed before the replay, since each replayed draw adds one: Reset(5) ends with a count of
    // 5.
    generationCount = 0;
    for (int i = 0; i < _count; ++i) GenerateNextValue();
}

void SeededRandomizer::FastForward(int _count) {
    for (int i = 0; i < _count; ++i) GenerateNextValue();
}

SeededRandomizer SeededRandomizer::GetReseted() const {
    return SeededRandomizer(seed, 0);
}

SeededRandomizer SeededRandomizer::CreateChild(int _generationCount) {
    // Compared before the draw below, so the count excludes this child's own draw; after a
    // mismatch the child is still made.
    if (_generationCount >= 0 && _generationCount != generationCount) {
        Engine::PlatformLog::Assert("SeededRandomizer Child must be the " + std::to_string(_generationCount) +
                                    "th but it was the " + std::to_string(generationCount) + "th");
    }
    // The child seed is at least 0, so the constructor does not take it for -1 and replace it.
    return SeededRandomizer(Range(0, 2147483647), 0);
}

SerializableSeededRandomizer SeededRandomizer::ToSerializableData(bool _resetGenerationCount) const {
    return SerializableSeededRandomizer{_resetGenerationCount ? 0 : generationCount, seed};
}

std::string SeededRandomizer::ToString() const {
    return std::to_string(seed) + "(" + std::to_string(generationCount) + ")";
}

void SeededRandomizer::ReportEmptyPick() {
    Engine::PlatformLog::Assert("Given enumerable should not be empty");
}

}  // namespace Velmora::Tools
