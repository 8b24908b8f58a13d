#pragma once

#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Material.h"
#include "1_foundation/engine/ObjectHandle.h"

#include <memory>

namespace Velmora::Engine {
class Graphic;
}

namespace Velmora::Rendering {

// The hologram pod's two looks: its image (the canvas graphic on its object: an image, or the
// bridge's vector hologram) takes the boss material and colour while a dialog with a boss runs,
// and its own look again when the dialog ends. Canvas graphics draw without materials, so the
// material chosen is kept here for whoever draws it (CurrentMaterial).
class MaterialSwitcher : public Engine::ComponentOf<MaterialSwitcher> {
public:
    std::shared_ptr<Engine::Material> holoPodBossMaterial;
    std::shared_ptr<Engine::Material> holoPodDefaultMaterial;
    Engine::Color holoPodBossColor{1.0f, 0.35f, 0.3f, 1.0f};
    Engine::Color holoPodDefaultColor{0.24f, 0.65f, 1.0f, 1.0f};

    MaterialSwitcher() = default;
    MaterialSwitcher(const MaterialSwitcher& _other);

    static void Register();
    void Read(Engine::FieldReader& _fields) override;

    void SetBossMaterial();
    void ResetMaterial();
    const std::shared_ptr<Engine::Material>& CurrentMaterial() const { return currentMaterial; }

private:
    Engine::Graphic* HoloImage();

    Engine::ObjectHandle<Engine::Graphic> holoImage;
    std::shared_ptr<Engine::Material> currentMaterial;
};

}  // namespace Velmora::Rendering
