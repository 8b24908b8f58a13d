/*
 * Turns a sprite about its local y axis according to how sharply and how fast another object
 * moves. Each Update measures that object against the pose stored on the frame before, turns the
 * result into a share between -1 and 1, eases the stored share towards it and writes that as an
 * angle. The stored pose is replaced after the measuring, because otherwise the object would be
 * compared with itself and show no turn.
 */
#include "6_screens/fight/view/HcoRollApplier.h"

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/Transform.h"

#include <algorithm>

namespace Velmora::Fight {

using Engine::Quaternion;
using Engine::Vector3;

Engine::GameObject* HcoRollApplier::RollingObject() const {
    if (Engine::GameObject* rolling = rollingGameObject.Get()) return rolling;
    return gameObject().Parent();
}

void HcoRollApplier::Start() {
    // The first frame measures from where the unit stands, not from the origin.
    if (const Engine::GameObject* rolling = RollingObject()) {
        previousOrientation = rolling->transform().Rotation();
        previousPosition = rolling->transform().Position();
    }
}

float HcoRollApplier::GetPseudoCentrifugalStrength(float _dt) const {
    const Engine::GameObject* rolling = RollingObject();
    if (_dt == 0.0f || rolling == nullptr) return 0.0f;
    const Quaternion orientation = rolling->transform().Rotation();
    const float angle = Quaternion::Angle(orientation, previousOrientation);
    const float distance = Vector3::Distance(rolling->transform().Position(), previousPosition);
    const Vector3 previousUp = (previousOrientation * Vector3::Up()).Normalized();
    const Vector3 up = (orientation * Vector3::Up()).Normalized();
    const float side = Vector3::Cross(previousUp, up).z >= 0.0f ? 1.0f : -1.0f;
    return (angle / _dt) * (distance / _dt) * side;
}

float HcoRollApplier::GetRollPercent(float _dt) const {
    // At a sensitivity of 1, turning 90 degrees per second while moving 2 units per second gives
    // 180, which is a full roll.
    return std::clamp(GetPseudoCentrifugalStrength(_dt) * rollSensitivity / 180.0f, -1.0f, 1.0f);
}

void HcoRollApplier::ApplyRoll() {
    ApplyRoll(Engine::Time::DeltaTime());
}

void HcoRollApplier::ApplyRoll(float _dt) {
    const float step = GetRollPercent(_dt) - previousRollPercent;
    const float eased = step * _dt * 10.0f;
    // Keeps the easing from overshooting. Going from 0 to 0.5 with a dt of 0.02 adds 0.1, but
    // above a dt of 0.1 the eased value would pass the step, so the step itself is taken.
    const float limited = step > 0.0f ? std::min(eased, step) : std::max(eased, step);
    const float roll = previousRollPercent + limited;
    if (const Engine::GameObject* rolling = RollingObject()) {
        previousOrientation = rolling->transform().Rotation();
        previousPosition = rolling->transform().Position();
    }
    const Vector3 angles = transform().LocalEulerAngles();
    transform().SetLocalEulerAngles({angles.x, roll * 90.0f, angles.z});
    previousRollPercent = roll;
}

}  // namespace Velmora::Fight
