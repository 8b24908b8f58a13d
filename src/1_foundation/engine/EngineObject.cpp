/*
 * Hands the static object operations on to SceneGraph: Destroy only marks its target, while
 * DestroyImmediate ends it within the call, so references to it must not be used afterwards.
 * Instantiate returns the copy by reference.
 */
#include "1_foundation/engine/EngineObject.h"

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/SceneGraph.h"

namespace Velmora::Engine {

void EngineObject::Destroy(GameObject& object) {
    SceneGraph::MarkForDestroy(object);
}
void EngineObject::Destroy(Component& component) {
    SceneGraph::MarkForDestroy(component);
}
void EngineObject::DestroyImmediate(GameObject& object) {
    SceneGraph::DestroyNow(object);
}
void EngineObject::DestroyImmediate(Component& component) {
    SceneGraph::DestroyNow(component);
}

GameObject& EngineObject::Instantiate(const GameObject& original, GameObject* parent) {
    return SceneGraph::Instantiate(original, parent);
}

}  // namespace Velmora::Engine
