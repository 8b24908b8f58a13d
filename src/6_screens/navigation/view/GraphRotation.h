#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Vector3.h"

namespace Velmora::Navigation {

// Swings its object's rotation around a base orientation, and can be slowed to a stop while a
// system's information is shown.
class GraphRotation : public Engine::ComponentOf<GraphRotation> {
public:
    Engine::Vector3 angleQuantity{20.0f, 20.0f, 20.0f};
    Engine::Vector3 initialAngleQuantity{20.0f, 20.0f, 20.0f};
    float initialRotationFactor = 0.4f;
    float angle = 0.0f;
    float rotationFactor = 1.0f;
    float deceleration = 1.0f;

    void Restart();
    // Slows the swing by 1 % a frame towards rest; the position is not used.
    void Freeze(Engine::Vector3 _poiPosition);
    void Read(Engine::FieldReader& _fields) override;

protected:
    void OnEnable() override;
    void Update() override;
};

}  // namespace Velmora::Navigation
