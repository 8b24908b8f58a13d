#pragma once

#include "1_foundation/engine/DateTime.h"
#include "1_foundation/engine/InputEvent.h"
#include "1_foundation/engine/Json.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Engine {

// What an entry aimed at a scene object by name does once the object is found on screen: the
// pointer moves to its centre and clicks (Click) or only moves there (Hover), or the keys' and
// the pad's selection goes to it (Focus).
enum class InputScriptAim : std::uint8_t { None, Click, Hover, Focus };

// One timed input of a script: the event and the frame it happens in, counted from the start of
// its stretch (0 is the first frame of the replay, or the first frame after the wait before it).
struct InputScriptEntry {
    std::int64_t frame = 0;
    InputEvent event;
    InputScriptAim aim = InputScriptAim::None;
    std::string target;      // the object's name, for an aimed entry
    int stretch = 0;         // how many waits come before it
    std::size_t source = 0;  // its line of the file, in InputScript::sources (not compared)

    bool operator==(const InputScriptEntry& _other) const {
        return frame == _other.frame && event == _other.event && aim == _other.aim &&
               target == _other.target && stretch == _other.stretch;
    }
};

// Where an entry of a script was written ("Script.json: events[12]", and the file that included
// it) and what it said (the entry as written), for the messages of a replay that went wrong.
struct InputScriptSource {
    std::string where;
    std::string what;
};

// A check written among the input: at the end of `frame` (of its stretch) the game is expected to
// be as `expect` says. The script only keeps it; what the checks mean is the replaying program's
// business.
struct InputScriptStep {
    std::int64_t frame = 0;
    std::string name;   // what the player is doing, for the message when it no longer matches
    Json expect;        // an object of checks, at least one
    std::string where;  // the entry's place in the file, "events[12]", for errors about a check
    std::string file;   // the file it was written in (an included one, or the script's own)
    int stretch = 0;

    bool operator==(const InputScriptStep&) const = default;
};

// A wait among the input, ending a stretch: the input holds from `from` (a frame of that stretch)
// until `expect` holds at the end of a frame, and the next stretch starts at the frame after;
// `timeout` frames after `from` without holding fail the replay.
struct InputScriptWait {
    std::int64_t from = 0;
    std::int64_t timeout = 0;
    std::string name;  // what the player waits for
    Json expect;
    std::string where;  // as a step's
    std::string file;

    bool operator==(const InputScriptWait&) const = default;
};

// A file of timed input to replay through the same device state and mapping a player's input goes
// through, or recorded from a live session. JSON: {"events": [ ... ]}, one entry per line, each
// with its "frame" and one of
//   "key": KeyCode name, "state": "down" | "up" | "tap" (down and up in the same frame)
//   "action": action name, "state": as for keys (the scripted controller's button of that action)
//   "mouse": "Left" | "Right" | "Middle" | "Back" | "Forward", "state": as for keys
//   "pointer": [x, y]                  the mouse pointer moves there (screen pixels, from bottom-left)
//   "click": [x, y], optional "button" the pointer moves there and the button goes down; it goes
//                                      up in the next frame
//   "click": "Name", optional "button" the same at the centre of the active scene object of that
//                                      name as it is on screen when the entry plays
//   "hover": "Name"                    the pointer moves to that object's centre
//   "focus": "Name"                    the keys' and the pad's selection goes to that object
//   "scroll": [x, y]                   the wheel turns (y away from the player)
//   "touch": finger id, "phase": "began" | "moved" | "ended" | "canceled", "position": [x, y]
//   "gamepad": GamepadButton name, "state": as for keys, optional "device" (default 0)
//   "gamepadAxis": GamepadAxis name, "value": -1 to 1, optional "device"
//   "gamepadAdded" / "gamepadRemoved": device
//   "text": characters                 typed into the focused text field (UTF-8, one or more)
// or a step check: "step": what the player is doing, "expect": {checks}, kept in `steps`.
// Two entries need no "frame":
//   {"wait": {checks as of "expect"}, "step": what the player waits for, "timeout": frames}
//     The input holds until the checks hold at the end of a frame, polled from the last frame of
//     the entries before it (or from its own "frame", if given and later), for `timeout` frames
//     at most. The entries after it count their "frame" afresh: 0 is the first frame after the
//     one the wait held in. Between two waits, entries play in frame order.
//   {"include": "file"}  the entries of that script (a path from the including file's folder)
//     spliced in its place: their frames count in the stretch they land in, their waits wait.
// Beside "events", an optional "clock": "2027-01-01T09:00:00Z" gives the moment the replay starts
// at (not in an included file). Entries of one frame play in the order written.
class InputScript {
public:
    std::vector<InputScriptEntry> entries;
    std::vector<InputScriptStep> steps;      // in stretch and frame order
    std::vector<InputScriptWait> waits;      // the wait that ends each stretch, in order
    std::vector<InputScriptSource> sources;  // where each entry was written
    // The calendar moment the replay starts at (top-level "clock", ISO 8601 as the saves write
    // dates); nothing when the script names none.
    std::optional<DateTime> clock;

    // Nothing when the script has a fault; every fault is added to `errors` as
    // "<file>: <place>: <what>" (the line and column of a syntax error, or the entry's path).
    static std::optional<InputScript> Parse(std::string_view text, std::string_view fileName,
                                            std::vector<std::string>& errors);
    static std::optional<InputScript> Load(const std::filesystem::path& file,
                                           std::vector<std::string>& errors);

    // The script as the file holds it.
    std::string ToText() const;
    // Writes the file whole (through a temporary file); false with the reason on failure.
    bool Save(const std::filesystem::path& file, std::string& error) const;
    // The frame after the last entry or step (0 for an empty script); for a script with waits,
    // which has no length before it plays, that of its first stretch.
    std::int64_t Length() const;
};

}  // namespace Velmora::Engine
