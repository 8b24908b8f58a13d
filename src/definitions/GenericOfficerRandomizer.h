#pragma once

#include "definitions/PersonGender.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/Renderer.h"
#include "tools/SeededRandomizer.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmora::CommandCenter {

// The look of a generic officer's figure: a female and a male skeleton among the figure's
// variants (its direct children), each with the materials it may wear. The same seed always gives
// the same look.
class GenericOfficerRandomizer : public Engine::ComponentOf<GenericOfficerRandomizer> {
public:
    std::string femaleSkeletonName = "female";
    std::string maleSkeletonName = "male";
    std::vector<std::shared_ptr<Engine::Material>> femaleMaterials;
    std::vector<std::shared_ptr<Engine::Material>> maleMaterials;

    // Hides every variant, puts one material of the gender's list (one draw of the randomizer, a
    // freshly seeded one when none is given) on every renderer of that gender's skeleton and
    // shows it.
    void RandomizeContent(PersonGender _gender, Tools::SeededRandomizer* _randomizer) {
        Tools::SeededRandomizer fresh;
        Tools::SeededRandomizer& randomizer = _randomizer != nullptr ? *_randomizer : fresh;
        Engine::GameObject& figure = gameObject();
        for (std::size_t i = 0; i < figure.ChildCount(); ++i) figure.GetChild(i)->SetActive(false);

        const bool female = _gender == PersonGender::Female;
        const auto& materials = female ? femaleMaterials : maleMaterials;
        appliedMaterial = randomizer.PickFrom(materials);
        Engine::GameObject* skeleton = figure.FindChild(female ? femaleSkeletonName : maleSkeletonName);
        if (skeleton == nullptr) return;
        std::vector<Engine::Renderer*> renderers;
        skeleton->GetComponentsInChildren(renderers, true);
        for (auto* renderer : renderers) renderer->sharedMaterial = appliedMaterial;
        skeleton->SetActive(true);
    }

    // The material of the last RandomizeContent, or none.
    const std::shared_ptr<Engine::Material>& AppliedMaterial() const { return appliedMaterial; }

private:
    std::shared_ptr<Engine::Material> appliedMaterial;
};

}  // namespace Velmora::CommandCenter
