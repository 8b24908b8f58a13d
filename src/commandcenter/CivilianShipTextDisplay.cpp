/*
 * Shows at most one of a ship's label sprites each time the component is enabled. Read takes the
 * child paths and the chance from the layout; OnEnable hides the labels, draws from the ship's
 * randomizer and shows the chosen label in the sun's tint.
 */
#include "commandcenter/CivilianShipTextDisplay.h"

#include "definitions/SunAmbianceDefinition.h"
#include "engine/ChildLookup.h"
#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/SpriteRenderer.h"
#include "space/GameObjectContentRandomizer.h"
#include "space/StellarSystemController.h"
#include "tools/SeededRandomizer.h"

namespace Velmora::CommandCenter {

void CivilianShipTextDisplay::Read(Engine::FieldReader& _fields) {
    Component::Read(_fields);
    if (const Engine::Json* list = _fields.Raw("labelsDisplay")) {
        // A list that is present replaces the earlier paths; a value that is no array leaves none,
        // and items that are not strings are skipped.
        labelsDisplay.clear();
        if (!list->is_array()) _fields.Report("labelsDisplay should be a list of child paths");
        for (const auto& item : list->is_array() ? *list : Engine::Json::array()) {
            if (item.is_string()) labelsDisplay.push_back(item.get<std::string>());
        }
    }
    _fields.Read("textDisplayChance", textDisplayChance);
}

Space::GameObjectContentRandomizer* CivilianShipTextDisplay::ContentRandomizer() const {
    return gameObject().GetComponentInParent<Space::GameObjectContentRandomizer>(true);
}

void CivilianShipTextDisplay::OnEnable() {
    // A ship whose content has not been drawn yet draws its label freshly, as one without a
    // content randomizer does.
    Tools::SeededRandomizer fresh;
    Space::GameObjectContentRandomizer* content = ContentRandomizer();
    Tools::SeededRandomizer* drawn = content != nullptr ? content->Randomizer() : nullptr;
    Tools::SeededRandomizer& randomizer = drawn != nullptr ? *drawn : fresh;

    std::vector<Engine::SpriteRenderer*> labels;
    labels.reserve(labelsDisplay.size());
    for (const std::string& path : labelsDisplay) {
        Engine::GameObject* holder = Engine::FindByChildPath(gameObject(), path);
        Engine::SpriteRenderer* label = holder != nullptr ? holder->GetComponent<Engine::SpriteRenderer>() : nullptr;
        // A path that finds nothing keeps its null entry, so indices still match labelsDisplay.
        labels.push_back(label);
        if (label != nullptr) label->gameObject().SetActive(false);
    }
    displayedLabel = -1;
    // The value is drawn before the empty check, so it is used up even without labels. With a
    // chance of 0.3, a draw of 0.2 shows a label and 0.3 shows none.
    if (!(randomizer.Value() < textDisplayChance) || labels.empty()) return;
    // Three labels give Range(0, 3); the result indexes the vector directly, so the upper bound
    // has to be exclusive.
    displayedLabel = randomizer.Range(0, static_cast<int>(labels.size()));
    Engine::SpriteRenderer* label = labels[static_cast<std::size_t>(displayedLabel)];
    if (label == nullptr) return;
    if (Space::StellarSystemController* system = Space::StellarSystemController::Instance()) {
        if (const Space::SunAmbianceDefinition* sun = system->SunAmbianceDefinition()) label->color = sun->TintedWhiteSunHaloColor();
    }
    label->gameObject().SetActive(true);
}

}  // namespace Velmora::CommandCenter
