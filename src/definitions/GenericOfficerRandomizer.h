#pragma once

#include "definitions/PersonGender.h"
#include "engine/Component.h"
#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Material.h"
#include "engine/ObjectHandle.h"
#include "engine/Renderer.h"
#include "tools/SeededRandomizer.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmora::CommandCenter {

// The look of a generic officer's figure: a female and a male skeleton among the figure's
// variants (its direct children), each with the materials it may wear. The same seed always gives
// the same look. In the vector style a material is a colour ("_Color"): the chosen one also tints
// every canvas graphic of the skeleton. Layout fields: "femaleSkeletonName", "maleSkeletonName",
// "femaleColors" and "maleColors" (lists of [r, g, b(, a)]).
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
        if (appliedMaterial != nullptr) {
            if (const auto tint = appliedMaterial->properties.GetColor("_Color")) {
                std::vector<Engine::Graphic*> graphics;
                skeleton->GetComponentsInChildren(graphics, true);
                // Each part keeps its own transparency (a pointer target stays invisible).
                for (auto* graphic : graphics) graphic->color = {tint->r, tint->g, tint->b, tint->a * graphic->color.a};
            }
        }
        skeleton->SetActive(true);
        selectedSkeleton = Engine::ObjectHandle<Engine::GameObject>(*skeleton);
    }

    // The skeleton the last RandomizeContent showed, or none.
    Engine::GameObject* SelectedSkeleton() const { return selectedSkeleton.Get(); }

    void Read(Engine::FieldReader& _fields) override {
        _fields.Read("femaleSkeletonName", femaleSkeletonName);
        _fields.Read("maleSkeletonName", maleSkeletonName);
        ReadColors(_fields, "femaleColors", femaleMaterials);
        ReadColors(_fields, "maleColors", maleMaterials);
    }

    // The material of the last RandomizeContent, or none.
    const std::shared_ptr<Engine::Material>& AppliedMaterial() const { return appliedMaterial; }

private:
    static void ReadColors(Engine::FieldReader& _fields, std::string_view _name,
                           std::vector<std::shared_ptr<Engine::Material>>& _out) {
        const Engine::Json* colors = _fields.Raw(_name);
        if (colors == nullptr) return;
        if (!colors->is_array()) {
            _fields.Report(std::string(_name) + " should be a list of colours");
            return;
        }
        for (const Engine::Json& color : *colors) {
            if (!color.is_array() || color.size() < 3 || color.size() > 4) {
                _fields.Report(std::string(_name) + " holds a colour that is not [r, g, b(, a)]");
                continue;
            }
            bool numbers = true;
            for (const auto& channel : color) numbers = numbers && channel.is_number();
            if (!numbers) {
                _fields.Report(std::string(_name) + " holds a colour that is not [r, g, b(, a)]");
                continue;
            }
            auto material = std::make_shared<Engine::Material>();
            material->properties.SetColor(
                "_Color", {color[0].get<float>(), color[1].get<float>(), color[2].get<float>(),
                           color.size() == 4 ? color[3].get<float>() : 1.0f});
            _out.push_back(std::move(material));
        }
    }

    std::shared_ptr<Engine::Material> appliedMaterial;
    Engine::ObjectHandle<Engine::GameObject> selectedSkeleton;
};

}  // namespace Velmora::CommandCenter
