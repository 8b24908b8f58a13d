/*
 * Reads input scripts from JSON, checks them and writes them back as text. Load fetches the file
 * and Parse runs a ScriptReader over its events, which adds entries, steps and waits to one script
 * and follows includes on the spot, with an EntryReader checking the fields of an entry. Errors
 * gather in a shared list, and Parse returns a script only if it added none. A wait closes a
 * stretch, and frames count from 0 again after it, so entries are ordered by stretch and then
 * frame, which ToText relies on.
 */
#include "1_foundation/engine/InputScript.h"

#include "1_foundation/engine/Files.h"
#include "1_foundation/engine/InputElements.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <system_error>

namespace Velmora::Engine {

namespace {

using Kind = InputEvent::Kind;

// The keys that say what an entry does; ReadEvents wants exactly one of them in an input entry. A
// new kind needs its own branch in ReadEntry, as the last branch there takes whatever is left for
// a gamepad being added or removed.
constexpr std::array<std::string_view, 14> kKinds{
    "key",     "action",      "mouse",        "pointer",        "click", "scroll", "touch",
    "gamepad", "gamepadAxis", "gamepadAdded", "gamepadRemoved", "text",  "hover",  "focus"};

// Checks and reads the fields of one entry. It refers to the JSON, the file name and the error
// list without owning them, so they must outlive it. Once a Fail has cleared ok it stays false,
// and ReadEvents then drops the input entry or step as a whole.
struct EntryReader {
    const Json& json;
    std::string where;
    std::string_view file;
    std::vector<std::string>& errors;
    bool ok = true;

    // With file a.json, place events[3] and key state the message starts "a.json: events[3].state:
    // ". An empty key leaves out the dot and blames the entry itself, as the callers do for a
    // missing key.
    void Fail(std::string_view key, const std::string& what) {
        std::string message = std::string(file) + ": " + where;
        if (!key.empty()) {
            // Appended piece by piece: GCC 12 at -O3 warns falsely about `"." + std::string(key)`.
            message += '.';
            message += key;
        }
        message += ": ";
        message += what;
        errors.push_back(std::move(message));
        ok = false;
    }

    bool Vector(std::string_view key, Vector2& out) {
        const auto it = json.find(key);
        if (it == json.end()) {
            Fail("", "needs \"" + std::string(key) + "\": [x, y]");
            return false;
        }
        // Each condition protects the ones after it: the size is checked before the elements are
        // reached, and their type before they are read as numbers.
        if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number() ||
            !std::isfinite((*it)[0].get<double>()) || !std::isfinite((*it)[1].get<double>())) {
            Fail(key, "should be [x, y], two numbers");
            return false;
        }
        out = {(*it)[0].get<float>(), (*it)[1].get<float>()};
        return true;
    }

    bool String(std::string_view key, std::string& out) {
        const auto it = json.find(key);
        if (it == json.end() || !it->is_string()) {
            Fail(it == json.end() ? "" : key, "needs \"" + std::string(key) + "\" as a string");
            return false;
        }
        out = it->get<std::string>();
        return true;
    }

    // A missing optional key counts as success and leaves out unchanged, which is how a gamepad
    // entry without "device" means device 0.
    bool Int(std::string_view key, int& out, bool required) {
        const auto it = json.find(key);
        if (it == json.end()) {
            if (required) Fail("", "needs \"" + std::string(key) + "\" as a whole number");
            return !required;
        }
        // The value is read as 64 bits and held to 1,000,000 before it is narrowed to int.
        if (!it->is_number_integer() || it->get<std::int64_t>() < 0 || it->get<std::int64_t>() > 1'000'000) {
            Fail(key, "should be a whole number from 0");
            return false;
        }
        out = it->get<int>();
        return true;
    }

    // "down", "up" or "tap": the events of a button.
    bool State(InputEvent e, std::vector<InputEvent>& out) {
        std::string state;
        if (!String("state", state)) return false;
        if (state == "down" || state == "up") {
            e.pressed = state == "down";
            out.push_back(e);
        } else if (state == "tap") {
            // Both events fall in the same frame, the case InputPlayer treats as bounced. A
            // "click" entry differs: its button comes up a frame later.
            e.pressed = true;
            out.push_back(e);
            e.pressed = false;
            out.push_back(e);
        } else {
            Fail("state", "should be \"down\", \"up\" or \"tap\", not \"" + state + "\"");
            return false;
        }
        return true;
    }

    // Reports each unknown key without stopping the caller, so one pass can show several mistakes
    // in an entry. "frame" is accepted here for all kinds; ReadInclude refuses it separately.
    void Only(std::initializer_list<std::string_view> keys) {
        for (const auto& [key, value] : json.items()) {
            if (key != "frame" && std::find(keys.begin(), keys.end(), key) == keys.end()) {
                Fail(key, "unknown key for this kind of entry");
            }
        }
    }
};

// Reads one entry into events of its frame (`now`) and of the next frame (`next`).
void ReadEntry(EntryReader& r, std::string_view kind, std::vector<InputEvent>& now,
               std::vector<InputEvent>& next) {
    // Fields a kind doesn't set keep their defaults, and one event object is reused where an entry
    // yields several.
    InputEvent e;
    std::string name;
    if (kind == "key") {
        r.Only({"key", "state"});
        if (!r.String("key", name)) return;
        const auto key = InputElements::ParseKey(name);
        if (!key) return r.Fail("key", "no key is named \"" + name + "\"");
        e.kind = Kind::Key;
        e.code = static_cast<int>(*key);
        r.State(e, now);
    } else if (kind == "action") {
        r.Only({"action", "state"});
        if (!r.String("action", name)) return;
        if (name.empty()) return r.Fail("action", "needs an action name");
        e.kind = Kind::Action;
        e.name = name;
        r.State(e, now);
    } else if (kind == "mouse") {
        r.Only({"mouse", "state"});
        if (!r.String("mouse", name)) return;
        const auto button = InputElements::ParseMouseButton(name);
        if (!button) return r.Fail("mouse", "no mouse button is named \"" + name + "\"");
        e.kind = Kind::MouseButton;
        e.code = static_cast<int>(*button);
        r.State(e, now);
    } else if (kind == "pointer" || kind == "scroll") {
        // For these kinds the key that names the kind also holds its data, as in "scroll": [0, 1].
        r.Only({kind});
        e.kind = kind == "pointer" ? Kind::MouseMove : Kind::Scroll;
        if (r.Vector(kind, e.position)) now.push_back(e);
    } else if (kind == "click") {
        r.Only({"click", "button"});
        MouseButton button = MouseButton::Left;
        if (r.json.contains("button")) {
            if (!r.String("button", name)) return;
            const auto b = InputElements::ParseMouseButton(name);
            if (!b) return r.Fail("button", "no mouse button is named \"" + name + "\"");
            button = *b;
        }
        // A click at frame 10 becomes a move and a press in frame 10 and a release in frame 11.
        // The move goes first, so the pointer is in place when the button goes down.
        e.kind = Kind::MouseMove;
        if (!r.Vector("click", e.position)) return;
        now.push_back(e);
        e.kind = Kind::MouseButton;
        e.code = static_cast<int>(button);
        e.pressed = true;
        now.push_back(e);
        e.pressed = false;
        next.push_back(e);
    } else if (kind == "touch") {
        r.Only({"touch", "phase", "position"});
        if (!r.Int("touch", e.code, true)) return;
        if (!r.String("phase", name)) return;
        if (name == "began")
            e.kind = Kind::TouchBegan;
        else if (name == "moved")
            e.kind = Kind::TouchMoved;
        else if (name == "ended")
            e.kind = Kind::TouchEnded;
        else if (name == "canceled")
            e.kind = Kind::TouchCanceled;
        else
            return r.Fail("phase",
                          "should be \"began\", \"moved\", \"ended\" or \"canceled\", not \"" + name + "\"");
        if (r.Vector("position", e.position)) now.push_back(e);
    } else if (kind == "gamepad") {
        r.Only({"gamepad", "state", "device"});
        if (!r.String("gamepad", name) || !r.Int("device", e.device, false)) return;
        const auto button = InputElements::ParseGamepadButton(name);
        if (!button) return r.Fail("gamepad", "no gamepad button is named \"" + name + "\"");
        e.kind = Kind::GamepadButton;
        e.code = static_cast<int>(*button);
        r.State(e, now);
    } else if (kind == "gamepadAxis") {
        r.Only({"gamepadAxis", "value", "device"});
        if (!r.String("gamepadAxis", name) || !r.Int("device", e.device, false)) return;
        const auto axis = InputElements::ParseGamepadAxis(name);
        if (!axis) return r.Fail("gamepadAxis", "no gamepad axis is named \"" + name + "\"");
        const auto it = r.json.find("value");
        // The type is tested before the value is read. The ends -1 and 1 are allowed.
        if (it == r.json.end() || !it->is_number() || std::fabs(it->get<double>()) > 1.0) {
            return r.Fail(it == r.json.end() ? "" : "value", "needs \"value\", a number from -1 to 1");
        }
        e.kind = Kind::GamepadAxis;
        e.code = static_cast<int>(*axis);
        e.value = it->get<float>();
        now.push_back(e);
    } else if (kind == "text") {
        r.Only({"text"});
        if (!r.String("text", e.name)) return;
        if (e.name.empty()) return r.Fail("text", "needs at least one character");
        e.kind = Kind::Text;
        now.push_back(e);
    } else {
        // What remains here is gamepadAdded or gamepadRemoved, and the value under that key is the
        // device number, which must be given.
        r.Only({kind});
        e.kind = kind == "gamepadAdded" ? Kind::GamepadAdded : Kind::GamepadRemoved;
        if (r.Int(kind, e.device, true)) now.push_back(e);
    }
}

// Reads an entry aimed at an object by name: its first event in `now` stands for the pointer's
// move and click (a button down, up in `next`), the pointer's move or the selection.
void ReadAimed(EntryReader& r, std::string_view kind, InputScriptAim& aim, std::string& target,
               std::vector<InputEvent>& now, std::vector<InputEvent>& next) {
    if (kind == "click")
        r.Only({"click", "button"});
    else
        r.Only({kind});
    if (!r.String(kind, target)) return;
    if (target.empty()) return r.Fail(kind, "needs the name of a scene object");
    // The position stays at its default, because the place is to come from the named target and
    // isn't known while reading.
    InputEvent e;
    if (kind == "click") {
        MouseButton button = MouseButton::Left;
        if (r.json.contains("button")) {
            std::string name;
            if (!r.String("button", name)) return;
            const auto b = InputElements::ParseMouseButton(name);
            if (!b) return r.Fail("button", "no mouse button is named \"" + name + "\"");
            button = *b;
        }
        aim = InputScriptAim::Click;
        e.kind = Kind::MouseButton;
        e.code = static_cast<int>(button);
        e.pressed = true;
        now.push_back(e);
        e.pressed = false;
        next.push_back(e);
    } else {
        // Hover and focus both carry a MouseMove event, so the aim is what tells them apart.
        aim = kind == "hover" ? InputScriptAim::Hover : InputScriptAim::Focus;
        e.kind = Kind::MouseMove;
        now.push_back(e);
    }
}

Json Number(float v) {
    const double rounded = std::round(static_cast<double>(v) * 1000.0) / 1000.0;
    if (rounded == std::floor(rounded) && std::fabs(rounded) < 1e9) return static_cast<std::int64_t>(rounded);
    return rounded;
}

Json Pair(Vector2 v) {
    return Json::array({Number(v.x), Number(v.y)});
}

// Writes one plain event in a form ReadEntry accepts. It works event by event, so a tap comes out
// as a "down" and an "up" entry, and a click at a position as a pointer entry and two mouse
// entries.
Json ToJson(const InputScriptEntry& entry) {
    const InputEvent& e = entry.event;
    Json j = Json::object();
    j["frame"] = entry.frame;
    const char* state = e.pressed ? "down" : "up";
    switch (e.kind) {
        case Kind::Key:
            j["key"] = InputElements::Name(static_cast<KeyCode>(e.code));
            j["state"] = state;
            break;
        case Kind::Action:
            j["action"] = e.name;
            j["state"] = state;
            break;
        case Kind::MouseButton:
            j["mouse"] = InputElements::Name(static_cast<MouseButton>(e.code));
            j["state"] = state;
            break;
        case Kind::MouseMove:
            j["pointer"] = Pair(e.position);
            break;
        case Kind::Scroll:
            j["scroll"] = Pair(e.position);
            break;
        case Kind::TouchBegan:
        case Kind::TouchMoved:
        case Kind::TouchEnded:
        case Kind::TouchCanceled:
            j["touch"] = e.code;
            j["phase"] = e.kind == Kind::TouchBegan   ? "began"
                         : e.kind == Kind::TouchMoved ? "moved"
                         : e.kind == Kind::TouchEnded ? "ended"
                                                      : "canceled";
            j["position"] = Pair(e.position);
            break;
        case Kind::GamepadButton:
            j["gamepad"] = InputElements::Name(static_cast<GamepadButton>(e.code));
            j["state"] = state;
            j["device"] = e.device;
            break;
        case Kind::GamepadAxis:
            j["gamepadAxis"] = InputElements::Name(static_cast<GamepadAxis>(e.code));
            j["value"] = Number(e.value);
            j["device"] = e.device;
            break;
        case Kind::GamepadAdded:
            j["gamepadAdded"] = e.device;
            break;
        case Kind::GamepadRemoved:
            j["gamepadRemoved"] = e.device;
            break;
        case Kind::Text:
            j["text"] = e.name;
            break;
    }
    return j;
}

}  // namespace

namespace {

// Included files within included files, at most this deep (a loop is refused before).
constexpr int kIncludeDepth = 8;
constexpr std::int64_t kLongestTimeout = 10'000'000;

// What the events of one file add to a script being read: the stretch they go on, its last frame
// (where a wait starts polling), the files being read (for include loops) and the file that
// included this one.
struct ScriptReader {
    InputScript& script;
    std::vector<std::string>& errors;
    // Equals the number of waits read so far, so waits[k] is the wait that closes stretch k.
    int stretch = 0;
    std::int64_t lastFrame = 0;
    // Works as a stack: a file is on it just while its events are read. Including the same file
    // twice in a row is therefore fine, while including it from within itself is refused.
    std::vector<std::filesystem::path> reading;

    void ReadEvents(const Json& events, const std::string& file, const std::string& includedBy, int depth);
    void ReadInclude(EntryReader& r, const std::string& file, const std::string& where, int depth);
    void ReadWait(EntryReader& r, const std::string& file);
};

// Plays the included events in place: they join the current stretch and move lastFrame on, and a
// wait among them closes the stretch for the including file too.
void ScriptReader::ReadInclude(EntryReader& r, const std::string& file, const std::string& where, int depth) {
    r.Only({"include"});
    // Its entries keep their own frames.
    if (r.json.contains("frame"))
        return r.Fail("frame", "unknown key for an include: its entries have their frames");
    std::string name;
    if (!r.String("include", name)) return;
    if (name.empty()) return r.Fail("include", "needs the path of a script file");
    // A relative name starts from the folder of the including file, not from the working
    // directory. An absolute name replaces that folder.
    const std::filesystem::path path = std::filesystem::path(file).parent_path() / name;
    std::error_code ec;
    // Brings different spellings of one path to the same form, so "x/../b.json" and "b.json" match
    // in the loop check. If that fails, the path as built is compared instead.
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(path, ec);
    if (std::find(reading.begin(), reading.end(), ec ? path : canonical) != reading.end())
        return r.Fail("include", "\"" + name + "\" includes itself, through the files it includes");
    // The top script has depth 0, so a chain of eight includes is read and a ninth is refused.
    if (depth >= kIncludeDepth)
        return r.Fail("include",
                      "\"" + name + "\" is included " + std::to_string(kIncludeDepth) + " files deep");
    std::string error;
    const auto text = Files::ReadAllText(path, &error);
    if (!text) return r.Fail("include", "\"" + path.string() + "\" cannot be read: " + error);
    const auto json = ParseJson(*text, path.string(), &error);
    if (!json) {
        // Goes in as it is, without this entry's place, because the fault lies in the text of the
        // included file.
        errors.push_back(error);
        r.ok = false;
        return;
    }
    if (!json->is_object() || !json->contains("events") || !(*json)["events"].is_array()) {
        errors.push_back(path.string() + ": top level: an input script is {\"events\": [ ... ]}");
        r.ok = false;
        return;
    }
    // Wrong keys are reported but the events are still read, so their errors show up in the same
    // run. Parse refuses the script anyway, since the error list has grown.
    for (const auto& [key, value] : json->items()) {
        if (key == "clock")
            errors.push_back(path.string() +
                             ": clock: an included script takes the clock of the one it is played in");
        else if (key != "events")
            errors.push_back(path.string() + ": " + key + ": unknown key");
    }
    reading.push_back(ec ? path : canonical);
    ReadEvents((*json)["events"], path.string(), file + ": " + where, depth + 1);
    reading.pop_back();
}

void ScriptReader::ReadWait(EntryReader& r, const std::string& file) {
    r.Only({"wait", "step", "timeout"});
    std::string name;
    if (!r.String("step", name)) return;
    if (name.empty()) return r.Fail("step", "needs a few words saying what the player waits for");
    const auto expect = r.json.find("wait");
    // ReadEvents calls this just for entries that contain "wait", so the iterator can be used
    // without an end check.
    if (!expect->is_object() || expect->empty())
        return r.Fail("wait", "should be an object of at least one check");
    const auto timeout = r.json.find("timeout");
    if (timeout == r.json.end() || !timeout->is_number_integer() || timeout->get<std::int64_t>() < 1 ||
        timeout->get<std::int64_t>() > kLongestTimeout)
        return r.Fail(timeout == r.json.end() ? "" : "timeout",
                      "needs \"timeout\", the frames it waits at most (a whole number from 1)");
    // Without a frame the wait starts at the last frame used in its stretch. If that is 12,
    // leaving it out gives 12, a frame of 20 gives 20, and 5 is an error.
    std::int64_t from = lastFrame;
    if (const auto frame = r.json.find("frame"); frame != r.json.end()) {
        if (!frame->is_number_integer() || frame->get<std::int64_t>() < 0)
            return r.Fail("frame", "should be a whole number from 0");
        if (frame->get<std::int64_t>() < lastFrame)
            return r.Fail("frame", "a wait starts once the entries before it are played: frame " +
                                       std::to_string(lastFrame) + " at least");
        from = frame->get<std::int64_t>();
    }
    // Pushed before the stretch number goes up, which keeps the wait's index equal to the stretch
    // it closes. lastFrame goes back to 0 because later entries count their frames afresh.
    script.waits.push_back({from, timeout->get<std::int64_t>(), std::move(name), *expect, r.where, file});
    ++stretch;
    lastFrame = 0;
}

// Sorts out what each element of the events array is and adds the result to the script. A faulty
// element is reported and passed over, so the rest are still checked.
void ScriptReader::ReadEvents(const Json& events, const std::string& file, const std::string& includedBy,
                              int depth) {
    std::vector<InputEvent> now;
    std::vector<InputEvent> next;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const Json& entry = events[i];
        EntryReader r{entry, "events[" + std::to_string(i) + "]", file, errors};
        if (!entry.is_object()) {
            r.Fail("", "an entry should be an object");
            continue;
        }
        // Includes and waits come before the frame check, because an include must not have a frame
        // and a wait may leave it out.
        if (entry.contains("include")) {
            ReadInclude(r, file, r.where, depth);
            continue;
        }
        if (entry.contains("wait")) {
            ReadWait(r, file);
            continue;
        }
        const auto frame = entry.find("frame");
        if (frame == entry.end() || !frame->is_number_integer() || frame->get<std::int64_t>() < 0) {
            r.Fail(frame == entry.end() ? "" : "frame", "needs \"frame\", a whole number from 0");
            continue;
        }
        const std::int64_t f = frame->get<std::int64_t>();
        if (entry.contains("step")) {
            r.Only({"step", "expect"});
            std::string name;
            if (!r.String("step", name)) continue;
            if (name.empty()) {
                r.Fail("step", "needs a few words saying what the player is doing");
                continue;
            }
            const auto expect = entry.find("expect");
            if (expect == entry.end() || !expect->is_object() || expect->empty()) {
                r.Fail(expect == entry.end() ? "" : "expect",
                       "needs \"expect\", an object of at least one check");
                continue;
            }
            // Only reports unknown keys without returning, so the step can be faulty here even
            // though its name and checks were read.
            if (!r.ok) continue;
            script.steps.push_back({f, std::move(name), *expect, r.where, file, stretch});
            // The maximum is needed because entries need not be written in frame order; they are
            // sorted later.
            lastFrame = std::max(lastFrame, f);
            continue;
        }
        std::string_view kind;
        int kinds = 0;
        for (std::string_view k : kKinds) {
            if (entry.contains(k)) {
                kind = k;
                ++kinds;
            }
        }
        if (kinds != 1) {
            r.Fail(
                "",
                kinds == 0
                    ? "says nothing to do (key, action, mouse, pointer, click, hover, focus, scroll, touch, "
                      "gamepad, ..., or a step, a wait or an include)"
                    : "has more than one kind of input; one per entry");
            continue;
        }
        now.clear();
        next.clear();
        InputScriptAim aim = InputScriptAim::None;
        std::string target;
        // A click can hold [x, y] or the name of an object. A string takes the aimed path;
        // anything else goes to ReadEntry, which reports it if it isn't a pair.
        if ((kind == "click" && entry["click"].is_string()) || kind == "hover" || kind == "focus") {
            ReadAimed(r, kind, aim, target, now, next);
        } else {
            ReadEntry(r, kind, now, next);
        }
        if (!r.ok) continue;
        // One source is stored per entry, and the events made from that entry share its index.
        // ToText uses this to match a release to its click.
        const std::size_t source = script.sources.size();
        // For an included entry the text reads like "b.json: events[2] (included at a.json:
        // events[0])", followed in the second field by the entry's JSON.
        script.sources.push_back(
            {file + ": " + r.where + (includedBy.empty() ? "" : " (included at " + includedBy + ")"),
             entry.dump()});
        for (std::size_t k = 0; k < now.size(); ++k) {
            // An aimed entry's first event stands for what the object's place makes of it.
            const bool aimed = k == 0 && aim != InputScriptAim::None;
            script.entries.push_back({f, std::move(now[k]), aimed ? aim : InputScriptAim::None,
                                      aimed ? target : "", stretch, source});
        }
        for (InputEvent& e : next)
            script.entries.push_back({f + 1, std::move(e), InputScriptAim::None, "", stretch, source});
        // Counts the release a click leaves for the next frame: after a click at frame 30 the last
        // frame is 31, so a wait that follows can't start before the button is up.
        lastFrame = std::max(lastFrame, next.empty() ? f : f + 1);
    }
}

}  // namespace

std::optional<InputScript> InputScript::Parse(std::string_view text, std::string_view fileName,
                                              std::vector<std::string>& errors) {
    std::string error;
    const auto json = ParseJson(text, fileName, &error);
    if (!json) {
        errors.push_back(error);
        return std::nullopt;
    }
    // The caller's list may already hold errors from elsewhere, so success is judged by whether it
    // grew during this call.
    const std::size_t before = errors.size();
    const std::string file(fileName);
    if (!json->is_object() || !json->contains("events") || !(*json)["events"].is_array()) {
        errors.push_back(file + ": top level: an input script is {\"events\": [ ... ]}");
        return std::nullopt;
    }
    InputScript script;
    for (const auto& [key, value] : json->items()) {
        if (key == "clock") {
            // A value that isn't a string leaves the clock empty, so it gets the same message as a
            // date that can't be parsed.
            if (value.is_string()) script.clock = DateTime::ParseIso(value.get<std::string>());
            if (!script.clock)
                errors.push_back(file + ": clock: a date and time such as \"2027-01-01T09:00:00Z\"");
        } else if (key != "events") {
            errors.push_back(file + ": " + key + ": unknown key");
        }
    }
    ScriptReader reader{script, errors, 0, 0, {}};
    std::error_code ec;
    // The top file goes on the list as well, so an include that leads back to it is refused.
    reader.reading.push_back(std::filesystem::weakly_canonical(std::filesystem::path(file), ec));
    reader.ReadEvents((*json)["events"], file, "", 0);
    if (errors.size() != before) return std::nullopt;
    // The sort must be stable: events of one frame keep the order they were read in, so a tap's
    // down stays ahead of its up. It also moves a click's release at frame 6 behind entries of
    // frame 5 written after the click.
    std::stable_sort(script.entries.begin(), script.entries.end(),
                     [](const InputScriptEntry& a, const InputScriptEntry& b) {
                         return a.stretch != b.stretch ? a.stretch < b.stretch : a.frame < b.frame;
                     });
    std::stable_sort(script.steps.begin(), script.steps.end(),
                     [](const InputScriptStep& a, const InputScriptStep& b) {
                         return a.stretch != b.stretch ? a.stretch < b.stretch : a.frame < b.frame;
                     });
    return script;
}

std::optional<InputScript> InputScript::Load(const std::filesystem::path& file,
                                             std::vector<std::string>& errors) {
    std::string error;
    const auto text = Files::ReadAllText(file, &error);
    if (!text) {
        errors.push_back(file.string() + ": cannot be read: " + error);
        return std::nullopt;
    }
    return Parse(*text, file.string(), errors);
}

// Writes the script as a single file, one entry per line. Included entries appear in place, since
// the script doesn't keep the includes. Entries and steps are walked once, forwards, so both lists
// must be in the order Parse leaves them in, or some would be left out.
std::string InputScript::ToText() const {
    std::string text = "{\n";
    if (clock) text += "  \"clock\": \"" + clock->ToUniversalTime().ToRoundTripString() + "\",\n";
    text += "  \"events\": [";
    // Steps go before the input of their frame, as a step is checked once the frame is over.
    std::size_t step = 0;
    // Tracks whether a comma is due before the next line, and at the end whether the array stayed
    // empty and can close on the same line.
    bool first = true;
    const auto line = [&](const Json& _entry) {
        text += first ? "\n    " : ",\n    ";
        text += _entry.dump();
        first = false;
    };
    const auto stepsUpTo = [&](int _stretch, std::int64_t _frame) {
        for (; step < steps.size() && steps[step].stretch == _stretch && steps[step].frame <= _frame;
             ++step) {
            Json j = Json::object();
            j["frame"] = steps[step].frame;
            j["step"] = steps[step].name;
            j["expect"] = steps[step].expect;
            line(j);
        }
    };
    std::size_t entry = 0;
    // The bound is inclusive because n waits separate n + 1 stretches; the last one has no wait
    // after it.
    for (int stretch = 0; stretch <= static_cast<int>(waits.size()); ++stretch) {
        // Source of the latest click by name in this stretch. While it is empty it equals no
        // entry's source, so plain releases are written.
        std::optional<std::size_t> clickSource;
        for (; entry < entries.size() && entries[entry].stretch == stretch; ++entry) {
            const InputScriptEntry& e = entries[entry];
            stepsUpTo(stretch, e.frame);
            if (e.aim == InputScriptAim::None) {
                // A click by name lets its button go by itself.
                if (clickSource == e.source && e.event.kind == Kind::MouseButton && !e.event.pressed)
                    continue;
                line(ToJson(e));
                continue;
            }
            Json j = Json::object();
            j["frame"] = e.frame;
            const char* key = e.aim == InputScriptAim::Click   ? "click"
                              : e.aim == InputScriptAim::Hover ? "hover"
                                                               : "focus";
            j[key] = e.target;
            if (e.aim == InputScriptAim::Click) {
                clickSource = e.source;
                // The left button is what the reader assumes when "button" is missing, so it is
                // left out here.
                if (e.event.code != static_cast<int>(MouseButton::Left))
                    j["button"] = InputElements::Name(static_cast<MouseButton>(e.event.code));
            }
            line(j);
        }
        // Writes the steps that lie after the last input entry of the stretch. They have to come
        // out before the wait, as reading them after it would put them in the next stretch.
        stepsUpTo(stretch, std::numeric_limits<std::int64_t>::max());
        if (stretch < static_cast<int>(waits.size())) {
            const InputScriptWait& w = waits[static_cast<std::size_t>(stretch)];
            Json j = Json::object();
            j["frame"] = w.from;
            j["wait"] = w.expect;
            j["step"] = w.name;
            j["timeout"] = w.timeout;
            line(j);
        }
    }
    text += first ? "]\n}\n" : "\n  ]\n}\n";
    return text;
}

bool InputScript::Save(const std::filesystem::path& file, std::string& error) const {
    return Files::WriteAllTextAtomic(file, ToText(), &error);
}

// Counts frames, so a last entry at frame 9 gives 10 and an empty script gives 0. It covers
// stretch 0 alone, because the frame at which a later stretch begins depends on how long the wait
// before it takes.
std::int64_t InputScript::Length() const {
    std::int64_t length = 0;
    for (const InputScriptEntry& entry : entries)
        if (entry.stretch == 0) length = std::max(length, entry.frame + 1);
    for (const InputScriptStep& step : steps)
        if (step.stretch == 0) length = std::max(length, step.frame + 1);
    return length;
}

}  // namespace Velmora::Engine
