/*
 * Turns scene layout JSON into game objects and components, and checks a layout for the parts and
 * hosts it requires. ReadFile and CheckLayout decide whether a load can go on. Build then walks
 * the "objects" tree depth first through BuildObjects, ReadRect and BuildComponents, which share a
 * BuildContext that collects problems, so one bad entry does not stop the rest. MissingParts
 * searches the JSON itself and needs no built scene, while MissingHosts asks HostSlots about its
 * current state, so its answer depends on when it is called.
 */
#include "1_foundation/engine/SceneLayoutReader.h"

#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/HostSlots.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/Scene.h"

#include <cmath>
#include <cstdint>
#include <exception>
#include <fstream>
#include <sstream>

namespace Velmora::Engine {

namespace {

// Passed down the recursive build by const reference. It owns neither member, so the file name and
// the problem list must outlive the Build call; Report can be const because it appends to the
// referenced list, not to the context.
struct BuildContext {
    std::string_view fileName;
    std::vector<std::string>& problems;

    void Report(const std::string& where, const std::string& what) const {
        problems.push_back(std::string(fileName) + ": " + where + ": " + what);
    }
};

// Succeeds only for an array of exactly `count` finite numbers. `out` is filled as the elements
// are checked, so a failure can leave it half written: [1, 2, "x"] stores 1 and 2 before returning
// false. Use `out` only after true.
bool ReadNumbers(const Json& json, float* out, std::size_t count) {
    if (!json.is_array() || json.size() != count) return false;
    for (std::size_t i = 0; i < count; ++i) {
        if (!json[i].is_number()) return false;
        const double d = json[i].get<double>();
        // Tested as a double before narrowing, because converting a value beyond the float range
        // (about 3.4e38) is undefined. 1e39 is a valid JSON number but is refused here.
        if (!std::isfinite(d) || std::fabs(d) > 3.0e38) return false;
        out[i] = static_cast<float>(d);
    }
    return true;
}

// An object's "rect": {"anchorMin", "anchorMax", "pivot", "sizeDelta", "anchoredPosition"}, each
// two numbers; what is left out keeps its default.
void ReadRect(const Json& json, GameObject& object, const std::string& where, const BuildContext& ctx) {
    if (!json.is_object()) {
        ctx.Report(where, "\"rect\" should be a JSON object; left a plain transform");
        return;
    }
    auto* rect = dynamic_cast<RectTransform*>(&object.transform());
    // The transform is replaced only when it is not a RectTransform yet; one that is already there
    // keeps its values, and the fields below change just what they name.
    if (rect == nullptr) rect = &object.UseTransform<RectTransform>();
    // The anchored position is held back and written once after the loop, so it goes in after the
    // anchors, pivot and size whatever order the keys come in. Without an "anchoredPosition" key,
    // the value read here, before the other setters ran, is written back.
    Vector2 anchored = rect->AnchoredPosition();
    for (const auto& [key, value] : json.items()) {
        float v[2];
        // The shape is checked before the key is looked at, so an unknown key with a badly shaped
        // value is reported for its shape alone.
        if (!ReadNumbers(value, v, 2)) {
            ctx.Report(where, "\"rect\" field \"" + key + "\" should be an array of 2 numbers; ignored");
            continue;
        }
        const Vector2 p{v[0], v[1]};
        if (key == "anchorMin") {
            rect->SetAnchorMin(p);
        } else if (key == "anchorMax") {
            rect->SetAnchorMax(p);
        } else if (key == "pivot") {
            rect->SetPivot(p);
        } else if (key == "sizeDelta") {
            rect->SetSizeDelta(p);
        } else if (key == "anchoredPosition") {
            anchored = p;
        } else {
            ctx.Report(where, "unknown \"rect\" field \"" + key + "\"; ignored");
        }
    }
    rect->SetAnchoredPosition(anchored);
}

// Attaches the components in list order. Each entry is created, read and only then added, so the
// object never holds a component whose Read threw. Skipped entries still count in the index, which
// keeps the reported components[i] equal to the position in the file.
void BuildComponents(const Json& list, GameObject& object, const std::string& where,
                     const BuildContext& ctx) {
    if (!list.is_array()) {
        ctx.Report(where, "\"components\" should be an array; skipped");
        return;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Json& entry = list[i];
        std::string at = where + "/components[" + std::to_string(i) + "]";
        if (!entry.is_object()) {
            ctx.Report(at, "a component entry should be a JSON object; skipped");
            continue;
        }
        auto type = entry.find("type");
        if (type == entry.end() || !type->is_string()) {
            ctx.Report(at, "a component entry needs a \"type\" string; skipped");
            continue;
        }
        const std::string typeName = type->get<std::string>();
        at += " " + typeName;
        for (const auto& [key, value] : entry.items()) {
            if (key != "type" && key != "fields") ctx.Report(at, "unknown key \"" + key + "\"; ignored");
        }
        std::unique_ptr<Component> component = ComponentRegistry::Create(typeName);
        if (component == nullptr) {
            ctx.Report(at, "unknown component type \"" + typeName + "\"; skipped");
            continue;
        }
        // Stands in for a missing "fields" key. Both sides of the choice below are const Json
        // lvalues, so the entry is not copied and the reader is never handed a temporary; being
        // static, this value also outlives every reader.
        static const Json noFields;
        auto fieldsIt = entry.find("fields");
        FieldReader fields(fieldsIt != entry.end() ? *fieldsIt : noFields);
        // A throwing Read costs just this component: it is reported, the unique_ptr frees it
        // unattached, and the loop goes on with the next entry.
        try {
            component->Read(fields);
        } catch (const std::exception& e) {
            ctx.Report(at, std::string("reading the fields failed: ") + e.what() + "; skipped");
            continue;
        }
        fields.Finish();
        // Field problems, unlike an exception, do not drop the component. They are reported and it
        // is attached with whatever Read gave it.
        for (const auto& problem : fields.Problems()) ctx.Report(at, problem);
        object.AddComponent(std::move(component));
    }
}

// Creates one object per entry and recurses for "children"; a null `parent` means top objects of
// the scene. `where` grows on the way down, so a report can read: objects[0] "Hub"/children[1]
// "HoloPod"/components[0] DialogScreen. The caller must have checked that `list` is an array.
void BuildObjects(const Json& list, Scene& scene, GameObject* parent, const std::string& where,
                  const BuildContext& ctx) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Json& entry = list[i];
        std::string at = where + "[" + std::to_string(i) + "]";
        if (!entry.is_object()) {
            ctx.Report(at, "an object entry should be a JSON object; skipped");
            continue;
        }
        // Used when the name is absent or not a string; the object is still built. FindPart uses
        // the same default, so the two must change together.
        std::string name = "GameObject";
        if (auto it = entry.find("name"); it != entry.end()) {
            if (it->is_string()) {
                name = it->get<std::string>();
            } else {
                ctx.Report(at, "\"name\" should be a string; named GameObject");
            }
        }
        at += " \"" + name + "\"";
        // The object exists before its keys are read, so a bad value further down leaves that one
        // setting at its default and does not remove the object.
        GameObject& object = parent != nullptr ? parent->CreateChild(name) : scene.CreateGameObject(name);
        for (const auto& [key, value] : entry.items()) {
            // "rect" swaps the object's transform for a rect transform, so look it up afresh.
            Transform& transform = object.transform();
            float v[4];
            if (key == "name") {
                continue;
            } else if (key == "active") {
                if (value.is_boolean()) {
                    object.SetActive(value.get<bool>());
                } else {
                    ctx.Report(at, "\"active\" should be true or false; left active");
                }
            } else if (key == "layer") {
                // The range is checked on the 64-bit value before it is narrowed to int, so
                // 4294967296 is refused instead of wrapping to 0. A number written as 3.0 is not
                // an integer to the parser and is refused too.
                if (value.is_number_integer() && value.get<std::int64_t>() >= 0 &&
                    value.get<std::int64_t>() < 32) {
                    object.SetLayer(static_cast<int>(value.get<std::int64_t>()));
                } else {
                    ctx.Report(at, "\"layer\" should be a whole number from 0 to 31; left 0");
                }
            } else if (key == "position") {
                if (ReadNumbers(value, v, 3)) {
                    transform.SetLocalPosition({v[0], v[1], v[2]});
                } else {
                    ctx.Report(at, "\"position\" should be an array of 3 numbers; left at the origin");
                }
            } else if (key == "rotation") {
                const bool read = ReadNumbers(value, v, 4);
                // `v` is used only when the read succeeded, since a failed read may leave it
                // partly or wholly unset.
                const Quaternion q = read ? Quaternion{v[0], v[1], v[2], v[3]} : Quaternion{};
                // The limit is on the squared length, so quaternions no longer than about 1e-6
                // count as zero: [0, 0, 0, 0.001] gives 1e-6 and passes, [0, 0, 0, 1e-7] gives
                // 1e-14 and is refused. The value is handed on as written, without being
                // normalized here.
                if (read && Quaternion::Dot(q, q) > 1e-12f) {
                    transform.SetLocalRotation(q);
                } else {
                    ctx.Report(at,
                               "\"rotation\" should be a non-zero quaternion [x, y, z, w]; left unrotated");
                }
            } else if (key == "scale") {
                if (ReadNumbers(value, v, 3)) {
                    transform.SetLocalScale({v[0], v[1], v[2]});
                } else {
                    ctx.Report(at, "\"scale\" should be an array of 3 numbers; left at 1");
                }
            } else if (key == "rect") {
                ReadRect(value, object, at, ctx);
            } else if (key == "components") {
                BuildComponents(value, object, at, ctx);
            } else if (key == "children") {
                if (value.is_array()) {
                    BuildObjects(value, scene, &object, at + "/children", ctx);
                } else {
                    ctx.Report(at, "\"children\" should be an array; skipped");
                }
            } else {
                ctx.Report(at, "unknown key \"" + key + "\"; ignored");
            }
        }
    }
}

// The object entry of a layout a '/' path names: the first top object of the first name, then the
// first child of each next name; nothing when a name on the way is not there.
const Json* FindPart(const Json& layout, std::string_view path) {
    // Takes one name per round: "Hub/HoloPod" looks for Hub among the top objects, then for
    // HoloPod among its children. It does not go back to try a later sibling: with two Hubs of
    // which only the second holds HoloPod, the result is null. The returned pointer points into
    // `layout` and lives no longer than it does.
    auto objects = layout.find("objects");
    if (objects == layout.end() || !objects->is_array()) return nullptr;
    const Json* list = &*objects;
    const Json* found = nullptr;
    while (true) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        found = nullptr;
        for (const Json& entry : *list) {
            if (!entry.is_object()) continue;
            auto it = entry.find("name");
            // An object without a name is named GameObject, as Build names it.
            const bool named = it != entry.end() && it->is_string();
            if ((named ? std::string_view(it->get_ref<const std::string&>())
                       : std::string_view("GameObject")) == name) {
                found = &entry;
                break;
            }
        }
        // Ends the search either way: a name was not found, or the name just found was the last
        // one, as no slash follows it.
        if (found == nullptr || slash == std::string_view::npos) return found;
        path.remove_prefix(slash + 1);
        auto children = found->find("children");
        if (children == found->end() || !children->is_array()) return nullptr;
        list = &*children;
    }
}

// Compares the type text exactly as the layout writes it and does not ask the ComponentRegistry,
// so a type the registry cannot create still counts as present here.
bool HasComponent(const Json& object, std::string_view type) {
    auto components = object.find("components");
    if (components == object.end() || !components->is_array()) return false;
    for (const Json& component : *components) {
        if (!component.is_object()) continue;
        auto it = component.find("type");
        if (it != component.end() && it->is_string() && it->get_ref<const std::string&>() == type)
            return true;
    }
    return false;
}

}  // namespace

// A layout that is not an object, or has no "requires", requires nothing and gives an empty
// result. Each entry yields at most one line, and a bad entry does not end the check.
std::vector<std::string> SceneLayoutReader::MissingParts(const Json& layout, std::string_view fileName) {
    std::vector<std::string> missing;
    if (!layout.is_object()) return missing;
    auto list = layout.find("requires");
    if (list == layout.end()) return missing;
    const std::string file(fileName);
    if (!list->is_array()) {
        missing.push_back(file + ": requires: \"requires\" should be an array of part names");
        return missing;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        const std::string at = file + ": requires[" + std::to_string(i) + "]: ";
        const Json& entry = (*list)[i];
        if (!entry.is_string() || entry.get_ref<const std::string&>().empty()) {
            missing.push_back(
                at + "a required part should be a non-empty string (\"Path/To/Part\" or \"Path:Component\")");
            continue;
        }
        const std::string& text = entry.get_ref<const std::string&>();
        // The first colon splits the entry: "Dialog:DialogScreen" gives the path Dialog and the
        // component DialogScreen, while "Hub" has no colon, so the whole text is the path and no
        // component is checked.
        const std::size_t colon = text.find(':');
        const std::string path = text.substr(0, colon);
        // The test for npos matters: npos + 1 wraps to 0, and substr(0) would return the whole
        // text as the component.
        const std::string component = colon == std::string::npos ? std::string() : text.substr(colon + 1);
        // An entry such as ":DialogScreen" has an empty path and is reported as not in the layout.
        // Searching for it would instead match an object whose name is an empty string.
        const Json* part = path.empty() ? nullptr : FindPart(layout, path);
        if (part == nullptr) {
            missing.push_back(at + "the required part '" + path + "' is not in the layout");
        } else if (colon != std::string::npos && !HasComponent(*part, component)) {
            missing.push_back(
                at + "the required part '" + path + "' has no " +
                (component.empty() ? std::string("component named") : component + " component"));
        }
    }
    return missing;
}

std::vector<std::string> SceneLayoutReader::HostNames(const Json& layout, std::string_view fileName,
                                                      std::vector<std::string>& problems) {
    std::vector<std::string> names;
    if (!layout.is_object()) return names;
    auto list = layout.find("hosts");
    if (list == layout.end()) return names;
    const std::string file(fileName);
    if (!list->is_array()) {
        problems.push_back(file + ": hosts: \"hosts\" should be an array of host names");
        return names;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        const Json& entry = (*list)[i];
        if (entry.is_string() && !entry.get_ref<const std::string&>().empty()) {
            names.push_back(entry.get<std::string>());
        } else {
            // An empty placeholder keeps names[i] in step with hosts[i]. For ["", "StarMapHost"]
            // the second name stays at index 1, so MissingHosts reports it under its position in
            // the file.
            names.emplace_back();
            problems.push_back(file + ": hosts[" + std::to_string(i) +
                               "]: a host should be a non-empty name");
        }
    }
    return names;
}

std::vector<std::string> SceneLayoutReader::MissingHosts(const Json& layout, std::string_view fileName) {
    std::vector<std::string> missing;
    // `missing` doubles as the problem list, so malformed entries come first in the result, ahead
    // of the hosts that are unknown or not filled.
    const std::vector<std::string> names = HostNames(layout, fileName, missing);
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i].empty()) continue;
        const std::string at = std::string(fileName) + ": hosts[" + std::to_string(i) + "]: ";
        // Three outcomes: no value means no slot has this name, false means the slot exists but is
        // not filled, true means nothing to report. `!provided` tests for the missing value, not
        // for false.
        const std::optional<bool> provided = HostSlots::IsProvided(names[i]);
        if (!provided) {
            missing.push_back(at + "no host slot is named '" + names[i] + "'");
        } else if (!*provided) {
            missing.push_back(at + "the host '" + names[i] + "' is not provided");
        }
    }
    return missing;
}

// `fileName` is set on failure too, to the resolved file or, when the path does not resolve, to
// the resource path itself. `layout` is written only on success.
bool SceneLayoutReader::ReadFile(std::string_view resourcePath, Json& layout, std::string& fileName,
                                 std::string& error) {
    const std::filesystem::path file = ContentPaths::Resolve(resourcePath);
    if (file.empty()) {
        fileName = std::string(resourcePath);
        error = "\"" + fileName + "\" is not a resource path inside the content folder";
        return false;
    }
    fileName = file.string();
    // Binary mode hands the parser the file's bytes without newline translation.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = fileName + ": the scene layout cannot be read";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::optional<Json> parsed = ParseJson(text.str(), fileName, &error);
    if (!parsed) return false;
    layout = std::move(*parsed);
    return true;
}

// SceneBuilder::Finish calls this before it creates a scene, so a layout refused here leaves no
// scene behind. Build and SceneName expect a layout that has passed it.
bool SceneLayoutReader::CheckLayout(const Json& layout, std::string_view fileName, std::string& error) {
    if (!layout.is_object()) {
        error = std::string(fileName) + ": a scene layout should be a JSON object";
        return false;
    }
    return true;
}

// An empty or non-string name also gives the fallback. The non-string case is reported by Build,
// the empty one is not reported.
std::string SceneLayoutReader::SceneName(const Json& layout, std::string_view fallback) {
    auto it = layout.find("name");
    if (it != layout.end() && it->is_string() && !it->get<std::string>().empty())
        return it->get<std::string>();
    return std::string(fallback);
}

// Appends to `problems` without clearing it. A layout without "objects" builds an empty scene and
// reports nothing. The objects are only created here; waking them is left to the caller, once the
// whole tree stands.
void SceneLayoutReader::Build(const Json& layout, Scene& scene, std::string_view fileName,
                              std::vector<std::string>& problems) {
    const BuildContext ctx{fileName, problems};
    for (const auto& [key, value] : layout.items()) {
        if (key == "name") {
            if (!value.is_string())
                ctx.Report("name", "the scene name should be a string; named after the file");
        } else if (key == "objects") {
            if (value.is_array()) {
                BuildObjects(value, scene, nullptr, "objects", ctx);
            } else {
                ctx.Report("objects", "\"objects\" should be an array; the scene is empty");
            }
        } else if (key == "requires" || key == "hosts") {
            // Checked by MissingParts and MissingHosts.
        } else {
            ctx.Report(key, "unknown key \"" + key + "\"; ignored");
        }
    }
}

}  // namespace Velmora::Engine
