#pragma once

#include "7_shell/commandcenter/cutscenes/PropIntensity.h"

#include "1_foundation/engine/Component.h"

#include <string>
#include <vector>

namespace Velmora::Cutscenes {

// Cryo-pod lights that breathe: after a random wait of up to `maxStartOffset` seconds of real
// time, the phase swells from 0 to 1 and back over `duration` seconds (in-out sine both ways), for
// ever. Every frame each light shines at its starting intensity times the phase times
// `phaseMultiplier`, and every colour replacement at the phase times `phaseMultiplier`.
//
// Layout fields: "maxStartOffset" (5), "duration" (2), "phaseMultiplier" (1), "blinkingLights" and
// "blinkingColorReplacements" (child paths).
class CryoPodBlinkingLights : public Engine::ComponentOf<CryoPodBlinkingLights> {
public:
    float maxStartOffset = 5.0f;
    float duration = 2.0f;
    float phaseMultiplier = 1.0f;
    std::vector<std::string> blinkingLights;
    std::vector<std::string> blinkingColorReplacements;
    float phase = 0.0f;
    std::vector<float> originalIntensities;

    // The wait drawn at the start before the blinking begins.
    float StartDelay() const { return startDelay; }
    bool Blinking() const { return blinking; }

    void Read(Engine::FieldReader& _fields) override;

protected:
    void Start() override;
    void Update() override;

private:
    std::vector<PropIntensity> lights;
    std::vector<PropIntensity> colorReplacements;
    float startDelay = 0.0f;
    double waited = 0.0;
    float cycleTime = 0.0f;
    bool blinking = false;
};

}  // namespace Velmora::Cutscenes
