#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Quaternion.h"

namespace Velmora::Tools {

// Keeps its object's world rotation on a rotation that a derived type chooses, whatever its
// parents do: once when it starts and again late in every frame, after the frame's own moves.
class AbstractWorldRotationFreezer : public Engine::Component {
public:
    // The world rotation the object keeps.
    virtual Engine::Quaternion WorldRotation() const = 0;

    // Puts the object on that rotation now.
    void Freeze();

protected:
    void Start() override { Freeze(); }
    void LateUpdate() override { Freeze(); }
};

}  // namespace Velmora::Tools
