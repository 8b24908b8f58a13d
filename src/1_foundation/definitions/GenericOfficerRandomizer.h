#pragma once

#include "1_foundation/definitions/PersonGender.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Material.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/tools/SeededRandomizer.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Engine {
class GameObject;
}

namespace Velmora::CommandCenter {

// The look of a generic officer's figure: a female and a male skeleton among the figure's
// variants (its direct children), each with the materials it may wear. The same seed always gives
// the same look. In the vector style a material is a colour ("_Color"): the chosen one is put on
// every renderer of the skeleton and also tints every canvas graphic of it.
//
// Layout fields: "randomizeOnActivation" (false), "femaleSkeletonName" ("female"),
// "maleSkeletonName" ("male"), "femaleColors" and "maleColors" (lists of [r, g, b(, a)]).
class GenericOfficerRandomizer : public Engine::ComponentOf<GenericOfficerRandomizer> {
public:
    bool randomizeOnActivation = false;
    std::string femaleSkeletonName = "female";
    std::string maleSkeletonName = "male";
    std::vector<std::shared_ptr<Engine::Material>> femaleMaterials;
    std::vector<std::shared_ptr<Engine::Material>> maleMaterials;

    GenericOfficerRandomizer() = default;
    // Copies the settings; the copy has drawn no look.
    GenericOfficerRandomizer(const GenericOfficerRandomizer& _other);

    // Hides both skeletons, puts one material of the gender's list (one draw of the randomizer, a
    // freshly seeded one when none is given) on that gender's skeleton and shows it. `Randomizer`
    // then holds the randomizer as the draw left it.
    void RandomizeContent(PersonGender _gender, Tools::SeededRandomizer* _randomizer);
    // Draws the gender too (Female when one draw exceeds 0.5), with `Randomizer` (made with a
    // random seed when there is none), then RandomizeContent.
    void RandomizeContentOnDemand();
    // Hides both skeletons (the argument changes nothing: the look is drawn on activation only
    // when asked in the layout).
    void HideAll(bool _preventShowingOnAwake);
    // Gives the skeleton the material's look. A skeleton without a skeletal animation is reported
    // and left as it is.
    static void ApplyMaterial(Engine::GameObject& _skeleton,
                              const std::shared_ptr<Engine::Material>& _material);

    // The skeleton the last draw showed, or none.
    Engine::GameObject* SelectedSkeleton() const { return selectedSkeleton.Get(); }
    // The randomizer of the last draw, or none.
    Tools::SeededRandomizer* Randomizer() { return randomizer ? &*randomizer : nullptr; }
    void SetRandomizer(const Tools::SeededRandomizer& _randomizer) { randomizer = _randomizer; }
    // The material of the last draw, or none.
    const std::shared_ptr<Engine::Material>& AppliedMaterial() const { return appliedMaterial; }

    void Read(Engine::FieldReader& _fields) override;

protected:
    void OnEnable() override;

private:
    static void ReadColors(Engine::FieldReader& _fields, std::string_view _name,
                           std::vector<std::shared_ptr<Engine::Material>>& _out);

    std::optional<Tools::SeededRandomizer> randomizer;
    std::shared_ptr<Engine::Material> appliedMaterial;
    Engine::ObjectHandle<Engine::GameObject> selectedSkeleton;
};

}  // namespace Velmora::CommandCenter
