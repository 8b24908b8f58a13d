/*
 * Switches a character between skins by exchanging shared materials on the renderers below its
 * skeleton and setting a replacement colour. Read builds the default material and the skin list;
 * SetSkin picks a skin, works out which material is showing now and has ApplyOverride replace it.
 * Materials are compared by pointer, so the default has to be one shared object throughout.
 */
#include "5_kit/rendering/SkinMaterialSelector.h"

#include "5_kit/rendering/SpriteColorReplacement.h"

#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Renderer.h"
#include "1_foundation/engine/SkeletalAnimation.h"

#include <vector>

namespace Velmora::Rendering {

namespace {

// Every call makes a new material, so two calls with the same name give objects that do not
// compare equal. An empty name gives null.
std::shared_ptr<Engine::Material> MaterialNamed(const std::string& _shader) {
    if (_shader.empty()) return nullptr;
    auto material = std::make_shared<Engine::Material>(_shader);
    material->name = _shader;
    return material;
}

// Missing or non-numeric channels take the fallback, so [0.5, 0.2] is read as 0.5, 0.2, 1, 1.
float Channel(const Engine::Json& _array, std::size_t _i, float _fallback) {
    return _i < _array.size() && _array[_i].is_number() ? _array[_i].get<float>() : _fallback;
}

}  // namespace

void SkinMaterialSelector::Register() {
    Engine::ComponentRegistry::Register<SkinMaterialSelector>("SkinMaterialSelector");
}

// "defaultMaterial": a shader name; "skins": [{"id", "material" (shader name), "replacementColor"}].
void SkinMaterialSelector::Read(Engine::FieldReader& _fields) {
    Component::Read(_fields);
    std::string shader;
    // This has to come before the skins, which are compared with the default's shader name.
    if (_fields.Read("defaultMaterial", shader)) defaultMaterial = MaterialNamed(shader);
    const Engine::Json* list = _fields.Raw("skins");
    if (list == nullptr || !list->is_array()) return;
    // The old list is dropped only once a real array has been found; without one the existing
    // skins stay.
    skins.clear();
    for (const Engine::Json& entry : *list) {
        if (!entry.is_object()) continue;
        Skin skin;
        skin.id = entry.value("id", std::string());
        const std::string material = entry.value("material", std::string());
        // The default's shader names the default material itself.
        skin.material = defaultMaterial && material == defaultMaterial->shader ? defaultMaterial
                                                                               : MaterialNamed(material);
        if (const auto it = entry.find("replacementColor"); it != entry.end() && it->is_array()) {
            skin.replacementColor = {Channel(*it, 0, 1.0f), Channel(*it, 1, 1.0f), Channel(*it, 2, 1.0f),
                                     Channel(*it, 3, 1.0f)};
        }
        skins.push_back(std::move(skin));
    }
}

// Looks up both the skeleton and the colour replacement, once. The flag is set even if nothing is
// found, so a figure added below this object later is not picked up.
Engine::SkeletalAnimation* SkinMaterialSelector::Skeleton() {
    if (!lookedUp) {
        lookedUp = true;
        skeleton = gameObject().GetComponentInChildren<Engine::SkeletalAnimation>(true);
        skinSpriteColorReplacement = gameObject().GetComponentInChildren<SpriteColorReplacement>(true);
    }
    return skeleton.Get();
}

SpriteColorReplacement* SkinMaterialSelector::SkinColorReplacement() {
    // Called for its lookup, which also fills skinSpriteColorReplacement.
    Skeleton();
    return skinSpriteColorReplacement.Get();
}

void SkinMaterialSelector::ApplyOverride(const std::shared_ptr<Engine::Material>& _from,
                                         const std::shared_ptr<Engine::Material>& _to) {
    Engine::SkeletalAnimation* figure = Skeleton();
    if (figure == nullptr) return;
    std::vector<Engine::Renderer*> renderers;
    figure->gameObject().GetComponentsInChildren<Engine::Renderer>(renderers, true);
    for (Engine::Renderer* renderer : renderers) {
        // Renderers showing some other material are left alone, so a part with a special material
        // keeps it through a skin change.
        if (renderer->sharedMaterial == _from) renderer->sharedMaterial = _to;
    }
}

void SkinMaterialSelector::SetSkin(std::string_view _id) {
    const Skin* skin = nullptr;
    for (const Skin& s : skins) {
        // With duplicate ids the first entry wins.
        if (s.id == _id) {
            skin = &s;
            break;
        }
    }
    if (skin == nullptr) {
        Engine::PlatformLog::Assert("Skin " + std::string(_id) + " doesn't exist for character " +
                                    gameObject().Name());
        return;
    }
    if (Skeleton() != nullptr) {
        // Taken before materialOverride changes, because it is what the renderers are searched
        // for. Going from skin A to skin B must replace A's material, not the default.
        const std::shared_ptr<Engine::Material> shown = materialOverride ? materialOverride : defaultMaterial;
        // A skin without a material stores null here, and the call below then falls back to the
        // default, just as for a skin that uses the default itself.
        if (skin->material != defaultMaterial) {
            materialOverride = skin->material;
        } else {
            materialOverride.reset();
        }
        ApplyOverride(shown, materialOverride ? materialOverride : defaultMaterial);
    }
    // The colour does not depend on the skeleton, so it is set even when no material could be
    // exchanged.
    if (SpriteColorReplacement* replacement = SkinColorReplacement())
        replacement->SetMaxColor(skin->replacementColor);
}

}  // namespace Velmora::Rendering
