/*
 * Start turns the child paths into intensity accessors, then Update counts down the random wait
 * and runs the cycle, writing the phase to every accessor each frame. The lists lights and
 * originalIntensities run in parallel and must keep the same length.
 */
#include "7_shell/commandcenter/cutscenes/CryoPodBlinkingLights.h"

#include "7_shell/commandcenter/cutscenes/PropFields.h"

#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/UnseededRandom.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Velmora::Cutscenes {

namespace {

// Maps 0 to 0, 0.5 to 0.5 and 1 to 1, with a gentle start and end.
float CryoInOutSine(float _t) {
    return -(std::cos(std::numbers::pi_v<float> * _t) - 1.0f) * 0.5f;
}

}  // namespace

void CryoPodBlinkingLights::Read(Engine::FieldReader& _fields) {
    Component::Read(_fields);
    _fields.Read("maxStartOffset", maxStartOffset);
    _fields.Read("duration", duration);
    _fields.Read("phaseMultiplier", phaseMultiplier);
    PropFields::ReadPaths(_fields, "blinkingLights", blinkingLights);
    PropFields::ReadPaths(_fields, "blinkingColorReplacements", blinkingColorReplacements);
}

void CryoPodBlinkingLights::Start() {
    phase = 0.0f;
    lights.clear();
    colorReplacements.clear();
    originalIntensities.clear();
    for (const std::string& path : blinkingLights) {
        Engine::GameObject* part = Engine::FindByChildPath(gameObject(), path);
        // A path that finds nothing still adds an empty entry, which keeps the indices of both
        // lists aligned.
        lights.push_back(part != nullptr ? PropIntensity::ForLight(*part) : PropIntensity{});
        originalIntensities.push_back(lights.back().Get());
    }
    for (const std::string& path : blinkingColorReplacements) {
        Engine::GameObject* part = Engine::FindByChildPath(gameObject(), path);
        colorReplacements.push_back(part != nullptr ? PropIntensity::ForColorReplacement(*part)
                                                    : PropIntensity{});
    }
    startDelay = Engine::UnseededRandom::Value() * maxStartOffset;
    waited = 0.0;
    cycleTime = 0.0f;
    blinking = false;
}

void CryoPodBlinkingLights::Update() {
    // The wait counts real time, the cycle scaled time. During the wait the phase is 0, so the
    // lights are dark.
    if (!blinking) {
        waited += Engine::Time::RealDeltaTime();
        if (waited >= startDelay) blinking = true;
    } else if (duration > 0.0f) {
        // With a duration of 2, the phase is 0.5 at 0.5 s, 1 at 1 s and 0.5 again at 1.5 s. A
        // duration of zero or less never gets here, and the phase stays 0.
        cycleTime = std::fmod(cycleTime + Engine::Time::DeltaTime(), duration);
        const float half = duration * 0.5f;
        phase = cycleTime < half ? CryoInOutSine(cycleTime / half)
                                 : 1.0f - CryoInOutSine((cycleTime - half) / half);
    }
    for (std::size_t k = 0; k < lights.size(); ++k) {
        lights[k].Set(std::max(0.0f, originalIntensities[k] * phase * phaseMultiplier));
    }
    for (const PropIntensity& replacement : colorReplacements) replacement.Set(phase * phaseMultiplier);
}

}  // namespace Velmora::Cutscenes
