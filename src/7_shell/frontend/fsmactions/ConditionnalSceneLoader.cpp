/*
 * Extends `SceneLoader` with two lists of scenes and picks one of them by the presence of a stored
 * key. `Read` lets the base class read its fields first, then reads its own, stopping at the first
 * error. `OnEnter` requests the chosen list and hands over to `EnterLoader`, which loads the
 * single scene and finishes the action.
 */
#include "7_shell/frontend/fsmactions/ConditionnalSceneLoader.h"

#include "1_foundation/core/SceneNameExtensions.h"
#include "1_foundation/engine/FsmActionRegistry.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/StoredSettings.h"

#include <array>

namespace Velmora::FrontEnd {

// A missing key succeeds and leaves `_out` alone, while a value that is not an array, null
// included, is an error. Names are appended as they are parsed, so a failure at the third entry
// leaves the first two in `_out`.
bool ConditionnalSceneLoader::ReadScenes(const Engine::Json& _fields, std::string_view _key,
                                         std::vector<SceneName>& _out, std::string& _error) {
    const auto found = _fields.find(std::string(_key));
    if (found == _fields.end()) return true;
    if (!found->is_array()) {
        _error = std::string(_key) + ": a list of scene names is expected";
        return false;
    }
    for (const Engine::Json& entry : *found) {
        // An entry that is not a string takes the same path as an unknown name. `dump` can print
        // any JSON value, so an entry of 7 is reported as "7 names no scene".
        const std::optional<SceneName> parsed =
            entry.is_string() ? SceneNameExtensions::Parse(entry.get<std::string>()) : std::nullopt;
        if (!parsed) {
            _error = std::string(_key) + ": " + entry.dump() + " names no scene";
            return false;
        }
        _out.push_back(*parsed);
    }
    return true;
}

bool ConditionnalSceneLoader::Read(const Engine::Json& _fields, std::string& _error) {
    return SceneLoader::Read(_fields, _error) &&
           ReadScenes(_fields, "scenesToLoadUponEnter", scenesToLoadUponEnter, _error) &&
           ReadScenes(_fields, "alternativeScenesToLoadUponEnter", alternativeScenesToLoadUponEnter,
                      _error) &&
           ReadText(_fields, "conditionnalKey", conditionnalKey, false, _error);
}

std::span<const std::string_view> ConditionnalSceneLoader::KnownFields() const {
    // This override replaces the base class's list, so the three `SceneLoader` fields are repeated
    // here. A field added there has to be added here as well.
    static constexpr std::array<std::string_view, 6> known{"sceneToLoadUponEnter",
                                                           "sceneToUnloadUponExit",
                                                           "addToUnloadFence",
                                                           "scenesToLoadUponEnter",
                                                           "alternativeScenesToLoadUponEnter",
                                                           "conditionnalKey"};
    return known;
}

void ConditionnalSceneLoader::OnEnter() {
    const bool present = Engine::StoredSettings::HasKey(conditionnalKey);
    for (SceneName scene : present ? scenesToLoadUponEnter : alternativeScenesToLoadUponEnter) {
        // `LoadAdditive` does not check for `none` itself, so the caller has to, as `EnterLoader`
        // does for the single scene.
        if (scene != SceneName::none) LoadAdditive(scene);
    }
    EnterLoader();
}

void ConditionnalSceneLoader::Register() {
    Engine::FsmActionRegistry::Register<ConditionnalSceneLoader>("ConditionnalSceneLoader");
}

}  // namespace Velmora::FrontEnd
