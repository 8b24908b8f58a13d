#pragma once

#include "1_foundation/engine/Json.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Velmora::Engine {

// A category of sounds that share a voice limit: at most `voiceLimit` of them play at once, and a
// new one takes the place of the group's oldest, unless that one has only just started (a salvo is
// thinned rather than cut to its last shots). The category plays `headroomDb` below its sounds' own
// volumes, so the categories sum under full scale, and while one of its sounds plays the music is
// lowered by `duckMusicDb` (dialog lines over the score). The content check holds the group's
// sounds, as they play (file, volume and headroom together), within [loudnessMin, loudnessMax]
// LUFS, when the group gives that band.
struct SoundGroup {
    std::string name;
    int voiceLimit = 4;
    float headroomDb = 0.0f;
    float duckMusicDb = 0.0f;
    std::optional<float> loudnessMin;
    std::optional<float> loudnessMax;

    template <class V>
    void Visit(V& v) {
        v("name", name);
        v("voiceLimit", voiceLimit);
        v("headroomDb", headroomDb);
        v("duckMusicDb", duckMusicDb);
        v("loudnessMin", loudnessMin);
        v("loudnessMax", loudnessMax);
    }
};

// What a sound event plays: one of its files (at random, never the same one twice in a row when
// there are several) at `volume`, pitched at random within [pitchMin, pitchMax]. It does not start
// again within `cooldown` seconds of its last start from the same source (SoundPlacement), so a burst of hits
// plays a few sounds. Each start is up to `levelVariation` dB quieter than `volume`, at random, so repeats do
// not sound stamped. A looping sound plays until an event that `stops` it. An entry without files only stops
// others. An entry with `lowHull` also turns the fight's low-hull music on (true) or off (false).
struct SoundEntry {
    std::string event;
    std::vector<std::string> files;  // under the table's folder
    std::string group;               // empty: no group, no limit but the mixer's
    float volume = 1.0f;
    float pitchMin = 1.0f;
    float pitchMax = 1.0f;
    float cooldown = 0.0f;
    float levelVariation = 0.0f;
    bool loop = false;
    std::vector<std::string> stops;  // events whose playing sounds end when this one is posted
    std::optional<bool> lowHull;

    template <class V>
    void Visit(V& v) {
        v("event", event);
        v("files", files);
        v("group", group);
        v("volume", volume);
        v("pitchMin", pitchMin);
        v("pitchMax", pitchMax);
        v("cooldown", cooldown);
        v("levelVariation", levelVariation);
        v("loop", loop);
        v("stops", stops);
        v("lowHull", lowHull);
    }
};

// A music state: posting its event crossfades, over `fade` seconds, from whatever plays to its
// track at `volume`. An empty track is silence. A state whose track already plays keeps it going
// and only moves its volume. While the low-hull music is on, a state with a `lowHullTrack` plays
// that track instead (the fight's music turns urgent when the hull is nearly gone), crossfading
// to it and back as the hull goes low and is mended. A state with `lowHull` turns the low-hull
// music on or off as it starts (a fight's deployment starts with it off, whatever the last fight
// ended in). A state with a `bar` (its track's bar, in seconds) that follows another one with a bar
// waits for the playing track's next bar line before it crossfades, so the beat carries across;
// a state without one (a pause, a stinger, a story moment) comes in at once.
struct MusicState {
    std::string event;
    std::string track;  // under the table's folder
    std::string lowHullTrack;
    std::optional<bool> lowHull;
    float volume = 1.0f;
    float fade = 1.5f;
    float bar = 0.0f;
    bool loop = true;

    template <class V>
    void Visit(V& v) {
        v("event", event);
        v("track", track);
        v("lowHullTrack", lowHullTrack);
        v("lowHull", lowHull);
        v("volume", volume);
        v("fade", fade);
        v("bar", bar);
        v("loop", loop);
    }
};

// The loudness plan the content check measures: the event that must play louder than every other
// (a ship's death), and the band every music track's integrated loudness stays in, in LUFS.
struct LoudnessPlan {
    std::string loudest;
    std::optional<float> musicMin;
    std::optional<float> musicMax;

    template <class V>
    void Visit(V& v) {
        v("loudest", loudest);
        v("musicMin", musicMin);
        v("musicMax", musicMax);
    }
};

// The audio table "audio/SoundTable": each sound event the game posts, by name, and what it plays,
// a sound or a music state. Reading checks every entry; a fault is reported with the file and the
// entry's place and the entry is mended (a value out of range is clamped) or left out (no event
// name, or a name given twice).
class SoundTable {
public:
    static constexpr std::string_view resourcePath = "audio/SoundTable";
    // Pitch factors beyond these would make a sound unrecognisable.
    static constexpr float minPitch = 0.25f;
    static constexpr float maxPitch = 4.0f;

    // Reads the table in `file`; faults are appended to `errors`. A file that cannot be read or
    // parsed gives an empty table.
    static SoundTable Load(const std::filesystem::path& file, std::vector<std::string>& errors);
    static SoundTable FromJson(const Json& json, std::string_view fileName, std::vector<std::string>& errors);

    const std::vector<SoundGroup>& Groups() const { return groups; }
    const std::vector<SoundEntry>& Sounds() const { return sounds; }
    const std::vector<MusicState>& Music() const { return music; }
    const LoudnessPlan& Loudness() const { return loudness; }

    // The index of the sound or music state of an event id (SoundEngine::IdFromName), or -1.
    int SoundIndex(std::uint32_t eventId) const;
    int MusicIndex(std::uint32_t eventId) const;
    bool Resolves(std::uint32_t eventId) const {
        return SoundIndex(eventId) >= 0 || MusicIndex(eventId) >= 0;
    }
    // The index of a sound's group, or -1 when it has none.
    int GroupIndexOf(std::size_t soundIndex) const { return soundGroups_[soundIndex]; }

    template <class V>
    void Visit(V& v) {
        v("groups", groups);
        v("sounds", sounds);
        v("music", music);
        v("loudness", loudness);
    }

private:
    void Check(std::string_view fileName, std::vector<std::string>& errors);

    std::vector<SoundGroup> groups;
    std::vector<SoundEntry> sounds;
    std::vector<MusicState> music;
    LoudnessPlan loudness;

    std::vector<int> soundGroups_;
    std::unordered_map<std::uint32_t, int> soundById_;
    std::unordered_map<std::uint32_t, int> musicById_;
};

}  // namespace Velmora::Engine
