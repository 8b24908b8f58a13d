/*
 * Works out how loud sound events play from the measured level of their files plus the gain from
 * entry and group. Three comparisons follow in turn: files against their group's band, the events
 * against the one named loudest, and the music tracks against the music band. The first also fills
 * the played list that the second reads. All levels come through the reading lambda, which
 * measures a file on first use and keeps the result for the rest of the check.
 */
#include "1_foundation/tools/SoundLoudnessCheck.h"

#include "1_foundation/engine/SoundTable.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <system_error>

namespace Velmora::Tools::Audio {

namespace {

constexpr std::string_view loudnessTableFile = "audio/SoundTable";

std::string LevelText(double _lufs) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f LUFS", _lufs);
    return text;
}

std::string BandText(float _min, float _max) {
    char text[48];
    std::snprintf(text, sizeof text, "[%.1f, %.1f] LUFS", static_cast<double>(_min),
                  static_cast<double>(_max));
    return text;
}

}  // namespace

std::vector<std::string> SoundLoudnessCheck::Check(const Engine::SoundTable& _table,
                                                   const std::filesystem::path& _audioFolder,
                                                   const Measure& _measure) {
    std::vector<std::string> problems;
    // An empty optional is kept too, so a file that failed is neither measured nor reported again.
    std::map<std::string, std::optional<Engine::LoudnessReading>> readings;
    const auto reading = [&](const std::string& _file) -> const Engine::LoudnessReading* {
        auto found = readings.find(_file);
        if (found == readings.end()) {
            std::optional<Engine::LoudnessReading> measured;
            std::error_code ec;
            // A file that is not there is left unreported here and comes back as null.
            if (std::filesystem::is_regular_file(_audioFolder / _file, ec)) {
                std::string error;
                measured = _measure(_audioFolder / _file, error);
                if (!measured)
                    problems.push_back(std::string(loudnessTableFile) + ": the file \"" + _file +
                                       "\" cannot be measured: " + error);
            }
            found = readings.emplace(_file, measured).first;
        }
        // The pointer stays valid while later files are added, since std::map does not move its
        // elements.
        return found->second ? &*found->second : nullptr;
    };

    // What each sound event plays at its loudest.
    struct Played {
        std::string event;
        double lufs = Engine::LoudnessReading::silence;
    };
    std::vector<Played> played;
    const auto& groups = _table.Groups();
    for (std::size_t i = 0; i < _table.Sounds().size(); ++i) {
        const Engine::SoundEntry& entry = _table.Sounds()[i];
        const int groupIndex = _table.GroupIndexOf(i);
        const Engine::SoundGroup* group =
            groupIndex >= 0 ? &groups[static_cast<std::size_t>(groupIndex)] : nullptr;
        // A volume of 0.5 is about -6 dB, and 3 dB of group headroom makes it -9 dB, so a file at
        // -14 LUFS plays at about -23. The floor of 1e-6 keeps a zero volume out of the logarithm
        // and gives -120 dB.
        const double gainDb = 20.0 * std::log10(std::max(entry.volume, 1e-6f)) -
                              (group != nullptr ? static_cast<double>(group->headroomDb) : 0.0);
        Played loudest{entry.event};
        for (const std::string& file : entry.files) {
            const Engine::LoudnessReading* measured = reading(file);
            if (measured == nullptr) continue;
            // A looping sound is judged by its integrated level, any other by its loudest window.
            const double level = (entry.loop ? measured->integrated : measured->loudestWindow) + gainDb;
            // Taken before the band test, so sounds without a full band still count in the search
            // for the loudest event.
            loudest.lufs = std::max(loudest.lufs, level);
            if (group == nullptr || !group->loudnessMin || !group->loudnessMax) continue;
            // The margin of 1e-3 lets a level that sits on the edge pass despite rounding.
            if (level < *group->loudnessMin - 1e-3 || level > *group->loudnessMax + 1e-3)
                problems.push_back(std::string(loudnessTableFile) + ": the sound event \"" + entry.event +
                                   "\" plays \"" + file + "\" at " + LevelText(level) + ", outside the " +
                                   group->name + " band " +
                                   BandText(*group->loudnessMin, *group->loudnessMax));
        }
        // An entry without files makes no sound and so cannot stand as the loudest event.
        if (!entry.files.empty()) played.push_back(std::move(loudest));
    }

    const std::string& loudestEvent = _table.Loudness().loudest;
    if (!loudestEvent.empty()) {
        const auto top = std::find_if(played.begin(), played.end(),
                                      [&](const Played& _p) { return _p.event == loudestEvent; });
        if (top == played.end()) {
            problems.push_back(std::string(loudnessTableFile) + ": the loudest event \"" + loudestEvent +
                               "\" plays no sound");
        } else {
            for (const Played& other : played) {
                // A tie is a problem too: the named event must be strictly above the others,
                // whatever group they are in.
                if (other.event != loudestEvent && other.lufs >= top->lufs)
                    problems.push_back(std::string(loudnessTableFile) + ": the sound event \"" + other.event +
                                       "\" (" + LevelText(other.lufs) +
                                       ") is as loud as the loudest event \"" + loudestEvent + "\" (" +
                                       LevelText(top->lufs) + ") or louder");
            }
        }
    }

    const Engine::LoudnessPlan& plan = _table.Loudness();
    if (plan.musicMin && plan.musicMax) {
        std::map<std::string, bool> tracks;
        for (const Engine::MusicState& state : _table.Music()) {
            for (const std::string* track : {&state.track, &state.lowHullTrack}) {
                // The map serves as a set: a track shared by several states is judged once.
                if (track->empty() || !tracks.emplace(*track, true).second) continue;
                const Engine::LoudnessReading* measured = reading(*track);
                if (measured == nullptr) continue;
                // Music is compared as measured, with no volume or headroom applied.
                if (measured->integrated < *plan.musicMin - 1e-3 ||
                    measured->integrated > *plan.musicMax + 1e-3)
                    problems.push_back(std::string(loudnessTableFile) + ": the music track \"" + *track +
                                       "\" is at " + LevelText(measured->integrated) +
                                       " integrated, outside the music band " +
                                       BandText(*plan.musicMin, *plan.musicMax));
            }
        }
    }
    return problems;
}

}  // namespace Velmora::Tools::Audio
