/*
 * Measures the loudness of decoded samples in one pass per channel followed by a pass over
 * windows. Each sample runs through two filter stages in series, and its squared output is added
 * to a per-frame power list shared by the channels. Running sums over that list then give the mean
 * power of each overlapping window, from which the loudest and the gated readings are taken. The
 * file variant decodes first and uses the same path.
 */
#include "1_foundation/engine/Loudness.h"

#include "1_foundation/engine/VorbisFile.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace Velmora::Engine {

namespace {

// Coefficients of a second-order filter: b weighs the current and two previous inputs, a the two
// previous outputs. The filter loop skips a[0], so a stage must be stored already divided by it.
struct Biquad {
    std::array<double, 3> b{};
    std::array<double, 3> a{};  // a[0] is 1
};

// The two stages of the K-weighting filter, designed for the sample rate.
std::array<Biquad, 2> KWeighting(int rate) {
    std::array<Biquad, 2> stages;
    {
        const double f0 = 1681.974450955533;
        const double gainDb = 3.999843853973347;
        const double q = 0.7071752369554196;
        const double k = std::tan(std::numbers::pi * f0 / rate);
        // The gain as an amplitude factor: about 4 dB gives 10^(4/20), roughly 1.585, for high
        // frequencies, while the lowest pass unchanged.
        const double vh = std::pow(10.0, gainDb / 20.0);
        const double vb = std::pow(vh, 0.4996667741545416);
        const double a0 = 1.0 + k / q + k * k;
        stages[0].b = {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0,
                       (vh - vb * k / q + k * k) / a0};
        stages[0].a = {1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
    }
    {
        const double f0 = 38.13547087602444;
        const double q = 0.5003270373238773;
        const double k = std::tan(std::numbers::pi * f0 / rate);
        const double a0 = 1.0 + k / q + k * k;
        stages[1].b = {1.0, -2.0, 1.0};
        stages[1].a = {1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
    }
    return stages;
}

// Converts mean power to LUFS: 1.0 reads -0.691 and 0.1 reads -10.691. Zero power has no
// logarithm, so it maps to the silence value.
double Lufs(double power) {
    return power > 0.0 ? -0.691 + 10.0 * std::log10(power) : LoudnessReading::silence;
}

}  // namespace

LoudnessReading MeasureLoudness(std::span<const float> interleaved, int channels, int rate) {
    LoudnessReading reading;
    if (channels < 1 || rate < 1) return reading;
    const std::size_t frames = interleaved.size() / static_cast<std::size_t>(channels);
    reading.seconds = static_cast<double>(frames) / rate;
    const std::array<Biquad, 2> stages = KWeighting(rate);

    // The K-weighted power of each frame, every channel summed.
    std::vector<double> power(frames, 0.0);
    for (int c = 0; c < channels; ++c) {
        // Each channel starts with a cleared history, so no channel's tail leaks into the next.
        std::array<std::array<double, 4>, 2> state{};  // x1, x2, y1, y2 per stage
        for (std::size_t i = 0; i < frames; ++i) {
            const float sample =
                interleaved[i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)];
            // The peak is taken before filtering, so it describes the signal as stored.
            reading.peak = std::max(reading.peak, static_cast<double>(std::abs(sample)));
            double x = sample;
            for (std::size_t s = 0; s < stages.size(); ++s) {
                auto& [x1, x2, y1, y2] = state[s];
                const Biquad& f = stages[s];
                const double y = f.b[0] * x + f.b[1] * x1 + f.b[2] * x2 - f.a[1] * y1 - f.a[2] * y2;
                // The older value must move first, or x1 and y1 would be lost. The output then
                // becomes the next stage's input.
                x2 = x1;
                x1 = x;
                y2 = y1;
                y1 = y;
                x = y;
            }
            power[i] += x * x;
        }
    }

    // At 48000 frames a second a window is 19200 frames and a step 4800, so one second of sound
    // gives 7 windows, starting at 0 to 28800.
    const std::size_t block = static_cast<std::size_t>(std::lround(0.4 * rate));
    const std::size_t step = static_cast<std::size_t>(std::lround(0.1 * rate));
    if (power.size() < block) power.resize(block, 0.0);
    // sums[i] is the total of the first i frames, so a window's sum is one subtraction whatever
    // its length.
    std::vector<double> sums(power.size() + 1, 0.0);
    for (std::size_t i = 0; i < power.size(); ++i) sums[i + 1] = sums[i] + power[i];
    std::vector<double> blocks;
    for (std::size_t start = 0; start + block <= power.size(); start += step)
        blocks.push_back((sums[start + block] - sums[start]) / static_cast<double>(block));

    reading.loudestWindow = Lufs(*std::max_element(blocks.begin(), blocks.end()));
    const auto gatedMean = [&blocks](double threshold) {
        double total = 0.0;
        std::size_t count = 0;
        for (double p : blocks) {
            if (Lufs(p) <= threshold) continue;
            total += p;
            ++count;
        }
        return count == 0 ? 0.0 : total / static_cast<double>(count);
    };
    // The second gate depends on the first: if the windows above -70 average -20 LUFS, those at
    // -30 or lower drop out too. When none passes the first gate, the integrated reading stays at
    // silence.
    const double ungated = gatedMean(-70.0);
    if (ungated > 0.0) reading.integrated = Lufs(gatedMean(Lufs(ungated) - 10.0));
    return reading;
}

std::optional<LoudnessReading> MeasureLoudnessOfFile(const std::filesystem::path& file, std::string& error) {
    const VorbisRead read = ReadVorbisFile(file);
    if (read.status != VorbisRead::Status::Read || !read.whole) {
        error = read.error;
        return std::nullopt;
    }
    return MeasureLoudness(read.samples, read.channels, read.rate);
}

}  // namespace Velmora::Engine
