#pragma once

#include "1_foundation/ui/PredefinedColor.h"

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Graphic.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/SpriteRenderer.h"

#include <vector>

namespace Velmora::UI {

// Applies a predefined colour to the UI graphics and sprite renderers of its object (or its whole
// subtree, leaving graphics under a nearer colouriser to that one unless it cascades). Targets are
// recoloured when it is created, enabled, or given a colour; a cascading colouriser disables the
// colourisers below it while it is enabled and gives them back their own colours when disabled.
class Colorifier : public Engine::ComponentOf<Colorifier> {
public:
    Colorifier() = default;
    Colorifier(const Colorifier& other)
        : ComponentOf(other),
          color(other.color),
          dontLookInChildren(other.dontLookInChildren),
          applyToChildrenColorifiers(other.applyToChildrenColorifiers),
          keepOriginalAlpha(other.keepOriginalAlpha) {}

    PredefinedColor color;
    bool dontLookInChildren = true;
    bool applyToChildrenColorifiers = false;
    bool keepOriginalAlpha = false;

    Engine::Color Color() const { return color.Color(); }
    // Becomes a plain colour, then applies.
    void SetColor(Engine::Color value);
    void ApplyColor();
    void FindAllComponents();
    Engine::Color GetColorToApply(Engine::Color componentColor) const;

    void Read(Engine::FieldReader& fields) override;

protected:
    void Awake() override { ApplyColor(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Engine::ObjectHandle<Engine::Graphic>> graphics;
    std::vector<Engine::ObjectHandle<Engine::SpriteRenderer>> spriteRenderers;
    bool needToUpdateComponents = true;
};

}  // namespace Velmora::UI
