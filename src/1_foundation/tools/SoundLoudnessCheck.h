#pragma once

#include "1_foundation/engine/Loudness.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Velmora::Engine {
class SoundTable;
}

namespace Velmora::Tools::Audio {

// The content check of the game's loudness plan: every sound, as it plays (its file's loudness,
// its entry's volume and its group's headroom together), sits in its group's band; the table's
// loudest event plays louder than any other; every music track's integrated loudness is in the
// music band. A sound effect is judged by its loudest 400 ms window, a loop (heard as a steady
// level) and a track by their integrated loudness. Each problem names the event, the file and
// the level it measured.
class SoundLoudnessCheck {
public:
    // Reads a file's loudness: nothing, with the reason, when it cannot.
    using Measure =
        std::function<std::optional<Engine::LoudnessReading>(const std::filesystem::path&, std::string&)>;

    // `_audioFolder` is the audio table's folder, where its files are. Each file is measured once
    // (the game's files are decoded and measured; tests give readings of their own). A missing
    // file is left to the link check.
    static std::vector<std::string> Check(const Engine::SoundTable& _table,
                                          const std::filesystem::path& _audioFolder,
                                          const Measure& _measure = Engine::MeasureLoudnessOfFile);
};

}  // namespace Velmora::Tools::Audio
