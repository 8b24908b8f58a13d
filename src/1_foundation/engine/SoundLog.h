#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace Velmora::Engine {

// The record of what the game's sound moments did, for `--sound-log FILE`: one line per moment
// fired, with its frame, its name, the event it posts and what came of it (the file, category,
// volume and pan a sound played at, the track a music state moved to, or why nothing played).
//
// A post is framed by Begin and End: whoever fires a moment begins it, the sound engine says what
// it did (Played, Music or Silent), and End writes the line; a moment the engine said nothing of
// (an engine that records instead of playing) is logged as posted. The moment being posted is kept
// even without a file, so the engine can name the event it was given by id.
class SoundLog {
public:
    // Starts writing to `file`, replacing it. False, with the reason, when it cannot be written.
    static bool Open(const std::filesystem::path& file, std::string& error);
    // Writes what is held and stops.
    static void Close();
    static bool IsOpen();

    // A moment fired under `link` that posts `event` (empty when it posts none).
    static void Begin(std::string_view link, std::string_view event);
    // The event of the moment being posted; empty outside a post.
    static std::string_view CurrentEvent();
    static void Played(std::string_view file, std::string_view category, float volume, float pan);
    static void Music(std::string_view track, float volume);
    // Nothing played, for `reason` ("no object", "no row", "no file", "voice limit", "cooldown").
    static void Silent(std::string_view reason);
    static void End();
    // A whole moment at once: Begin, Silent and End.
    static void Dropped(std::string_view link, std::string_view event, std::string_view reason);

    // Closes the file and forgets the moment being posted.
    static void Reset();
};

}  // namespace Velmora::Engine
