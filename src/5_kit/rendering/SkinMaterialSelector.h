#pragma once

#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Material.h"
#include "1_foundation/engine/ObjectHandle.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Engine {
class SkeletalAnimation;
}

namespace Velmora::Rendering {

class SpriteColorReplacement;

// A character's skins: each swaps the figure's default material for its own and gives the
// figure's colour replacement its colour. The skeleton's parts draw with `defaultMaterial` (the
// figure data carries no atlas of its own); the override maps it to the skin's material and is
// applied to every renderer under the skeleton.
class SkinMaterialSelector : public Engine::ComponentOf<SkinMaterialSelector> {
public:
    struct Skin {
        std::string id;
        std::shared_ptr<Engine::Material> material;
        Engine::Color replacementColor{1.0f, 1.0f, 1.0f, 1.0f};
    };

    std::vector<Skin> skins;
    std::shared_ptr<Engine::Material> defaultMaterial;

    SkinMaterialSelector() = default;
    SkinMaterialSelector(const SkinMaterialSelector& _other)
        : ComponentOf<SkinMaterialSelector>(_other),
          skins(_other.skins),
          defaultMaterial(_other.defaultMaterial) {}

    static void Register();
    void Read(Engine::FieldReader& _fields) override;

    void SetSkin(std::string_view _id);
    const std::shared_ptr<Engine::Material>& DefaultMaterial() const { return defaultMaterial; }
    // The material the default one is replaced by, or none.
    const std::shared_ptr<Engine::Material>& MaterialOverride() const { return materialOverride; }

private:
    Engine::SkeletalAnimation* Skeleton();
    SpriteColorReplacement* SkinColorReplacement();
    void ApplyOverride(const std::shared_ptr<Engine::Material>& _from,
                       const std::shared_ptr<Engine::Material>& _to);

    bool lookedUp = false;
    Engine::ObjectHandle<Engine::SkeletalAnimation> skeleton;
    Engine::ObjectHandle<SpriteColorReplacement> skinSpriteColorReplacement;
    std::shared_ptr<Engine::Material> materialOverride;
};

}  // namespace Velmora::Rendering
