/*
 * Connects scene objects to the event system: while enabled, the component is registered as a
 * raycaster, and each Raycast call passes the pointer position to the current picker and turns its
 * picks into results. The picker sits in one static slot shared by every instance, with the
 * collider-based picker as its default. Picks and hits go through member buffers that are reused
 * from call to call.
 */
#include "1_foundation/engine/PhysicsRaycaster.h"

#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/Collider.h"
#include "1_foundation/engine/EventSystem.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Physics.h"
#include "1_foundation/engine/PointerEventData.h"

#include <climits>

namespace Velmora::Engine {

namespace {

// The scene's 3D colliders, through the physics layer's camera ray cast.
class PhysicsScenePicker final : public IScenePicker {
public:
    void PickAll(const Camera& camera, Vector2 screen, std::uint32_t layerMask,
                 std::vector<ScenePick>& out) override {
        // RaycastFromCamera clears `hits_` itself; `out` is only appended to, so emptying it is
        // the caller's job.
        Physics::RaycastFromCamera(camera, screen, hits_, layerMask);
        for (const RaycastHit& hit : hits_) {
            if (hit.collider != nullptr)
                out.push_back({&hit.collider->gameObject(), hit.distance, hit.point});
        }
    }

private:
    std::vector<RaycastHit> hits_;
};

PhysicsScenePicker& Colliders() {
    static PhysicsScenePicker physics;
    return physics;
}

// Returns a reference to the pointer, so SetPicker can assign through it. The slot does not own
// the picker: one that is set must stay alive until it is replaced.
IScenePicker*& PickerSlot() {
    static IScenePicker* picker = &Colliders();
    return picker;
}

}  // namespace

// Covers destruction without a preceding OnDisable, which would leave the event system with a
// dangling raycaster.
PhysicsRaycaster::~PhysicsRaycaster() {
    EventSystem::UnregisterRaycaster(*this);
}

void PhysicsRaycaster::SetPicker(IScenePicker* picker) {
    PickerSlot() = picker != nullptr ? picker : &Colliders();
}

IScenePicker* PhysicsRaycaster::Picker() {
    return PickerSlot();
}

void PhysicsRaycaster::OnEnable() {
    EventSystem::RegisterRaycaster(*this);
}

void PhysicsRaycaster::OnDisable() {
    EventSystem::UnregisterRaycaster(*this);
}

const Camera* PhysicsRaycaster::EventCamera() const {
    return gameObject().GetComponent<Camera>();
}

int PhysicsRaycaster::SortOrderPriority() const {
    // The lowest possible int, so any other raycaster's larger priority outranks the scene.
    return INT_MIN;
}

int PhysicsRaycaster::RenderOrderPriority() const {
    return INT_MIN;
}

void PhysicsRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    const Camera* camera = EventCamera();
    IScenePicker* picker = Picker();
    if (camera == nullptr || picker == nullptr || !camera->IsActiveAndEnabled()) return;
    picks_.clear();
    // The culling mask is applied here too, so a custom picker receives a mask already limited to
    // what the camera shows.
    picker->PickAll(*camera, eventData.position, eventMask & camera->cullingMask, picks_);
    for (const ScenePick& pick : picks_) {
        if (pick.object == nullptr) continue;
        RaycastResult hit;
        hit.gameObject = pick.object;
        hit.distance = pick.distance;
        hit.worldPosition = pick.point;
        hit.screenPosition = eventData.position;
        results.push_back(hit);
    }
}

}  // namespace Velmora::Engine
