/*
 * Keeps the SceneGraph in step with a component: destruction unregisters it, and a real change of
 * the enabled flag refreshes it.
 */
#include "engine/Component.h"

#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/SceneGraph.h"

namespace Velmora::Engine {

Component::~Component() {
    SceneGraph::Unregister(*this);
}

Transform& Component::transform() const {
    return gameObject_->transform();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Without an object, only the flag is recorded.
    if (gameObject_ != nullptr) SceneGraph::Refresh(*this);
}

void Component::Read(FieldReader& fields) {
    (void)fields;
}

}  // namespace Velmora::Engine
