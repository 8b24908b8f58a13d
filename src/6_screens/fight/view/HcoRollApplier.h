#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Quaternion.h"
#include "1_foundation/engine/Vector3.h"

namespace Velmora::Engine {
class GameObject;
}

namespace Velmora::Fight {

// Banks a unit's sprite while its unit turns: the faster the rolling object turns while it moves,
// the further the sprite rolls about its own up axis (up to a quarter turn either way), easing
// back level when the unit flies straight. Works on the frame's scaled time, so a paused fight
// keeps the roll it had.
class HcoRollApplier : public Engine::ComponentOf<HcoRollApplier> {
public:
    // Scene values.
    float rollSensitivity = 1.0f;
    // The moving object whose turns are measured; the component's parent when none is set.
    Engine::ObjectHandle<Engine::GameObject> rollingGameObject;

    HcoRollApplier() = default;
    HcoRollApplier(const HcoRollApplier& _other)
        : Engine::ComponentOf<HcoRollApplier>(_other),
          rollSensitivity(_other.rollSensitivity),
          rollingGameObject(_other.rollingGameObject) {}

    // Degrees turned per second times distance moved per second since the last frame, signed by
    // the side of the turn; 0 when no time passed.
    float GetPseudoCentrifugalStrength(float _dt) const;
    // The roll the strength asks for, from -1 to 1.
    float GetRollPercent(float _dt) const;
    // One frame's roll: eases towards the wanted roll and turns the sprite.
    void ApplyRoll(float _dt);
    void ApplyRoll();

    float PreviousRollPercent() const { return previousRollPercent; }

protected:
    void Start() override;
    void Update() override { ApplyRoll(); }

private:
    Engine::GameObject* RollingObject() const;

    Engine::Quaternion previousOrientation;
    Engine::Vector3 previousPosition;
    float previousRollPercent = 0.0f;
};

}  // namespace Velmora::Fight
