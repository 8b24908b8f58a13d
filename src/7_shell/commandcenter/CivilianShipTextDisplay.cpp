#include "7_shell/commandcenter/CivilianShipTextDisplay.h"

#include "1_foundation/definitions/SunAmbianceDefinition.h"
#include "1_foundation/engine/ChildLookup.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/Renderer.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "6_screens/space/GameObjectContentRandomizer.h"
#include "6_screens/space/StellarSystemController.h"

#include <optional>

namespace Velmora::CommandCenter {

void CivilianShipTextDisplay::Read(Engine::FieldReader& _fields) {
    Component::Read(_fields);
    if (const Engine::Json* list = _fields.Raw("labelsDisplay")) {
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
    // content randomizer does. Only then is a fresh seed taken, so a drawn ship leaves the game's
    // unseeded source where it was.
    std::optional<Tools::SeededRandomizer> fresh;
    Space::GameObjectContentRandomizer* content = ContentRandomizer();
    Tools::SeededRandomizer* drawn = content != nullptr ? content->Randomizer() : nullptr;
    Tools::SeededRandomizer& randomizer = drawn != nullptr ? *drawn : fresh.emplace();

    std::vector<Engine::GameObject*> labels;
    labels.reserve(labelsDisplay.size());
    for (const std::string& path : labelsDisplay) {
        Engine::GameObject* label = Engine::FindByChildPath(gameObject(), path);
        labels.push_back(label);
        if (label != nullptr) label->SetActive(false);
    }
    displayedLabel = -1;
    if (!(randomizer.Value() < textDisplayChance) || labels.empty()) return;
    displayedLabel = randomizer.Range(0, static_cast<int>(labels.size()));
    Engine::GameObject* label = labels[static_cast<std::size_t>(displayedLabel)];
    if (label == nullptr) return;
    // Shown first: a label drawn by a space prop makes its renderer as it wakes.
    label->SetActive(true);
    Engine::Renderer* renderer = label->GetComponent<Engine::Renderer>();
    if (renderer == nullptr) return;
    if (Space::StellarSystemController* system = Space::StellarSystemController::Instance()) {
        if (const Space::SunAmbianceDefinition* sun = system->SunAmbianceDefinition())
            renderer->color = sun->TintedWhiteSunHaloColor();
    }
}

}  // namespace Velmora::CommandCenter
