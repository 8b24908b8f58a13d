#pragma once

#include "1_foundation/engine/AxisEventData.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/RaycastResult.h"

#include <vector>

namespace Velmora::Engine {

class EventSystem;
class GameObject;
class PointerEventData;

// Base of the components that turn input into UI events for the event system on their object.
// The event system calls UpdateModule on every module each frame, asks ShouldActivateModule to
// switch, and calls Process on the current one.
class BaseInputModule : public Component {
public:
    virtual void Process() = 0;
    virtual bool ShouldActivateModule() { return IsActiveAndEnabled(); }
    virtual void ActivateModule() {}
    virtual void DeactivateModule() {}
    virtual void UpdateModule() {}
    virtual bool IsModuleSupported() { return true; }
    // Whether the pointer (by id) is over a UI object.
    virtual bool IsPointerOverGameObject(int pointerId) const {
        (void)pointerId;
        return false;
    }

    EventSystem* GetEventSystem() const;

    // The first valid hit of a cast, or an empty result.
    static RaycastResult FindFirstRaycast(const std::vector<RaycastResult>& results);
    // The direction of a move past the dead zone: the longer axis wins (x on a tie).
    static MoveDirection DetermineMoveDirection(float x, float y, float deadZone = 0.6f);
    // The first object that is an ancestor of (or is) both, or nothing.
    static GameObject* FindCommonRoot(GameObject* a, GameObject* b);

protected:
    // A reused axis event for the move vector (its direction past the dead zone).
    AxisEventData& GetAxisEventData(float x, float y, float deadZone);
    BaseEventData& GetBaseEventData();
    // Sends exit to what the pointer leaves and enter to what it reaches, up to their common
    // parent (which stays entered).
    void HandlePointerExitAndEnter(PointerEventData& eventData, GameObject* newEnterTarget);

    std::vector<RaycastResult> raycastResultCache_;

private:
    AxisEventData axisEventData_;
};

}  // namespace Velmora::Engine
