#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Material.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Vector2.h"

#include <memory>
#include <string>
#include <string_view>

namespace Velmora::Rendering::LineWorks {

class LWCanvas;
struct LWGraphic;

// The animatable stand-in of one shape of a vector drawing: an animator drives its values, and it
// passes them on to its shape's own material. Layout fields: "key" (the 8 hexadecimal digits that
// end its shape's name), "uvAnimationPhase" ([x, y]). Clips drive "uvAnimationPhase.x" and ".y".
class LineWorksAnimatedElement : public Engine::ComponentOf<LineWorksAnimatedElement> {
public:
    static constexpr std::string_view MATERIAL_PROPERTY = "_UVAnimationPhase";

    std::string key;
    Engine::Vector2 uvAnimationPhase{1.0f, 1.0f};

    LineWorksAnimatedElement() = default;
    // A copy takes the settings, not the binding.
    LineWorksAnimatedElement(const LineWorksAnimatedElement& _other);

    void Read(Engine::FieldReader& _fields) override;

    // The bound shape (in the canvas's tree) or none.
    LWGraphic* Graphic() const;
    void Bind(LWCanvas& _canvas, LWGraphic& _graphic);
    const std::shared_ptr<Engine::Material>& Material() const { return material; }
    // Storing a different material rebinds the shape: its paint styles take it, stretched, and are
    // marked for the canvas to rebuild.
    void SetMaterial(std::shared_ptr<Engine::Material> _material);
    // How many times the material's phase was written (changes only).
    int PhaseWrites() const { return phaseWrites; }

    // The per-frame step, callable directly by tests.
    void Step();

protected:
    void Update() override { Step(); }

private:
    void RebindMaterial();

    Engine::ObjectHandle<LWCanvas> canvas;
    LWGraphic* graphic = nullptr;
    std::shared_ptr<Engine::Material> material;
    int phaseWrites = 0;
};

}  // namespace Velmora::Rendering::LineWorks
