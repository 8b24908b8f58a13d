/*
 * Activates one child out of a configured list and deactivates the others. Read fills the paths,
 * ResolveObjects turns them into handles once, and RandomizeContent hides everything, draws an
 * index and shows that entry. Awake and OnEnable draw with a fresh randomizer, while RandomizeIn
 * passes on the caller's. The handles keep the order of the paths, so one index serves paths,
 * handles and, when the lengths match, weights.
 */
#include "6_screens/space/GameObjectContentRandomizer.h"

#include "1_foundation/engine/ChildLookup.h"
#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/PlatformLog.h"

namespace Velmora::Space {

// The handles and the `resolved` flag are left out on purpose: the copy must look the paths up
// under its own object, or it would switch the original's children.
GameObjectContentRandomizer::GameObjectContentRandomizer(const GameObjectContentRandomizer& _other)
    : ComponentOf<GameObjectContentRandomizer>(_other),
      objectsToDisplay(_other.objectsToDisplay),
      weights(_other.weights),
      showOnAwake(_other.showOnAwake),
      randomizeOnEnable(_other.randomizeOnEnable),
      contentIndex(_other.contentIndex) {}

void GameObjectContentRandomizer::Register() {
    Engine::ComponentRegistry::Register<GameObjectContentRandomizer>("GameObjectContentRandomizer");
}

void GameObjectContentRandomizer::RandomizeIn(Engine::GameObject& _prop,
                                              const Tools::SeededRandomizer* _randomizer) {
    if (auto* content = _prop.GetComponentInChildren<GameObjectContentRandomizer>(true))
        content->RandomizeContent(_randomizer);
}

void GameObjectContentRandomizer::Read(Engine::FieldReader& _fields) {
    Component::Read(_fields);
    if (const Engine::Json* list = _fields.Raw("objectsToDisplay")) {
        // A field that is present replaces the earlier list even when it is malformed, which then
        // leaves the list empty; an absent field changes nothing.
        objectsToDisplay.clear();
        if (!list->is_array()) _fields.Report("objectsToDisplay should be a list of child paths");
        for (const auto& item : list->is_array() ? *list : Engine::Json::array()) {
            if (item.is_string()) {
                objectsToDisplay.push_back(item.get<std::string>());
            } else {
                // The bad entry is dropped, so later paths move down one index, which matters to
                // contentIndex and weights.
                _fields.Report("objectsToDisplay holds an entry that is not a child path");
            }
        }
    }
    if (const Engine::Json* list = _fields.Raw("weights")) {
        weights.clear();
        if (!list->is_array()) _fields.Report("weights should be a list of numbers");
        for (const auto& item : list->is_array() ? *list : Engine::Json::array()) {
            if (item.is_number()) {
                weights.push_back(item.get<float>());
            } else {
                // A dropped weight can leave the list shorter than the objects, and
                // RandomizeContent then draws uniformly.
                _fields.Report("weights holds an entry that is not a number");
            }
        }
    }
    _fields.Read("showOnAwake", showOnAwake);
    _fields.Read("randomizeOnEnable", randomizeOnEnable);
    _fields.Read("contentIndex", contentIndex);
}

void GameObjectContentRandomizer::ResolveObjects() {
    if (resolved) return;
    // The lookup runs once, so paths changed after this point have no effect.
    resolved = true;
    objects.clear();
    for (const std::string& path : objectsToDisplay) {
        Engine::GameObject* object = Engine::FindByChildPath(gameObject(), path);
        if (object == nullptr) {
            Engine::PlatformLog::Assert("The content randomizer \"" + gameObject().Name() +
                                        "\" has no object \"" + path + "\"");
        }
        // A missing object still takes a place as an empty handle, which keeps the indices in line
        // with the weights.
        objects.emplace_back(object);
    }
}

void GameObjectContentRandomizer::Awake() {
    ResolveObjects();
    if (!showOnAwake) return;
    // A negative index asks for a draw. One past the end does neither: with three objects, index 3
    // leaves the children as the layout set them.
    if (contentIndex < 0) {
        RandomizeContent(nullptr);
    } else if (contentIndex < static_cast<int>(objects.size())) {
        HideAll(false);
        Show(contentIndex);
    }
}

void GameObjectContentRandomizer::OnEnable() {
    // Draws anew on each enable, even when contentIndex names a fixed choice.
    if (randomizeOnEnable) RandomizeContent(nullptr);
}

void GameObjectContentRandomizer::HideAll(bool _preventShowingOnAwake) {
    ResolveObjects();
    showOnAwake = !_preventShowingOnAwake;
    for (const auto& handle : objects) {
        if (Engine::GameObject* object = handle.Get()) object->SetActive(false);
    }
    // Reset here so that DisplayedObject and DisplayedIndex report nothing until Show runs, which
    // it does not for an empty list.
    displayed = {};
    displayedIndex = -1;
}

// Expects an index within `objects` and the others already hidden, since it only activates. An
// empty handle still records its index, so DisplayedIndex can be set while DisplayedObject is
// null.
void GameObjectContentRandomizer::Show(int _index) {
    displayedIndex = _index;
    Engine::GameObject* object = objects[static_cast<std::size_t>(_index)].Get();
    displayed = object;
    if (object != nullptr) object->SetActive(true);
}

void GameObjectContentRandomizer::RandomizeContent(const Tools::SeededRandomizer* _randomizer) {
    // Working on a copy leaves the caller's randomizer where it was, so a repeated call with the
    // same state, objects and weights makes the same choice.
    randomizer = _randomizer != nullptr ? *_randomizer : Tools::SeededRandomizer();
    HideAll(false);
    const int count = static_cast<int>(objects.size());
    if (count == 0) {
        // Nothing to choose from: the prop stays empty rather than indexing past its list.
        Engine::PlatformLog::Assert("The content randomizer \"" + gameObject().Name() +
                                    "\" has no object to display");
        return;
    }
    int index = -1;
    // Weights count only with exactly one per object. Three objects with two weights raise the
    // assert below and are drawn uniformly; an empty list is drawn uniformly without it.
    if (weights.size() == objects.size()) {
        index = randomizer->WeightedChoice(weights);
        if (index == -1) {
            Engine::PlatformLog::Assert("displayedObjectIndex should not be equal to -1");
            // The weighted draw found no entry, so a uniform one keeps Show from being called with
            // -1.
            index = randomizer->Range(0, count);
        }
    } else {
        if (!weights.empty()) {
            Engine::PlatformLog::Assert(
                "The weights list should be empty or have the same length as the objects displayed");
        }
        index = randomizer->Range(0, count);
    }
    Show(index);
}

}  // namespace Velmora::Space
