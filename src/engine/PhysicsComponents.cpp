/*
 * Registers the box and circle or sphere colliders, in 3D and 2D, with the component registry
 * under the type names by which they can then be made.
 */
#include "engine/PhysicsComponents.h"

#include "engine/BoxCollider.h"
#include "engine/BoxCollider2D.h"
#include "engine/CircleCollider2D.h"
#include "engine/ComponentRegistry.h"
#include "engine/SphereCollider.h"

namespace Velmora::Engine {

void PhysicsComponents::Register() {
    ComponentRegistry::Register<BoxCollider>("BoxCollider");
    ComponentRegistry::Register<SphereCollider>("SphereCollider");
    ComponentRegistry::Register<BoxCollider2D>("BoxCollider2D");
    ComponentRegistry::Register<CircleCollider2D>("CircleCollider2D");
}

}  // namespace Velmora::Engine
