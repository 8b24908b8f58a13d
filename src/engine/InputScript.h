#pragma once

#include "engine/DateTime.h"
#include "engine/InputEvent.h"
#include "engine/Json.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Engine {

// One timed input of a script: the event and the frame it happens in, counted from 0, the first
// frame of the replay.
struct InputScriptEntry {
    std::int64_t frame = 0;
    InputEvent event;

    bool operator==(const InputScriptEntry&) const = default;
};

// A check written among the input: at the end of `frame` the game is expected to be as `expect`
// says. The script only keeps it; what the checks mean is the replaying program's business.
struct InputScriptStep {
    std::int64_t frame = 0;
    std::string name;    // what the player is doing, for the message when it no longer matches
    Json expect;         // an object of checks, at least one
    std::string where;   // the entry's place in the file, "events[12]", for errors about a check

    bool operator==(const InputScriptStep&) const = default;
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
//   "scroll": [x, y]                   the wheel turns (y away from the player)
//   "touch": finger id, "phase": "began" | "moved" | "ended" | "canceled", "position": [x, y]
//   "gamepad": GamepadButton name, "state": as for keys, optional "device" (default 0)
//   "gamepadAxis": GamepadAxis name, "value": -1 to 1, optional "device"
//   "gamepadAdded" / "gamepadRemoved": device
//   "text": characters                 typed into the focused text field (UTF-8, one or more)
// or a step check: "step": what the player is doing, "expect": {checks}, kept in `steps`. Beside
// "events", an optional "clock": "2027-01-01T09:00:00Z" gives the moment the replay starts at.
// Entries are replayed in frame order; entries of one frame in the order written.
class InputScript {
public:
    std::vector<InputScriptEntry> entries;
    std::vector<InputScriptStep> steps;  // in frame order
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
    // The frame after the last entry or step (0 for an empty script).
    std::int64_t Length() const;
};

}  // namespace Velmora::Engine
