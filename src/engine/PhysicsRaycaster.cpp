/*
 * Turns a pointer position into hits on scene objects, using the camera on its own game object and
 * one picker shared by all raycasters. Enabling registers it with the event system; disabling and
 * destruction both unregister it, so no dangling reference stays behind. Without a picker or an
 * active camera, a raycast adds nothing.
 */
#include "engine/PhysicsRaycaster.h"

#include "engine/Camera.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/PointerEventData.h"

#include <climits>

namespace Velmora::Engine {

namespace {

IScenePicker*& PickerSlot() {
    static IScenePicker* picker = nullptr;
    return picker;
}

}  // namespace

PhysicsRaycaster::~PhysicsRaycaster() {
    EventSystem::UnregisterRaycaster(*this);
}

void PhysicsRaycaster::SetPicker(IScenePicker* picker) {
    PickerSlot() = picker;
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
    // No int is lower, so no other raycaster's priority can rank below this one.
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
    // A layer must be in both masks: 0b0110 and 0b0011 leave only 0b0010.
    picker->PickAll(*camera, eventData.position, eventMask & camera->cullingMask, picks_);
    for (const ScenePick& pick : picks_) {
        if (pick.object == nullptr) continue;
        RaycastResult hit;
        hit.gameObject = pick.object;
        hit.distance = pick.distance;
        hit.worldPosition = pick.point;
        hit.screenPosition = eventData.position;
        // Hits are appended; whatever results already held is kept.
        results.push_back(hit);
    }
}

}  // namespace Velmora::Engine
