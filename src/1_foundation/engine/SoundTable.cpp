/*
 * Reads the audio table from JSON, mends or drops faulty entries, and builds the lookups from
 * event id to list index. Load reads and parses the file, FromJson fills the records, and Check
 * then does the rest in a fixed order: groups, sounds, music, lookups, and last the stop lists,
 * which need the lookups. Faults do not stop the reading; they are appended to the caller's error
 * list, so one pass reports them together.
 */
#include "1_foundation/engine/SoundTable.h"

#include "1_foundation/engine/Files.h"
#include "1_foundation/engine/JsonRecord.h"
#include "1_foundation/engine/SoundEngine.h"

#include <algorithm>
#include <unordered_set>

namespace Velmora::Engine {

namespace {

// Builds the prefix of a report, such as: table.json: sounds[3] "Hit". An empty event leaves out
// the quoted name.
std::string Place(std::string_view fileName, std::string_view list, std::size_t index,
                  std::string_view event) {
    std::string place = std::string(fileName) + ": " + std::string(list) + "[" + std::to_string(index) + "]";
    if (!event.empty()) place += " \"" + std::string(event) + "\"";
    return place;
}

// Clamps `value` into [low, high], reporting when it was outside.
void Clamp(float& value, float low, float high, const std::string& place, std::string_view field,
           std::vector<std::string>& errors) {
    if (value >= low && value <= high) return;
    const float mended = std::clamp(value, low, high);
    errors.push_back(place + ": " + std::string(field) + " " + std::to_string(value) + " is outside [" +
                     std::to_string(low) + ", " + std::to_string(high) + "]; read as " +
                     std::to_string(mended));
    value = mended;
}

}  // namespace

SoundTable SoundTable::Load(const std::filesystem::path& file, std::vector<std::string>& errors) {
    std::string error;
    const auto text = Files::ReadAllText(file, &error);
    if (!text) {
        errors.push_back("cannot read the audio table " + file.string() + ": " + error);
        // An empty table is still usable: its lookups return -1 for any id.
        return {};
    }
    const auto json = ParseJson(*text, file.string(), &error);
    if (!json) {
        errors.push_back(error);
        return {};
    }
    return FromJson(*json, file.string(), errors);
}

SoundTable SoundTable::FromJson(const Json& json, std::string_view fileName,
                                std::vector<std::string>& errors) {
    SoundTable table;
    // Collected apart from `errors` so that the file name can be put before each one; Check still
    // runs on whatever was read.
    std::vector<std::string> readErrors;
    JsonRecord::FromJson(json, table, &readErrors);
    for (const std::string& e : readErrors) errors.push_back(std::string(fileName) + ": " + e);
    table.Check(fileName, errors);
    return table;
}

void SoundTable::Check(std::string_view fileName, std::vector<std::string>& errors) {
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const std::string place = Place(fileName, "groups", i, groups[i].name);
        Clamp(groups[i].headroomDb, 0.0f, 40.0f, place, "headroomDb", errors);
        Clamp(groups[i].duckMusicDb, 0.0f, 40.0f, place, "duckMusicDb", errors);
        auto& low = groups[i].loudnessMin;
        auto& high = groups[i].loudnessMax;
        // When both bounds are present or both absent, testing `low` alone is enough before
        // reading the two. Equal bounds pass; a minimum of -14 with a maximum of -20 drops the
        // whole band, since half a band cannot be used.
        if (low.has_value() != high.has_value() || (low && *low > *high)) {
            errors.push_back(place +
                             ": a loudness band needs both loudnessMin and loudnessMax, the first the lower; "
                             "left out");
            low.reset();
            high.reset();
        }
        if (groups[i].voiceLimit >= 1) continue;
        errors.push_back(Place(fileName, "groups", i, groups[i].name) + ": voiceLimit " +
                         std::to_string(groups[i].voiceLimit) + " is below 1; read as 1");
        groups[i].voiceLimit = 1;
    }

    // One entry per event, sounds and music states together: the first one given counts.
    std::unordered_set<std::uint32_t> seen;
    // Tells whether an entry stays, and claims its event id if so. Ids ignore ASCII case, so "Hit"
    // and "hit" clash. Sounds are passed through first, so a sound wins over a music state of the
    // same event. The empty name is tested first, or a second unnamed entry would be reported as a
    // duplicate.
    const auto keep = [&](std::string_view list, std::size_t index, const std::string& event) {
        if (event.empty()) {
            errors.push_back(Place(fileName, list, index, {}) + ": no event name; left out");
            return false;
        }
        if (!seen.insert(SoundEngine::IdFromName(event)).second) {
            errors.push_back(Place(fileName, list, index, event) +
                             ": the event has an entry already; left out");
            return false;
        }
        return true;
    };

    std::vector<SoundEntry> keptSounds;
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        SoundEntry& s = sounds[i];
        if (!keep("sounds", i, s.event)) continue;
        const std::string place = Place(fileName, "sounds", i, s.event);
        Clamp(s.volume, 0.0f, 1.0f, place, "volume", errors);
        // Both pitches are brought into range before they are compared, so copying pitchMin into
        // pitchMax below cannot leave the range: 1.2 and 0.9 become 1.2 and 1.2, while a pitchMin
        // of 0.1 becomes 0.25.
        Clamp(s.pitchMin, minPitch, maxPitch, place, "pitchMin", errors);
        Clamp(s.pitchMax, minPitch, maxPitch, place, "pitchMax", errors);
        if (s.pitchMax < s.pitchMin) {
            errors.push_back(place + ": pitchMax is below pitchMin; read as pitchMin");
            s.pitchMax = s.pitchMin;
        }
        Clamp(s.levelVariation, 0.0f, 12.0f, place, "levelVariation", errors);
        if (s.cooldown < 0.0f) {
            errors.push_back(place + ": cooldown is negative; read as 0");
            s.cooldown = 0.0f;
        }
        // Only reported: the entry stays and its event still resolves. A `lowHull` of false counts
        // as a switch, as the test is whether a value was given.
        if (s.files.empty() && s.stops.empty() && !s.lowHull.has_value())
            errors.push_back(place + ": no files, nothing to stop and no music switch; plays nothing");
        // Names are compared exactly, case included. Clearing an unknown name makes the group
        // lookup below give -1.
        if (!s.group.empty() && std::none_of(groups.begin(), groups.end(),
                                             [&](const SoundGroup& g) { return g.name == s.group; })) {
            errors.push_back(place + ": no group \"" + s.group + "\"; plays without one");
            s.group.clear();
        }
        // `s` is moved from here, so nothing may read it after this line.
        keptSounds.push_back(std::move(s));
    }
    sounds = std::move(keptSounds);

    std::vector<MusicState> keptMusic;
    for (std::size_t i = 0; i < music.size(); ++i) {
        MusicState& m = music[i];
        if (!keep("music", i, m.event)) continue;
        const std::string place = Place(fileName, "music", i, m.event);
        Clamp(m.volume, 0.0f, 1.0f, place, "volume", errors);
        if (m.fade < 0.0f) {
            errors.push_back(place + ": fade is negative; read as 0");
            m.fade = 0.0f;
        }
        if (m.bar < 0.0f) {
            errors.push_back(place + ": bar is negative; read as 0");
            m.bar = 0.0f;
        }
        keptMusic.push_back(std::move(m));
    }
    music = std::move(keptMusic);

    // Built only after the lists have their final order, because they hold positions in them:
    // dropping or moving an entry later would make these indices wrong.
    soundGroups_.clear();
    soundById_.clear();
    musicById_.clear();
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        soundById_[SoundEngine::IdFromName(sounds[i].event)] = static_cast<int>(i);
        int group = -1;
        // The test for an empty name keeps an ungrouped sound at -1 even if some group has no
        // name.
        for (std::size_t g = 0; g < groups.size() && !sounds[i].group.empty(); ++g) {
            if (groups[g].name == sounds[i].group) group = static_cast<int>(g);
        }
        // One value is pushed per sound, -1 included, so this list stays parallel to `sounds`;
        // GroupIndexOf indexes it without a check.
        soundGroups_.push_back(group);
    }
    for (std::size_t i = 0; i < music.size(); ++i)
        musicById_[SoundEngine::IdFromName(music[i].event)] = static_cast<int>(i);

    // Runs once all sounds are indexed, so an entry may stop one listed after it. Only sounds are
    // looked up: the name of a music state is reported too. The name stays in the list either way.
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        for (const std::string& stopped : sounds[i].stops) {
            if (SoundIndex(SoundEngine::IdFromName(stopped)) >= 0) continue;
            errors.push_back(Place(fileName, "sounds", i, sounds[i].event) + ": stops \"" + stopped +
                             "\", which has no sound");
        }
    }
}

// Uses find, as operator[] would insert unknown ids and cannot be called on a const map.
int SoundTable::SoundIndex(std::uint32_t eventId) const {
    const auto it = soundById_.find(eventId);
    return it == soundById_.end() ? -1 : it->second;
}

int SoundTable::MusicIndex(std::uint32_t eventId) const {
    const auto it = musicById_.find(eventId);
    return it == musicById_.end() ? -1 : it->second;
}

}  // namespace Velmora::Engine
