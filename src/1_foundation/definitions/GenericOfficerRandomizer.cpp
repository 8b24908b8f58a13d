/*
 * Picks and shows one of two skeletons for an officer's figure and dresses it in a material drawn
 * from that gender's list. Activation or an explicit request leads to RandomizeContentOnDemand,
 * which draws the gender and passes on to RandomizeContent for the material. The stored randomizer
 * carries its state from one draw to the next, so the order of draws, gender before material, is
 * part of what makes a seed repeatable. Read fills the names and lists these draws depend on.
 */
#include "1_foundation/definitions/GenericOfficerRandomizer.h"

#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Graphic.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/Renderer.h"
#include "1_foundation/engine/SkeletalAnimation.h"

namespace Velmora::CommandCenter {

// The draw state is left out on purpose of the list below: the randomizer, applied material and
// selected skeleton start empty in the copy. The material lists copy shared pointers, so both
// objects refer to the same materials.
GenericOfficerRandomizer::GenericOfficerRandomizer(const GenericOfficerRandomizer& _other)
    : ComponentOf<GenericOfficerRandomizer>(_other),
      randomizeOnActivation(_other.randomizeOnActivation),
      femaleSkeletonName(_other.femaleSkeletonName),
      maleSkeletonName(_other.maleSkeletonName),
      femaleMaterials(_other.femaleMaterials),
      maleMaterials(_other.maleMaterials) {}

void GenericOfficerRandomizer::OnEnable() {
    if (randomizeOnActivation) RandomizeContentOnDemand();
}

void GenericOfficerRandomizer::RandomizeContentOnDemand() {
    if (!randomizer) randomizer = Tools::SeededRandomizer();
    // A value of exactly 0.5 gives Male.
    const PersonGender gender = randomizer->Value() > 0.5f ? PersonGender::Female : PersonGender::Male;
    RandomizeContent(gender, &*randomizer);
}

void GenericOfficerRandomizer::HideAll(bool /*_preventShowingOnAwake*/) {
    Engine::GameObject& figure = gameObject();
    for (const std::string* name : {&femaleSkeletonName, &maleSkeletonName}) {
        if (Engine::GameObject* skeleton = figure.FindChild(*name)) skeleton->SetActive(false);
    }
}

void GenericOfficerRandomizer::RandomizeContent(PersonGender _gender, Tools::SeededRandomizer* _randomizer) {
    Tools::SeededRandomizer fresh;
    Tools::SeededRandomizer& draw = _randomizer != nullptr ? *_randomizer : fresh;
    HideAll(false);
    const bool female = _gender == PersonGender::Female;
    appliedMaterial = draw.PickFrom(female ? femaleMaterials : maleMaterials);
    // Stored after the pick, so the kept state is the one that follows the draw. The empty check
    // must come first, since the address test dereferences the optional. When the draw already
    // used the member itself, as on demand, there is nothing to copy.
    if (!randomizer || &draw != &*randomizer) randomizer = draw;
    Engine::GameObject* skeleton = gameObject().FindChild(female ? femaleSkeletonName : maleSkeletonName);
    if (skeleton == nullptr) {
        // Clears the handle so that the skeleton of an earlier draw, now hidden, isn't taken for
        // the current one. The material and randomizer of this draw are kept all the same.
        selectedSkeleton = {};
        return;
    }
    // The look goes on while the skeleton is still hidden, so it is never activated with the
    // previous material.
    ApplyMaterial(*skeleton, appliedMaterial);
    skeleton->SetActive(true);
    selectedSkeleton = Engine::ObjectHandle<Engine::GameObject>(*skeleton);
}

void GenericOfficerRandomizer::ApplyMaterial(Engine::GameObject& _skeleton,
                                             const std::shared_ptr<Engine::Material>& _material) {
    if (_skeleton.GetComponent<Engine::SkeletalAnimation>() == nullptr) {
        Engine::PlatformLog::Assert(
            "Selected skeleton must hold a SkeletalAnimation on a RectTransform or a SkeletalAnimation "
            "component");
        return;
    }
    std::vector<Engine::Renderer*> renderers;
    _skeleton.GetComponentsInChildren(renderers, true);
    for (auto* renderer : renderers) renderer->sharedMaterial = _material;
    // A null material has by now been put on the renderers; the graphics keep their colours.
    if (_material == nullptr) return;
    if (const auto tint = _material->properties.GetColor("_Color")) {
        std::vector<Engine::Graphic*> graphics;
        _skeleton.GetComponentsInChildren(graphics, true);
        // Each part keeps its own transparency (a pointer target stays invisible).
        for (auto* graphic : graphics)
            graphic->color = {tint->r, tint->g, tint->b, tint->a * graphic->color.a};
    }
}

void GenericOfficerRandomizer::Read(Engine::FieldReader& _fields) {
    Component::Read(_fields);
    _fields.Read("randomizeOnActivation", randomizeOnActivation);
    _fields.Read("femaleSkeletonName", femaleSkeletonName);
    _fields.Read("maleSkeletonName", maleSkeletonName);
    ReadColors(_fields, "femaleColors", femaleMaterials);
    ReadColors(_fields, "maleColors", maleMaterials);
}

// Appends to the list without clearing it. A missing field leaves it as it was, and a bad colour
// is reported and skipped while the rest are still read, so later colours move up a place.
void GenericOfficerRandomizer::ReadColors(Engine::FieldReader& _fields, std::string_view _name,
                                          std::vector<std::shared_ptr<Engine::Material>>& _out) {
    const Engine::Json* colors = _fields.Raw(_name);
    if (colors == nullptr) return;
    if (!colors->is_array()) {
        _fields.Report(std::string(_name) + " should be a list of colours");
        return;
    }
    for (const Engine::Json& color : *colors) {
        // The size test comes before any indexing, and the loop below clears the flag at the first
        // channel that isn't a number. [0.2, 0.4, 1] passes and gets alpha 1; a list of two or
        // five is refused.
        bool numbers = color.is_array() && color.size() >= 3 && color.size() <= 4;
        if (numbers) {
            for (const auto& channel : color) numbers = numbers && channel.is_number();
        }
        if (!numbers) {
            _fields.Report(std::string(_name) + " holds a colour that is not [r, g, b(, a)]");
            continue;
        }
        auto material = std::make_shared<Engine::Material>();
        material->properties.SetColor("_Color",
                                      {color[0].get<float>(), color[1].get<float>(), color[2].get<float>(),
                                       color.size() == 4 ? color[3].get<float>() : 1.0f});
        _out.push_back(std::move(material));
    }
}

}  // namespace Velmora::CommandCenter
