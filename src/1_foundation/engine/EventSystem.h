#pragma once

#include "1_foundation/engine/BaseEventData.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/RaycastResult.h"

#include <vector>

namespace Velmora::Engine {

class BaseInputModule;
class IEventRaycaster;
class PointerEventData;

// The UI event system of a scene: it keeps the current selection, casts pointers through every
// registered raycaster and, each frame, lets its input module (a BaseInputModule on the same
// object) turn input into UI events. The current event system is the one enabled last. Each
// frame every module gets UpdateModule; the first supported module that asks to be active takes
// over (the old one is deactivated, the new one activated); with none current the first
// supported one is taken; the current module then processes.
class EventSystem : public ComponentOf<EventSystem> {
public:
    EventSystem() = default;
    EventSystem(const EventSystem& other);
    ~EventSystem() override;

    ObjectHandle<GameObject> firstSelectedGameObject;
    bool sendNavigationEvents = true;
    int pixelDragThreshold = 10;

    // The event system enabled last, or nothing.
    static EventSystem* Current();

    GameObject* CurrentSelectedGameObject() const { return selected_.Get(); }
    GameObject* FirstSelectedGameObject() const { return firstSelectedGameObject.Get(); }
    // Deselects the old selection (deselect event) and selects `object` (select event). Ignored
    // while a selection change is being sent, so a handler cannot recurse into it.
    void SetSelectedGameObject(GameObject* object, BaseEventData& eventData);
    void SetSelectedGameObject(GameObject* object);
    bool AlreadySelecting() const { return selecting_; }
    // A shared base event record, reset for each use.
    BaseEventData& GetBaseEventData();

    // Every hit under the pointer of every registered raycaster, nearest first: raycasters by
    // sort priority, then render priority (higher first); then, for hits of one camera, by sorting
    // layer and order (higher first), drawing depth (later first) and distance (nearer first);
    // ties keep the raycaster's own order.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results);
    // Whether the pointer (by id) of the current module lies over a UI object.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    BaseInputModule* CurrentInputModule() const;

    // The raycasters pointers are cast through, process-wide (GraphicRaycaster registers while
    // enabled; a physics raycaster may too).
    static void RegisterRaycaster(IEventRaycaster& raycaster);
    static void UnregisterRaycaster(IEventRaycaster& raycaster);

    // Runs one frame of the modules now (what Update does).
    void Tick();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override { Tick(); }

private:
    ObjectHandle<GameObject> selected_;
    ObjectHandle<BaseInputModule> currentModule_;
    BaseEventData baseEventData_{this};
    std::vector<BaseInputModule*> modules_;
    bool selecting_ = false;
};

}  // namespace Velmora::Engine
