#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace Velmora::Engine {

// How loud a sound is, as BS.1770 measures it: the signal is K-weighted (a high shelf that hears
// the presence band as the ear does and a high-pass under the bass), its mean power taken over
// 400 ms windows every 100 ms, and read in LUFS. A sound effect is judged by its loudest window (a
// sound shorter than a window is one window, padded with silence, so a click reads quieter than a
// roar of the same peak); a track or a loop by its gated integrated loudness (windows under
// -70 LUFS, then those 10 LU under the ungated mean, are left out).
struct LoudnessReading {
    static constexpr double silence = -200.0;
    double loudestWindow = silence;  // LUFS
    double integrated = silence;     // LUFS
    double peak = 0.0;               // the largest sample, full scale 1
    double seconds = 0.0;
};

// Measures interleaved samples of `channels` channels at `rate` frames a second. Every channel
// counts alike (the left and right of stereo, or one mono channel).
LoudnessReading MeasureLoudness(std::span<const float> interleaved, int channels, int rate);

// Decodes an Ogg Vorbis file and measures it. Nothing, with the reason in `error`, when the file
// cannot be read or stops decoding part way.
std::optional<LoudnessReading> MeasureLoudnessOfFile(const std::filesystem::path& file, std::string& error);

}  // namespace Velmora::Engine
