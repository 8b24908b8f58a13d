#pragma once

#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Vector3.h"

#include <string>
#include <string_view>

namespace Velmora::Engine {
class GameObject;
class VectorShapeRenderer;
}  // namespace Velmora::Engine

namespace Velmora::Fight {

// One link of a tortoise formation, drawn from a squadron towards an adjacent partner. Its colour
// and texture offset are animated (the link starts transparent); a shared hit plays a pulse along it
// ("StartFeedback" towards the partner, "StartInverseFeedback" back from it). After each frame the
// animated values are written into the line's material properties, which colour the drawn line and
// place the pulse's spark along it.
class PhalanxTortoiseFxLine : public Engine::ComponentOf<PhalanxTortoiseFxLine> {
public:
    static constexpr std::string_view FEEDBACK_TRIGGER = "StartFeedback";
    static constexpr std::string_view INVERSE_FEEDBACK_TRIGGER = "StartInverseFeedback";
    static constexpr std::string_view ANIMATOR_PATH = "animations/PhalanxTortoiseLink";

    // What the line's material receives: "_ForcedColor", "_TexOffset" and, when set, "_MainTex".
    struct MaterialProperties {
        Engine::Color forcedColor;
        float texOffset = 0.0f;
        std::string mainTex;
    };

    PhalanxTortoiseFxLine();
    // A copy draws nothing until made by Create.
    PhalanxTortoiseFxLine(const PhalanxTortoiseFxLine& _other)
        : ComponentOf(_other),
          color(_other.color),
          texOffset(_other.texOffset),
          textureOverride(_other.textureOverride) {}

    // A link object under `_parent`, inactive, with its line, its spark and its animations.
    static PhalanxTortoiseFxLine& Create(Engine::GameObject& _parent, const char* _name);

    // Starts one of the line's animations.
    void SetTrigger(std::string_view _trigger);
    const std::string& LastTrigger() const { return lastTrigger; }
    int TriggerCount() const { return triggerCount; }
    const MaterialProperties& Material() const { return materialPropertyBlock; }

    // Where the line ends, in the formation's space (the line starts at its squadron).
    void SetEnd(Engine::Vector3 _end);
    Engine::Vector3 End() const { return end; }
    Engine::VectorShapeRenderer* LineRenderer() const { return lineRenderer; }
    // The spark of a pulse, shown while a pulse runs along the line.
    Engine::VectorShapeRenderer* Pulse() const { return pulse; }

    Engine::Color color;
    float texOffset = 0.0f;
    std::string textureOverride;

protected:
    void LateUpdate() override;

private:
    MaterialProperties materialPropertyBlock;
    std::string lastTrigger;
    int triggerCount = 0;
    Engine::Vector3 end;
    Engine::VectorShapeRenderer* lineRenderer = nullptr;
    Engine::VectorShapeRenderer* pulse = nullptr;
};

}  // namespace Velmora::Fight
