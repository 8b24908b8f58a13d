#include "1_foundation/engine/Loudness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <vector>

namespace Velmora::Engine {
namespace {

constexpr int loudnessRate = 48000;

// Appends `seconds` of a sine at `dbfs` (peak) to every one of `channels` channels.
void AppendSine(std::vector<float>& samples, int channels, double frequency, double dbfs, double seconds) {
    const double amplitude = std::pow(10.0, dbfs / 20.0);
    const auto frames = static_cast<std::size_t>(seconds * loudnessRate);
    for (std::size_t i = 0; i < frames; ++i) {
        const auto v = static_cast<float>(
            amplitude * std::sin(2.0 * std::numbers::pi * frequency * static_cast<double>(i) / loudnessRate));
        for (int c = 0; c < channels; ++c) samples.push_back(v);
    }
}

// The reference levels of the loudness standard's own test signals: a 1 kHz sine at -23 dBFS in
// both channels reads -23 LUFS, in one channel 3 LU less.
TEST(LoudnessTest, ReadsTheReferenceSinesAtTheirLevel) {
    struct Case {
        int channels;
        double dbfs;
        double lufs;
    };
    for (const Case& c : {Case{2, -23.0, -23.0}, Case{1, -23.0, -26.0}, Case{2, -6.0, -6.0}}) {
        std::vector<float> samples;
        AppendSine(samples, c.channels, 1000.0, c.dbfs, 5.0);
        const LoudnessReading reading = MeasureLoudness(samples, c.channels, loudnessRate);
        EXPECT_NEAR(reading.integrated, c.lufs, 0.1) << c.channels << " channels at " << c.dbfs;
        EXPECT_NEAR(reading.loudestWindow, c.lufs, 0.1) << c.channels << " channels at " << c.dbfs;
        EXPECT_NEAR(reading.peak, std::pow(10.0, c.dbfs / 20.0), 1e-3);
        EXPECT_NEAR(reading.seconds, 5.0, 1e-6);
    }
}

// The weighting hears the presence band louder and the deep bass quieter than the middle.
TEST(LoudnessTest, WeightsHighsUpAndDeepBassDown) {
    const auto level = [](double frequency) {
        std::vector<float> samples;
        AppendSine(samples, 1, frequency, -20.0, 2.0);
        return MeasureLoudness(samples, 1, loudnessRate).integrated;
    };
    const double middle = level(1000.0);
    EXPECT_NEAR(level(4000.0) - middle, 3.3, 0.7);
    EXPECT_LT(level(30.0) - middle, -2.0);
}

// Quiet passages and silence do not pull a track's integrated loudness down: the gates leave out
// what is 10 LU under the mean and what is under -70 LUFS. Its loudest window is its loud part.
TEST(LoudnessTest, GatesQuietPassagesOutOfTheIntegratedLoudness) {
    std::vector<float> samples;
    AppendSine(samples, 2, 1000.0, -46.0, 20.0);
    AppendSine(samples, 2, 1000.0, -23.0, 20.0);
    samples.resize(samples.size() + 2 * 10 * loudnessRate, 0.0f);
    AppendSine(samples, 2, 1000.0, -46.0, 20.0);
    const LoudnessReading reading = MeasureLoudness(samples, 2, loudnessRate);
    EXPECT_NEAR(reading.integrated, -23.0, 0.1);
    EXPECT_NEAR(reading.loudestWindow, -23.0, 0.1);

    const std::vector<float> silence(loudnessRate, 0.0f);
    EXPECT_EQ(MeasureLoudness(silence, 1, loudnessRate).integrated, LoudnessReading::silence);
    EXPECT_EQ(MeasureLoudness({}, 1, loudnessRate).loudestWindow, LoudnessReading::silence);
}

// A sound shorter than a window is heard as one padded window: a 100 ms blip reads 6 LU under a
// steady tone of the same peak.
TEST(LoudnessTest, ReadsAShortSoundOverAWholeWindow) {
    std::vector<float> blip;
    AppendSine(blip, 1, 1000.0, -10.0, 0.1);
    EXPECT_NEAR(MeasureLoudness(blip, 1, loudnessRate).loudestWindow, -13.0 - 6.02, 0.1);
}

TEST(LoudnessTest, RefusesAFileThatIsNotAnOggVorbisFile) {
    const auto folder = std::filesystem::path(testing::TempDir()) / "loudness-files";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "noise.ogg") << "not a sound at all";
    std::string error;
    EXPECT_FALSE(MeasureLoudnessOfFile(folder / "noise.ogg", error));
    EXPECT_THAT(error, testing::HasSubstr("noise.ogg"));
    error.clear();
    EXPECT_FALSE(MeasureLoudnessOfFile(folder / "absent.ogg", error));
    EXPECT_THAT(error, testing::HasSubstr("absent.ogg"));
}

}  // namespace
}  // namespace Velmora::Engine
