/*
 * Binds each collider class to the string ComponentRegistry knows it by; layouts spell these
 * strings out, so changing one here also means changing the layouts that use it.
 */
#include "1_foundation/engine/PhysicsComponents.h"

#include "1_foundation/engine/BoxCollider.h"
#include "1_foundation/engine/BoxCollider2D.h"
#include "1_foundation/engine/CircleCollider2D.h"
#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/SphereCollider.h"

namespace Velmora::Engine {

void PhysicsComponents::Register() {
    ComponentRegistry::Register<BoxCollider>("BoxCollider");
    ComponentRegistry::Register<SphereCollider>("SphereCollider");
    ComponentRegistry::Register<BoxCollider2D>("BoxCollider2D");
    ComponentRegistry::Register<CircleCollider2D>("CircleCollider2D");
}

}  // namespace Velmora::Engine
