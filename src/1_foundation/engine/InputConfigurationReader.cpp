/*
 * Turns input configuration JSON into behaviours, actions, players with their controller maps, and
 * device axes, carrying on past faults. A fault adds a line to the caller's error list, and
 * usually only the piece it sits in is skipped or left at its default, so a bad binding does not
 * cost the rest of its map. Actions are read before players and device axes, because a map's
 * bindings are resolved against the finished action list. Maps are files of their own, reached by
 * resource path from a player and read with the same helpers.
 */
#include "1_foundation/engine/InputConfigurationReader.h"

#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/Files.h"

#include <algorithm>
#include <initializer_list>

namespace Velmora::Engine {

namespace {

// Where faults go while one file is read.
struct Context {
    std::string file;
    // A reference, so a const Context can still add to the caller's list; the list has to outlive
    // the Context.
    std::vector<std::string>& errors;

    // Gives lines such as `input.json: players[0].name: should be a string`; an empty `where`
    // reads as "top level".
    void Report(const std::string& where, const std::string& what) const {
        errors.push_back(file + ": " + (where.empty() ? std::string("top level") : where) + ": " + what);
    }
    // Reports the keys of an object that are not in `known`.
    void CheckKeys(const Json& object, const std::string& where,
                   std::initializer_list<std::string_view> known) const {
        // Only reports: the known keys are still read afterwards. A misspelt optional key thus
        // shows up here, while its field keeps the default.
        for (const auto& [key, value] : object.items()) {
            if (std::find(known.begin(), known.end(), key) == known.end()) {
                Report(where, "unknown key \"" + key + "\"; ignored");
            }
        }
    }
};

// Builds the path shown in a report: "players[0]" and "maps" give "players[0].maps", and an empty
// base gives the key alone, without a leading dot.
std::string At(const std::string& base, std::string_view key) {
    return base.empty() ? std::string(key) : base + "." + std::string(key);
}

// "bindings" and 2 give "bindings[2]"; indexes count from 0, as in the JSON array.
std::string At(const std::string& base, std::size_t index) {
    return base + "[" + std::to_string(index) + "]";
}

// True only when a string was stored. Otherwise `out` keeps what it held, which is how callers get
// their defaults. A missing key is reported only if `required`, but a value of the wrong type is
// reported either way.
bool ReadString(const Json& object, std::string_view key, std::string& out, const Context& ctx,
                const std::string& where, bool required) {
    const auto it = object.find(key);
    if (it == object.end()) {
        if (required) ctx.Report(where, "needs a \"" + std::string(key) + "\" string");
        return false;
    }
    if (!it->is_string()) {
        ctx.Report(At(where, key), "should be a string");
        return false;
    }
    out = it->get<std::string>();
    return true;
}

// A missing or wrong value leaves `out` as the caller set it, so the field's default stands;
// ReadInt and ReadFloat work the same way.
void ReadBool(const Json& object, std::string_view key, bool& out, const Context& ctx,
              const std::string& where) {
    const auto it = object.find(key);
    if (it == object.end()) return;
    if (!it->is_boolean()) {
        ctx.Report(At(where, key), "should be true or false");
        return;
    }
    out = it->get<bool>();
}

void ReadInt(const Json& object, std::string_view key, int& out, const Context& ctx,
             const std::string& where) {
    const auto it = object.find(key);
    if (it == object.end()) return;
    // Goes by how the number is written: 2 passes, but 2.0 is held as a floating-point value and
    // is refused.
    if (!it->is_number_integer()) {
        ctx.Report(At(where, key), "should be a whole number");
        return;
    }
    out = it->get<int>();
}

// `min` itself is allowed, and whole numbers are accepted as well as fractions. The report prints
// the limit cut to an integer, so it reads correctly only for whole limits such as the 0 used
// here.
void ReadFloat(const Json& object, std::string_view key, float& out, const Context& ctx,
               const std::string& where, float min) {
    const auto it = object.find(key);
    if (it == object.end()) return;
    if (!it->is_number() || it->get<double>() < min) {
        ctx.Report(At(where, key),
                   "should be a number, " + std::to_string(static_cast<int>(min)) + " or more");
        return;
    }
    out = it->get<float>();
}

// The array under `key`, or nothing (reported when it is there but not an array).
const Json* ReadArray(const Json& object, std::string_view key, const Context& ctx,
                      const std::string& where) {
    const auto it = object.find(key);
    if (it == object.end()) return nullptr;
    if (!it->is_array()) {
        ctx.Report(At(where, key), "should be an array");
        return nullptr;
    }
    // Points into the caller's JSON rather than at a copy, so it is valid only while that document
    // lives unchanged.
    return &*it;
}

// Serves two callers. A map passes its own controller and needs an action for each binding; a
// device axis passes no controller, so each binding names one, and takes no action. Nothing comes
// back when the binding has to be skipped, and the reason has been reported by then.
std::optional<ControllerBinding> ReadBinding(const Json& json, std::optional<ControllerType> controller,
                                             std::span<const InputActionDefinition> actions,
                                             const Context& ctx, const std::string& where, bool needsAction) {
    if (!json.is_object()) {
        ctx.Report(where, "a binding should be an object; skipped");
        return std::nullopt;
    }
    ctx.CheckKeys(json, where, {"controller", "element", "action", "range", "pole", "invert"});
    ControllerBinding binding;
    std::string text;
    if (!controller) {
        if (!ReadString(json, "controller", text, ctx, where, true)) return std::nullopt;
        // Stored in the by-value parameter, so from here on a controller read from the binding and
        // one given by the map are handled alike.
        controller = InputElements::ParseControllerType(text);
        // Scripted is refused because the switch below has no element names for it.
        if (!controller || *controller == ControllerType::Scripted) {
            ctx.Report(At(where, "controller"),
                       "unknown controller \"" + text + "\" (Keyboard, Mouse or Gamepad); skipped");
            return std::nullopt;
        }
    } else if (json.contains("controller")) {
        ctx.Report(At(where, "controller"), "the map's controller holds for all its bindings; ignored");
    }
    binding.controller = *controller;
    if (!ReadString(json, "element", text, ctx, where, true)) return std::nullopt;
    bool known = false;
    // Element names are looked up within the controller's kind only, so a gamepad name in a
    // keyboard map is reported as unknown unless the keyboard has that name too. `binding.element`
    // holds the enum value of the kind found, and has meaning only together with `controller` and
    // `isAxis`.
    switch (*controller) {
        case ControllerType::Keyboard:
            if (const auto key = InputElements::ParseKey(text)) {
                binding.element = static_cast<int>(*key);
                known = true;
            }
            break;
        case ControllerType::Mouse:
            // Buttons are tried before axes, so a name that both lookups accepted would be taken
            // as the button. The gamepad case keeps the same order.
            if (const auto button = InputElements::ParseMouseButton(text)) {
                binding.element = static_cast<int>(*button);
                known = true;
            } else if (const auto axis = InputElements::ParseMouseAxis(text)) {
                binding.element = static_cast<int>(*axis);
                binding.isAxis = known = true;
            }
            break;
        case ControllerType::Gamepad:
            if (const auto button = InputElements::ParseGamepadButton(text)) {
                binding.element = static_cast<int>(*button);
                known = true;
            } else if (const auto axis = InputElements::ParseGamepadAxis(text)) {
                binding.element = static_cast<int>(*axis);
                binding.isAxis = known = true;
            }
            break;
        // Both callers have turned Scripted away before this point; if it did arrive, `known`
        // would stay false and the binding would be skipped.
        case ControllerType::Scripted:
            break;
    }
    if (!known) {
        ctx.Report(At(where, "element"), "no " + std::string(InputElements::Name(*controller)) +
                                             " element is named \"" + text + "\"; skipped");
        return std::nullopt;
    }
    if (needsAction) {
        if (!ReadString(json, "action", text, ctx, where, true)) return std::nullopt;
        const auto it = std::find_if(actions.begin(), actions.end(),
                                     [&](const InputActionDefinition& a) { return a.name == text; });
        if (it == actions.end()) {
            ctx.Report(At(where, "action"), "no action is named \"" + text + "\"; skipped");
            return std::nullopt;
        }
        // Stores the action's position in the list, not its `id`: a binding to the third action
        // holds 2 even if that action's id is 40. The list must therefore keep its order once maps
        // have been read against it.
        binding.action = static_cast<int>(it - actions.begin());
    } else if (json.contains("action")) {
        ctx.Report(At(where, "action"), "a device axis binding names no action; ignored");
    }
    // Optional: without the key, or with a word that is not one of the three, the binding keeps
    // the range it was constructed with.
    if (ReadString(json, "range", text, ctx, where, false)) {
        if (text == "Full")
            binding.range = AxisRange::Full;
        else if (text == "Positive")
            binding.range = AxisRange::Positive;
        else if (text == "Negative")
            binding.range = AxisRange::Negative;
        else
            ctx.Report(At(where, "range"), "should be \"Full\", \"Positive\" or \"Negative\"; Full taken");
        if (!binding.isAxis) ctx.Report(At(where, "range"), "a button has no range; ignored");
    }
    if (ReadString(json, "pole", text, ctx, where, false)) {
        if (text == "Positive")
            binding.pole = AxisPole::Positive;
        else if (text == "Negative")
            binding.pole = AxisPole::Negative;
        else
            ctx.Report(At(where, "pole"), "should be \"Positive\" or \"Negative\"; Positive taken");
    }
    ReadBool(json, "invert", binding.invert, ctx, where);
    return binding;
}

// Fails only when the JSON is not an object. Inside it, a rule that is not an object is skipped
// and a bad name is left out of its list, while the remaining rules keep the order of the file.
std::optional<MapEnablerRuleSet> ReadRuleSet(const Json& json, const Context& ctx, const std::string& where) {
    if (!json.is_object()) {
        ctx.Report(where, "a rule set should be an object; skipped");
        return std::nullopt;
    }
    ctx.CheckKeys(json, where, {"tag", "enabled", "rules"});
    MapEnablerRuleSet set;
    ReadString(json, "tag", set.tag, ctx, where, false);
    ReadBool(json, "enabled", set.enabled, ctx, where);
    if (const Json* rules = ReadArray(json, "rules", ctx, where)) {
        for (std::size_t i = 0; i < rules->size(); ++i) {
            const Json& r = (*rules)[i];
            const std::string at = At(At(where, "rules"), i);
            if (!r.is_object()) {
                ctx.Report(at, "a rule should be an object; skipped");
                continue;
            }
            ctx.CheckKeys(r, at, {"enable", "categories", "controllers"});
            MapEnablerRule rule;
            ReadBool(r, "enable", rule.enable, ctx, at);
            if (const Json* categories = ReadArray(r, "categories", ctx, at)) {
                for (std::size_t c = 0; c < categories->size(); ++c) {
                    if ((*categories)[c].is_string())
                        rule.categories.push_back((*categories)[c].get<std::string>());
                    else
                        ctx.Report(At(At(at, "categories"), c), "should be a string; ignored");
                }
            }
            if (const Json* controllers = ReadArray(r, "controllers", ctx, at)) {
                for (std::size_t c = 0; c < controllers->size(); ++c) {
                    const Json& name = (*controllers)[c];
                    // A value that is not a string becomes an empty result, so it shares one
                    // report with an unknown name. Scripted is not turned away here, unlike in
                    // maps and bindings.
                    const auto type = name.is_string()
                                          ? InputElements::ParseControllerType(name.get<std::string>())
                                          : std::nullopt;
                    if (type)
                        rule.controllers.push_back(*type);
                    else
                        ctx.Report(At(At(at, "controllers"), c), "should name a controller kind; ignored");
                }
            }
            set.rules.push_back(std::move(rule));
        }
    }
    return set;
}

}  // namespace

// Sets `fileName` on every path, failures included. It starts as the resource path plus ".json"
// and becomes the resolved file's path once there is one, so later reports name the actual file.
std::optional<Json> InputConfigurationReader::ReadContentJson(std::string_view resourcePath,
                                                              std::string& fileName,
                                                              std::vector<std::string>& errors) {
    const std::filesystem::path file = ContentPaths::Resolve(resourcePath);
    fileName = std::string(resourcePath) + ".json";
    if (file.empty()) {
        // Appended piece by piece: GCC 12 at -O3 warns falsely about `"\"" + std::string(…)`.
        std::string message = "\"";
        message += resourcePath;
        message += "\" is not a resource path inside the content folder";
        errors.push_back(std::move(message));
        return std::nullopt;
    }
    fileName = file.string();
    std::string error;
    const auto text = Files::ReadAllText(file, &error);
    if (!text) {
        errors.push_back(fileName + ": cannot be read: " + error);
        return std::nullopt;
    }
    // ParseJson is given the file name for its message, so its error is added below without a
    // prefix, unlike the read error above.
    auto json = ParseJson(*text, fileName, &error);
    if (!json) {
        errors.push_back(error);
        return std::nullopt;
    }
    return json;
}

// An unreadable file and a map with a fatal fault both give nothing; the difference shows only in
// `errors`. The bindings in the result are tied to the order of `actions`.
std::optional<ControllerMap> InputConfigurationReader::ReadMap(std::string_view resourcePath,
                                                               std::span<const InputActionDefinition> actions,
                                                               std::vector<std::string>& errors) {
    std::string fileName;
    const auto json = ReadContentJson(resourcePath, fileName, errors);
    if (!json) return std::nullopt;
    return MapFromJson(*json, fileName, actions, errors);
}

std::optional<ControllerMap> InputConfigurationReader::MapFromJson(
    const Json& json, std::string_view fileName, std::span<const InputActionDefinition> actions,
    std::vector<std::string>& errors) {
    // A context of its own, so faults in a map are reported under the map's file and not under the
    // configuration that names it.
    const Context ctx{std::string(fileName), errors};
    if (!json.is_object()) {
        ctx.Report("", "a controller map should be an object; skipped");
        return std::nullopt;
    }
    ctx.CheckKeys(json, "", {"name", "category", "controller", "enabled", "bindings"});
    ControllerMap map;
    ReadString(json, "name", map.name, ctx, "", false);
    ReadString(json, "category", map.category, ctx, "", false);
    ReadBool(json, "enabled", map.enabled, ctx, "");
    std::string controller;
    // The controller is the one key a map cannot do without, since it decides how every element
    // name is understood. Without a valid one the whole map is dropped before any binding is
    // looked at.
    if (!ReadString(json, "controller", controller, ctx, "", true)) return std::nullopt;
    const auto type = InputElements::ParseControllerType(controller);
    if (!type || *type == ControllerType::Scripted) {
        ctx.Report("controller",
                   "unknown controller \"" + controller + "\" (Keyboard, Mouse or Gamepad); map skipped");
        return std::nullopt;
    }
    map.controller = *type;
    // A map with no bindings, or with only faulty ones, is still returned, just with an empty
    // list.
    if (const Json* bindings = ReadArray(json, "bindings", ctx, "")) {
        for (std::size_t i = 0; i < bindings->size(); ++i) {
            if (auto b = ReadBinding((*bindings)[i], map.controller, actions, ctx, At("bindings", i), true)) {
                map.bindings.push_back(*b);
            }
        }
    }
    return map;
}

// A file that cannot be read or parsed gives an empty configuration, so a caller has to look at
// `errors` to tell that from a file that holds nothing.
InputConfiguration InputConfigurationReader::Read(std::string_view resourcePath,
                                                  std::vector<std::string>& errors) {
    std::string fileName;
    const auto json = ReadContentJson(resourcePath, fileName, errors);
    if (!json) return {};
    return FromJson(*json, fileName, errors);
}

// Each of the four sections is optional and a missing one leaves its list empty without a report.
// The order in which they are read is independent of their order in the file, but actions have to
// come before players and device axes.
InputConfiguration InputConfigurationReader::FromJson(const Json& json, std::string_view fileName,
                                                      std::vector<std::string>& errors) {
    const Context ctx{std::string(fileName), errors};
    InputConfiguration config;
    if (!json.is_object()) {
        ctx.Report("", "the input configuration should be an object");
        return config;
    }
    ctx.CheckKeys(json, "", {"behaviours", "actions", "players", "deviceAxes"});
    if (const Json* behaviours = ReadArray(json, "behaviours", ctx, "")) {
        for (std::size_t i = 0; i < behaviours->size(); ++i) {
            const Json& b = (*behaviours)[i];
            const std::string at = At("behaviours", i);
            if (!b.is_object()) {
                ctx.Report(at, "a behaviour should be an object; skipped");
                continue;
            }
            ctx.CheckKeys(
                b, at,
                {"id", "name", "buttonRepeatDelay", "buttonRepeatRate", "axisDeadZone", "buttonDeadZone"});
            InputBehaviour behaviour;
            // The position in the array is the id unless the entry gives a whole number of its
            // own: the third behaviour without an "id" gets 2.
            behaviour.id = static_cast<int>(i);
            ReadInt(b, "id", behaviour.id, ctx, at);
            ReadString(b, "name", behaviour.name, ctx, at, false);
            ReadFloat(b, "buttonRepeatDelay", behaviour.buttonRepeatDelay, ctx, at, 0.0f);
            ReadFloat(b, "buttonRepeatRate", behaviour.buttonRepeatRate, ctx, at, 0.0f);
            ReadFloat(b, "axisDeadZone", behaviour.axisDeadZone, ctx, at, 0.0f);
            ReadFloat(b, "buttonDeadZone", behaviour.buttonDeadZone, ctx, at, 0.0f);
            config.behaviours.push_back(std::move(behaviour));
        }
    }
    if (const Json* actions = ReadArray(json, "actions", ctx, "")) {
        for (std::size_t i = 0; i < actions->size(); ++i) {
            const Json& a = (*actions)[i];
            const std::string at = At("actions", i);
            if (!a.is_object()) {
                ctx.Report(at, "an action should be an object; skipped");
                continue;
            }
            ctx.CheckKeys(a, at, {"id", "name", "type", "behaviour"});
            InputActionDefinition action;
            action.id = static_cast<int>(i);
            // Skipping an entry makes ids and positions drift apart: if entry 1 is skipped, entry
            // 2 still gets the default id 2 but lands at index 1, and the index is what bindings
            // store.
            if (!ReadString(a, "name", action.name, ctx, at, true)) continue;
            // Bindings find their action by name, so names have to be unique. The first one wins,
            // and only entries already accepted are compared.
            const bool repeated =
                std::any_of(config.actions.begin(), config.actions.end(),
                            [&](const InputActionDefinition& o) { return o.name == action.name; });
            if (repeated) {
                ctx.Report(at, "a second action named \"" + action.name + "\"; skipped");
                continue;
            }
            ReadInt(a, "id", action.id, ctx, at);
            ReadInt(a, "behaviour", action.behaviourId, ctx, at);
            std::string type;
            // The definition starts as Button, so a missing or unknown type needs no assignment.
            if (ReadString(a, "type", type, ctx, at, false)) {
                if (type == "Axis")
                    action.type = InputActionType::Axis;
                else if (type != "Button")
                    ctx.Report(At(at, "type"), "should be \"Button\" or \"Axis\"; Button taken");
            }
            config.actions.push_back(std::move(action));
        }
    }
    if (const Json* players = ReadArray(json, "players", ctx, "")) {
        for (std::size_t i = 0; i < players->size(); ++i) {
            const Json& p = (*players)[i];
            const std::string at = At("players", i);
            if (!p.is_object()) {
                ctx.Report(at, "a player should be an object; skipped");
                continue;
            }
            ctx.CheckKeys(p, at, {"id", "name", "maps", "ruleSets"});
            InputPlayerDefinition player;
            player.id = static_cast<int>(i);
            ReadInt(p, "id", player.id, ctx, at);
            // A player without a name is dropped before its maps are opened, so faults in those
            // files are not reported.
            if (!ReadString(p, "name", player.name, ctx, at, true)) continue;
            if (const Json* maps = ReadArray(p, "maps", ctx, at)) {
                for (std::size_t m = 0; m < maps->size(); ++m) {
                    if (!(*maps)[m].is_string()) {
                        ctx.Report(At(At(at, "maps"), m),
                                   "should be the resource path of a controller map; skipped");
                        continue;
                    }
                    // Passes `errors` rather than `ctx`, because ReadMap makes its own context for
                    // the map's file. A map that fails is left out and the player keeps the
                    // others.
                    if (auto map = ReadMap((*maps)[m].get<std::string>(), config.actions, errors)) {
                        player.maps.push_back(std::move(*map));
                    }
                }
            }
            if (const Json* sets = ReadArray(p, "ruleSets", ctx, at)) {
                for (std::size_t s = 0; s < sets->size(); ++s) {
                    if (auto set = ReadRuleSet((*sets)[s], ctx, At(At(at, "ruleSets"), s))) {
                        player.ruleSets.push_back(std::move(*set));
                    }
                }
            }
            config.players.push_back(std::move(player));
        }
    }
    if (const Json* axes = ReadArray(json, "deviceAxes", ctx, "")) {
        for (std::size_t i = 0; i < axes->size(); ++i) {
            const Json& d = (*axes)[i];
            const std::string at = At("deviceAxes", i);
            if (!d.is_object()) {
                ctx.Report(at, "a device axis should be an object; skipped");
                continue;
            }
            ctx.CheckKeys(d, at, {"name", "bindings"});
            DeviceAxisDefinition axis;
            if (!ReadString(d, "name", axis.name, ctx, at, true)) continue;
            if (const Json* bindings = ReadArray(d, "bindings", ctx, at)) {
                for (std::size_t b = 0; b < bindings->size(); ++b) {
                    // No controller is passed, so a single axis can mix keyboard, mouse and
                    // gamepad bindings. With `needsAction` false, an "action" key is reported and
                    // not looked up.
                    if (auto binding = ReadBinding((*bindings)[b], std::nullopt, config.actions, ctx,
                                                   At(At(at, "bindings"), b), false)) {
                        axis.bindings.push_back(*binding);
                    }
                }
            }
            // Kept even when no binding survived, so the axis name stays in the configuration.
            config.deviceAxes.push_back(std::move(axis));
        }
    }
    return config;
}

}  // namespace Velmora::Engine
