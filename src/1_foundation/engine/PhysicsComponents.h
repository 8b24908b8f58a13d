#pragma once

namespace Velmora::Engine {

// Makes the colliders nameable in scene layouts: "BoxCollider", "SphereCollider",
// "BoxCollider2D" and "CircleCollider2D". Call at start-up and after every ComponentRegistry::Reset.
class PhysicsComponents {
public:
    static void Register();
};

}  // namespace Velmora::Engine
