#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"

#include <string>

namespace Velmora::Rendering {

class SkinMaterialSelector;

// Dresses the Vadar character in the skin chosen in the options (or in `overrideSkin` when set),
// and again whenever that choice changes.
class VadarSkinSelector : public Engine::ComponentOf<VadarSkinSelector> {
public:
    std::string skinId;
    Engine::ObjectHandle<SkinMaterialSelector> skinMaterialSelector;
    std::string overrideSkin;

    VadarSkinSelector() = default;
    VadarSkinSelector(const VadarSkinSelector& _other)
        : ComponentOf<VadarSkinSelector>(_other), overrideSkin(_other.overrideSkin) {}

    static void Register();
    void Read(Engine::FieldReader& _fields) override;

    // The skin to wear now: `overrideSkin`, else the options' choice.
    const std::string& SkinToApply() const;
    // Puts the skin on when it differs from the one worn.
    void Refresh();

protected:
    void Start() override { Refresh(); }
    void Update() override { Refresh(); }
};

}  // namespace Velmora::Rendering
