#include "1_foundation/engine/UnseededRandom.h"

#include <array>
#include <cstdint>
#include <random>

namespace Velmora::Engine {

namespace {

std::mt19937 SeededFromEntropy() {
    std::random_device device;
    std::array<std::uint32_t, 8> words{};
    for (auto& word : words) word = device();
    std::seed_seq seq(words.begin(), words.end());
    return std::mt19937(seq);
}

// One source per thread: a draw on another thread (the save writer reads back what it wrote, and
// a load draws a fallback seed) neither races the game's source nor moves its sequence, so a
// seeded replay draws the same cosmetic picks however the threads are scheduled.
std::mt19937& Engine() {
    thread_local std::mt19937 engine = SeededFromEntropy();
    return engine;
}

constexpr std::uint32_t valueSteps = 1u << 24;  // the floats of [0, 1] with an exact step

}  // namespace

float UnseededRandom::Value() {
    std::uniform_int_distribution<std::uint32_t> step(0, valueSteps);
    return static_cast<float>(step(Engine())) / static_cast<float>(valueSteps);
}

int UnseededRandom::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    std::uniform_int_distribution<int> pick(min, maxExclusive - 1);
    return pick(Engine());
}

float UnseededRandom::Range(float min, float max) {
    const float value = min + (max - min) * Value();
    // Rounding can step one ulp past an end; keep the promise that both ends bound the result.
    const float lo = min < max ? min : max;
    const float hi = min < max ? max : min;
    return value < lo ? lo : (value > hi ? hi : value);
}

void UnseededRandom::Reset() {
    Engine() = SeededFromEntropy();
}

void UnseededRandom::Seed(unsigned _seed) {
    Engine() = std::mt19937(_seed);
}

}  // namespace Velmora::Engine
