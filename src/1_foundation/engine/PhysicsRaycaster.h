#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/IEventRaycaster.h"
#include "1_foundation/engine/IScenePicker.h"

#include <cstdint>
#include <vector>

namespace Velmora::Engine {

class Camera;

// Lets pointers reach scene objects: on a camera, it casts the pointer through the process-wide
// scene picker (the 3D colliders of Physics unless another is set; setting none restores it) and
// reports the objects it finds, nearest first, below every overlay canvas.
class PhysicsRaycaster : public ComponentOf<PhysicsRaycaster>, public IEventRaycaster {
public:
    PhysicsRaycaster() = default;
    PhysicsRaycaster(const PhysicsRaycaster& other) : ComponentOf(other), eventMask(other.eventMask) {}
    ~PhysicsRaycaster() override;

    std::uint32_t eventMask = 0xFFFFFFFFu;

    // The picker pointers are cast through; nothing goes back to the colliders.
    static void SetPicker(IScenePicker* picker);
    static IScenePicker* Picker();

    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
    const Camera* EventCamera() const override;
    int SortOrderPriority() const override;
    int RenderOrderPriority() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<ScenePick> picks_;
};

}  // namespace Velmora::Engine
