#pragma once

#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/SequenceHandle.h"

namespace Velmora::Engine {
class UIText;
}

namespace Velmora::UI {

// A label that glows: its colour runs to `endColor` and back to `startColor`, each over
// `colorChangeDuration` seconds of real time, for as long as the component is enabled.
class TextColorGlower : public Engine::ComponentOf<TextColorGlower> {
public:
    Engine::ObjectHandle<Engine::UIText> glowingText;  // the label on the same object when not set
    Engine::Color startColor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color endColor{1.0f, 1.0f, 1.0f, 1.0f};
    float colorChangeDuration = 1.0f;

    void StartGlow();
    void CleanGlowSequence();
    bool Glowing() const { return glowSequence.IsActive(); }

    void Read(Engine::FieldReader& _fields) override;

protected:
    void OnEnable() override { StartGlow(); }
    void OnDisable() override { CleanGlowSequence(); }
    void OnDestroy() override { CleanGlowSequence(); }

private:
    Engine::SequenceHandle glowSequence;
};

}  // namespace Velmora::UI
