#pragma once

#include "1_foundation/engine/ObjectHandle.h"
#include "2_rules/fight/model/IWithPosition.h"

namespace Velmora::Engine {
class GameObject;
}

namespace Velmora::Fight {

// A scene object's place in fight space, standing where the model wants a position: weapon and
// ship visuals hand one around a projectile anchor to a weapon as its source, so that its shots
// leave from the anchor. Reads the zero vector once the object is gone or while there is no fight
// controller to convert through.
class PositionTransform : public IWithPosition {
public:
    explicit PositionTransform(Engine::ObjectHandle<Engine::GameObject> _transform) : transform(_transform) {}

    Engine::Vector3 Position() const override;
    Engine::GameObject* Object() const { return transform.Get(); }

    // Whether a fight controller exists to place anchors in fight space.
    static bool HasFightSpace();

private:
    Engine::ObjectHandle<Engine::GameObject> transform;
};

}  // namespace Velmora::Fight
