#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/tools/SeededRandomizer.h"

#include <optional>
#include <string>
#include <vector>

namespace Velmora::Space {

// Shows one object out of a list and hides the others: the one at `contentIndex` when it is set,
// else one drawn by `weights` (uniformly when there are none) with a seeded randomizer. The star
// system draws a foreground prop's look with the point of interest's foreground randomizer, so a
// point always shows the same ship.
//
// Layout fields: "objectsToDisplay" (child paths from its own object), "weights", "showOnAwake",
// "randomizeOnEnable", "contentIndex" (-1: no fixed choice).
class GameObjectContentRandomizer : public Engine::ComponentOf<GameObjectContentRandomizer> {
public:
    std::vector<std::string> objectsToDisplay;
    std::vector<float> weights;
    bool showOnAwake = false;
    bool randomizeOnEnable = false;
    int contentIndex = -1;

    GameObjectContentRandomizer() = default;
    // Copies the settings; the copy finds its own objects and has drawn nothing.
    GameObjectContentRandomizer(const GameObjectContentRandomizer& _other);

    static void Register();
    // Step of placing a prop: the first content randomizer on or under `_prop`, inactive ones
    // included, draws its content with `_randomizer` (see RandomizeContent).
    static void RandomizeIn(Engine::GameObject& _prop, const Tools::SeededRandomizer* _randomizer);

    // Hides every object, then shows one drawn with a copy of `_randomizer` (a freshly seeded one
    // when none is given), which becomes `Randomizer`.
    void RandomizeContent(const Tools::SeededRandomizer* _randomizer);
    // Hides every object; showing on wake is off from now on when `_preventShowingOnAwake`.
    void HideAll(bool _preventShowingOnAwake);

    // The randomizer of the latest draw, or none before the first one. Props under the object draw
    // their own details from it, after the content's draw.
    Tools::SeededRandomizer* Randomizer() { return randomizer ? &*randomizer : nullptr; }
    void SetRandomizer(const Tools::SeededRandomizer& _randomizer) { randomizer = _randomizer; }
    // The object shown by the latest draw, or none.
    Engine::GameObject* DisplayedObject() const { return displayed.Get(); }
    int DisplayedIndex() const { return displayedIndex; }

    void Read(Engine::FieldReader& _fields) override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void ResolveObjects();
    void Show(int _index);

    std::vector<Engine::ObjectHandle<Engine::GameObject>> objects;
    bool resolved = false;
    std::optional<Tools::SeededRandomizer> randomizer;
    Engine::ObjectHandle<Engine::GameObject> displayed;
    int displayedIndex = -1;
};

}  // namespace Velmora::Space
