/*
 * Handles the parts of a component's life that need no subclass: the enabled flag, its routines
 * and the sign-off from SceneGraph on destruction. SceneGraph is told when the flag changes, while
 * routines go to a runner the component owns.
 */
#include "1_foundation/engine/Component.h"

#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/RoutineRunner.h"
#include "1_foundation/engine/SceneGraph.h"

namespace Velmora::Engine {

Component::Component() = default;

Component::Component(const Component& other) : EngineObject(other), enabled_(other.enabled_) {}

Component::~Component() {
    SceneGraph::Unregister(*this);
}

// Needs an owner: the object pointer is null until the component joins one.
Transform& Component::transform() const {
    return gameObject_->transform();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Off any object the flag is just stored, as there is no hierarchy state to refresh yet.
    if (gameObject_ != nullptr) SceneGraph::Refresh(*this);
}

void Component::Read(FieldReader& fields) {
    (void)fields;
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!IsActiveAndEnabled()) {
        PlatformLog::Assert("A routine cannot start on a component that is not active and enabled");
        return {};
    }
    if (!routines_) routines_ = std::make_unique<RoutineRunner>();
    return routines_->Start(std::move(routine));
}

void Component::StopAllRoutines() {
    if (routines_) routines_->StopAll();
}

}  // namespace Velmora::Engine
