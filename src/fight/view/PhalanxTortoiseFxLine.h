#pragma once

#include "engine/Color.h"
#include "engine/Component.h"

#include <string>
#include <string_view>

namespace Velmora::Fight {

// One link of a tortoise formation, drawn from a squadron towards an adjacent partner. Its colour
// and texture offset are animated (the link starts transparent); a shared hit plays a pulse along it
// ("StartFeedback" towards the partner, "StartInverseFeedback" back from it). After each frame the
// animated values are written into the line's material properties.
class PhalanxTortoiseFxLine : public Engine::ComponentOf<PhalanxTortoiseFxLine> {
public:
    static constexpr std::string_view FEEDBACK_TRIGGER = "StartFeedback";
    static constexpr std::string_view INVERSE_FEEDBACK_TRIGGER = "StartInverseFeedback";

    // What the line's material receives: "_ForcedColor", "_TexOffset" and, when set, "_MainTex".
    struct MaterialProperties {
        Engine::Color forcedColor;
        float texOffset = 0.0f;
        std::string mainTex;
    };

    PhalanxTortoiseFxLine();
    PhalanxTortoiseFxLine(const PhalanxTortoiseFxLine& _other) = default;

    // Starts one of the line's animations.
    void SetTrigger(std::string_view _trigger);
    const std::string& LastTrigger() const { return lastTrigger; }
    int TriggerCount() const { return triggerCount; }
    const MaterialProperties& Material() const { return materialPropertyBlock; }

    Engine::Color color;
    float texOffset = 0.0f;
    std::string textureOverride;

protected:
    void LateUpdate() override;

private:
    MaterialProperties materialPropertyBlock;
    std::string lastTrigger;
    int triggerCount = 0;
};

}  // namespace Velmora::Fight
