/*
 * Checks in two passes that sound links lead to files that exist, and gathers the failures as
 * text. The first pass takes the given moments and demands a row with an event, or a place on the
 * silent list; the second takes the link table's own rows. Both hand their events to one
 * checkEvent, which looks the event up in the audio table by id and tests the files it names.
 * NamedMoments supplies named links that a caller can pass in as moments.
 */
#include "1_foundation/tools/SoundLinkCheck.h"

#include "1_foundation/engine/SoundEngine.h"
#include "1_foundation/engine/SoundTable.h"
#include "1_foundation/tools/WwiseEventLinkNames.h"
#include "1_foundation/tools/WwiseEventLinks.h"

#include <set>
#include <system_error>

namespace Velmora::Tools::Audio {

namespace {

constexpr std::string_view linksFile = "Wwise/WwiseEventLinks";
constexpr std::string_view tableFile = "audio/SoundTable";

std::string Quoted(std::string_view _text) {
    return "\"" + std::string(_text) + "\"";
}

bool FileThere(const std::filesystem::path& _folder, const std::string& _file) {
    // With an error code, a file system failure counts as a missing file instead of throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(_folder / _file, ec);
}

}  // namespace

std::vector<std::string> SoundLinkCheck::Check(const WwiseEventLinks& _links,
                                               const Engine::SoundTable& _table,
                                               const std::filesystem::path& _audioFolder,
                                               std::span<const std::string> _moments) {
    std::vector<std::string> problems;
    // Each event once, in the order first met, so a shared event is reported once.
    std::set<std::string> checked;
    const auto checkEvent = [&](const std::string& _event, std::string_view _moment) {
        // The moments run first, so an event they share with other rows is reported under the
        // moment's name.
        if (!checked.insert(_event).second) return;
        const std::uint32_t id = Engine::SoundEngine::IdFromName(_event);
        const int sound = _table.SoundIndex(id);
        const int music = _table.MusicIndex(id);
        if (sound < 0 && music < 0) {
            problems.push_back(std::string(tableFile) + ": the sound event " + Quoted(_event) + " of " +
                               Quoted(_moment) + " has no entry");
            return;
        }
        // An event found among the sounds is not also checked as music.
        if (sound >= 0) {
            const Engine::SoundEntry& entry = _table.Sounds()[static_cast<std::size_t>(sound)];
            for (const std::string& file : entry.files) {
                if (!FileThere(_audioFolder, file))
                    problems.push_back(std::string(tableFile) + ": the sound event " + Quoted(_event) +
                                       " plays the file " + Quoted(file) + ", which is missing");
            }
            return;
        }
        const Engine::MusicState& state = _table.Music()[static_cast<std::size_t>(music)];
        // A state may leave either track empty; only a named one must exist.
        for (const std::string* track : {&state.track, &state.lowHullTrack}) {
            if (!track->empty() && !FileThere(_audioFolder, *track))
                problems.push_back(std::string(tableFile) + ": the music state " + Quoted(_event) +
                                   " plays the track " + Quoted(*track) + ", which is missing");
        }
    };

    for (const std::string& moment : _moments) {
        // A bare name such as "X" is looked up as "named=X"; a key that already holds '=' is used
        // as it is.
        const std::string key = moment.find('=') == std::string::npos ? "named=" + moment : moment;
        const auto* rows = _links.RowsUnder(key);
        const bool hasRow = rows != nullptr && !rows->empty();
        // Only the first row decides for the moment, and id 0 means it names no event.
        const bool hasEvent = hasRow && rows->front().WwiseEvent().Id() != 0;
        // Asked before the row tests, because a silent moment may lack a row or an event.
        if (_links.IsSilentOnPurpose(moment)) {
            if (hasEvent)
                problems.push_back(std::string(linksFile) + ": " + Quoted(moment) +
                                   " is listed as silent on purpose but has a sound event");
            continue;
        }
        if (!hasRow) {
            problems.push_back(std::string(linksFile) + ": the moment " + Quoted(moment) +
                               " has no row and is not listed as silent on purpose");
            continue;
        }
        if (!hasEvent) {
            problems.push_back(std::string(linksFile) + ": the row of " + Quoted(moment) +
                               " has no sound event");
            continue;
        }
        checkEvent(rows->front().WwiseEvent().Name(), moment);
    }
    // Rows the code's moments did not reach (a scene's components) must resolve too.
    for (const WwiseEventLinkDescriptor& row : _links.Descriptors()) {
        // A row without an event is passed over here; the loop above reports it when a moment not
        // listed as silent leads to it.
        if (row.WwiseEvent().Id() == 0) continue;
        checkEvent(row.WwiseEvent().Name(), row.DescriptorKey());
    }
    return problems;
}

std::vector<std::string> SoundLinkCheck::NamedMoments() {
    std::vector<std::string> names;
    for (const auto name : AllWwiseEventLinkNames()) {
        // Left out so that Check does not demand a row under "named=" for it.
        if (name == WwiseEventLinkNames::COMPONENT_LINK) continue;
        names.push_back(WwiseEventLinkNameText(name));
    }
    return names;
}

}  // namespace Velmora::Tools::Audio
