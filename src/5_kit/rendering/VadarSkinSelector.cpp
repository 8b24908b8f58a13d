/*
 * Compares the wanted skin with the last one taken, at start and in every update, and hands it to
 * the SkinMaterialSelector on the same object only when the two differ.
 */
#include "5_kit/rendering/VadarSkinSelector.h"

#include "5_kit/rendering/SkinMaterialSelector.h"

#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "2_rules/options/GameOptions.h"

namespace Velmora::Rendering {

void VadarSkinSelector::Register() {
    Engine::ComponentRegistry::Register<VadarSkinSelector>("VadarSkinSelector");
}

void VadarSkinSelector::Read(Engine::FieldReader& _fields) {
    Component::Read(_fields);
    _fields.Read("overrideSkin", overrideSkin);
}

// Returns a reference, so a caller that needs the value later copies it, as Refresh does into
// skinId.
const std::string& VadarSkinSelector::SkinToApply() const {
    return !overrideSkin.empty() ? overrideSkin : PlayerStatus::GameOptions::VadarSkin();
}

void VadarSkinSelector::Refresh() {
    const std::string& wanted = SkinToApply();
    if (wanted == skinId) return;
    skinId = wanted;
    if (!skinMaterialSelector) skinMaterialSelector = gameObject().GetComponent<SkinMaterialSelector>();
    if (SkinMaterialSelector* selector = skinMaterialSelector.Get()) selector->SetSkin(skinId);
}

}  // namespace Velmora::Rendering
