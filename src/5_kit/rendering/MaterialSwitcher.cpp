/*
 * Swaps between two pairs of material and colour: the colour goes straight to the graphic, while
 * the material is only recorded. No material is current until SetBossMaterial or ResetMaterial is
 * first called, as Read does not choose one.
 */
#include "5_kit/rendering/MaterialSwitcher.h"

#include "5_kit/rendering/MaterialFields.h"

#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Graphic.h"
#include "1_foundation/engine/RenderFields.h"

namespace Velmora::Rendering {

// The copy shares the material objects but leaves out the graphic and the current material, so it
// looks for the graphic on its own object.
MaterialSwitcher::MaterialSwitcher(const MaterialSwitcher& _other)
    : ComponentOf<MaterialSwitcher>(_other),
      holoPodBossMaterial(_other.holoPodBossMaterial),
      holoPodDefaultMaterial(_other.holoPodDefaultMaterial),
      holoPodBossColor(_other.holoPodBossColor),
      holoPodDefaultColor(_other.holoPodDefaultColor) {}

void MaterialSwitcher::Register() {
    Engine::ComponentRegistry::Register<MaterialSwitcher>("MaterialSwitcher");
}

void MaterialSwitcher::Read(Engine::FieldReader& _fields) {
    Component::Read(_fields);
    ReadMaterialField(_fields, "holoPodBossMaterial", holoPodBossMaterial);
    ReadMaterialField(_fields, "holoPodDefaultMaterial", holoPodDefaultMaterial);
    Engine::RenderFields::ReadColor(_fields, "holoPodBossColor", holoPodBossColor);
    Engine::RenderFields::ReadColor(_fields, "holoPodDefaultColor", holoPodDefaultColor);
}

Engine::Graphic* MaterialSwitcher::HoloImage() {
    // An empty handle is searched again on the next call, so a graphic added later is still found.
    if (!holoImage) holoImage = gameObject().GetComponent<Engine::Graphic>();
    return holoImage.Get();
}

void MaterialSwitcher::SetBossMaterial() {
    // Recorded before the graphic is looked up, so the choice holds even where there is none to
    // tint.
    currentMaterial = holoPodBossMaterial;
    if (Engine::Graphic* image = HoloImage()) image->color = holoPodBossColor;
}

void MaterialSwitcher::ResetMaterial() {
    currentMaterial = holoPodDefaultMaterial;
    if (Engine::Graphic* image = HoloImage()) image->color = holoPodDefaultColor;
}

}  // namespace Velmora::Rendering
