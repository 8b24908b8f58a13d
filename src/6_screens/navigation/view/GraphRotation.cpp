/*
 * Advances an angle each frame and turns its sine and cosine into a tilt about x and y, with a
 * fixed z. Restart sets the pace, and Freeze makes Update shrink it.
 */
#include "6_screens/navigation/view/GraphRotation.h"

#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/Quaternion.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/Transform.h"

#include <algorithm>
#include <cmath>

namespace Velmora::Navigation {

void GraphRotation::Read(Engine::FieldReader& _fields) {
    _fields.Read("angleQuantity", angleQuantity);
    _fields.Read("initialAngleQuantity", initialAngleQuantity);
    _fields.Read("initialRotationFactor", initialRotationFactor);
}

void GraphRotation::OnEnable() {
    Restart();
}

void GraphRotation::Restart() {
    // angle is kept, so the swing goes on from where it stood instead of jumping.
    rotationFactor = initialRotationFactor;
    deceleration = 1.0f;
}

void GraphRotation::Freeze(Engine::Vector3 /*_poiPosition*/) {
    deceleration = 0.99f;
}

void GraphRotation::Update() {
    angle += Engine::Time::DeltaTime() * rotationFactor;
    // After Freeze, 0.4 becomes 0.396, then 0.392; the clamp also caps the pace at 1.
    if (rotationFactor > 0.0f) rotationFactor = std::clamp(rotationFactor * deceleration, 0.0f, 1.0f);
    transform().SetLocalRotation(
        Engine::Quaternion::Euler(initialAngleQuantity.x - std::sin(angle) * angleQuantity.x,
                                  initialAngleQuantity.y + std::cos(angle) * angleQuantity.y,
                                  initialAngleQuantity.z + angleQuantity.z));
}

}  // namespace Velmora::Navigation
