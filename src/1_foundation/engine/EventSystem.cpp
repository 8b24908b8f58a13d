/*
 * Chooses which input module drives the UI each frame, keeps the selection and orders the hits of
 * pointer casts. Enabled systems and registered raycasters sit in two process-wide lists of raw
 * pointers, so each must be taken out before it dies: a system does this itself on disable and on
 * destruction, a raycaster goes through UnregisterRaycaster. Tick refreshes the canvases, updates
 * the modules, settles the current one and lets it process.
 */
#include "1_foundation/engine/EventSystem.h"

#include "1_foundation/engine/BaseInputModule.h"
#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/Canvas.h"
#include "1_foundation/engine/ExecuteEvents.h"
#include "1_foundation/engine/IEventRaycaster.h"
#include "1_foundation/engine/PointerEventData.h"

#include <algorithm>

namespace Velmora::Engine {

namespace {

std::vector<EventSystem*>& Systems() {
    static std::vector<EventSystem*> systems;
    return systems;
}

std::vector<IEventRaycaster*>& Raycasters() {
    static std::vector<IEventRaycaster*> raycasters;
    return raycasters;
}

// Whether `a` lies over `b` (comes first).
bool Before(const RaycastResult& a, const RaycastResult& b) {
    // Priorities and camera depth are compared only across raycasters, since two hits of one
    // raycaster share them. `module` must already be filled in, which RaycastAll does before
    // sorting.
    if (a.module != b.module) {
        const int sa = a.module->SortOrderPriority();
        const int sb = b.module->SortOrderPriority();
        if (sa != sb) return sa > sb;
        const int ra = a.module->RenderOrderPriority();
        const int rb = b.module->RenderOrderPriority();
        if (ra != rb) return ra > rb;
        const Camera* ca = a.module->EventCamera();
        const Camera* cb = b.module->EventCamera();
        if (ca != nullptr && cb != nullptr && ca != cb && ca->depth != cb->depth)
            return ca->depth > cb->depth;
    }
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    // Depth counts only between hits of one raycaster: there depth 7 comes before depth 3, while
    // hits of two raycasters go on to distance.
    if (a.module == b.module && a.depth != b.depth) return a.depth > b.depth;
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.index < b.index;
}

}  // namespace

GameObject* BaseEventData::SelectedObject() const {
    return eventSystem_ != nullptr ? eventSystem_->CurrentSelectedGameObject() : nullptr;
}

// Copies the settings only. Selection and current module start empty, and the event record is
// built by its member initialiser, so it points to this system and not to `other`.
EventSystem::EventSystem(const EventSystem& other)
    : ComponentOf(other),
      firstSelectedGameObject(other.firstSelectedGameObject),
      sendNavigationEvents(other.sendNavigationEvents),
      pixelDragThreshold(other.pixelDragThreshold) {}

EventSystem::~EventSystem() {
    auto& systems = Systems();
    systems.erase(std::remove(systems.begin(), systems.end(), this), systems.end());
}

EventSystem* EventSystem::Current() {
    const auto& systems = Systems();
    return systems.empty() ? nullptr : systems.back();
}

void EventSystem::OnEnable() {
    Systems().push_back(this);
}

void EventSystem::OnDisable() {
    auto& systems = Systems();
    systems.erase(std::remove(systems.begin(), systems.end(), this), systems.end());
    if (BaseInputModule* module = currentModule_.Get()) module->DeactivateModule();
    currentModule_.Reset();
}

BaseEventData& EventSystem::GetBaseEventData() {
    baseEventData_.Reset();
    return baseEventData_;
}

void EventSystem::SetSelectedGameObject(GameObject* object, BaseEventData& eventData) {
    if (selecting_) return;
    if (object == selected_.Get()) return;
    selecting_ = true;
    // The old object is still the selection while its deselect handlers run; `selected_` changes
    // afterwards, so select handlers already read the new one. With a null `object` the second
    // send does nothing and the selection ends up empty.
    ExecuteEvents::Execute<IDeselectHandler>(selected_.Get(), eventData,
                                             [](IDeselectHandler& h, BaseEventData& d) { h.OnDeselect(d); });
    selected_ = object;
    ExecuteEvents::Execute<ISelectHandler>(object, eventData,
                                           [](ISelectHandler& h, BaseEventData& d) { h.OnSelect(d); });
    selecting_ = false;
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    SetSelectedGameObject(object, GetBaseEventData());
}

void EventSystem::RegisterRaycaster(IEventRaycaster& raycaster) {
    auto& all = Raycasters();
    // A second registration is ignored, as a duplicate entry would cast the raycaster twice and
    // double its hits.
    if (std::find(all.begin(), all.end(), &raycaster) == all.end()) all.push_back(&raycaster);
}

void EventSystem::UnregisterRaycaster(IEventRaycaster& raycaster) {
    auto& all = Raycasters();
    all.erase(std::remove(all.begin(), all.end(), &raycaster), all.end());
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    results.clear();
    for (IEventRaycaster* raycaster : Raycasters()) {
        const std::size_t first = results.size();
        raycaster->Raycast(eventData, results);
        for (std::size_t i = first; i < results.size(); ++i) {
            // The index restarts for each raycaster: if the first adds 3 hits, the second starts
            // at 3 and its hit at position 4 gets index 1.
            results[i].module = raycaster;
            results[i].index = static_cast<int>(i - first);
        }
    }
    // Few hits: an insertion sort is stable and allocates nothing.
    for (std::size_t i = 1; i < results.size(); ++i) {
        // Before is false on a full tie, so the swapping stops there and equal hits keep the
        // registration order of their raycasters.
        for (std::size_t j = i; j > 0 && Before(results[j], results[j - 1]); --j)
            std::swap(results[j], results[j - 1]);
    }
}

BaseInputModule* EventSystem::CurrentInputModule() const {
    return currentModule_.Get();
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const BaseInputModule* module = currentModule_.Get();
    return module != nullptr && module->IsPointerOverGameObject(pointerId);
}

void EventSystem::Tick() {
    // Rects must be in place before pointers are cast through them.
    Canvas::UpdateCanvases();
    modules_.clear();
    gameObject().GetComponents(modules_);
    // Each enabled module is updated, not just the current one, before any is asked whether it
    // should activate.
    for (BaseInputModule* module : modules_) {
        if (module->IsActiveAndEnabled()) module->UpdateModule();
    }
    BaseInputModule* current = currentModule_.Get();
    BaseInputModule* next = nullptr;
    for (BaseInputModule* module : modules_) {
        if (module->IsActiveAndEnabled() && module->IsModuleSupported() && module->ShouldActivateModule()) {
            next = module;
            break;
        }
    }
    // Fallback for a frame in which no module asks. A current module that is still enabled stays,
    // even if it no longer asks to be active.
    if (next == nullptr && (current == nullptr || !current->IsActiveAndEnabled())) {
        for (BaseInputModule* module : modules_) {
            if (module->IsActiveAndEnabled() && module->IsModuleSupported()) {
                next = module;
                break;
            }
        }
    }
    if (next != nullptr && next != current) {
        if (current != nullptr) current->DeactivateModule();
        currentModule_ = next;
        next->ActivateModule();
        // Lets the new module process in the same frame in which it takes over.
        current = next;
    }
    if (current != nullptr && current->IsActiveAndEnabled()) current->Process();
}

}  // namespace Velmora::Engine
