/*
 * Keeps one marker over each registered element that is visible on screen. Elements enter a
 * registry shared by all overlays, and only while the beta mode is on. Each LateUpdate first drops
 * markers whose element has left the registry, then measures the remaining elements and places,
 * creates or removes their markers. Removed markers are deactivated and pooled, so an element that
 * reappears can take one over instead of a new copy.
 */
#include "1_foundation/ui/IdentifierOverlay.h"

#include "1_foundation/ui/IdentifiableElementExtensions.h"

#include "1_foundation/engine/EngineObject.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/StoredSettings.h"

#include <algorithm>

namespace Velmora::UI {

namespace {

// The element is a raw pointer that cannot tell whether its object still exists; the component
// handle can, which is why both are stored.
struct IdentifiableData {
    IIdentifiableElement* identifiableElement = nullptr;
    Engine::ObjectHandle<Engine::CanvasGroup> identifiableCanvasGroup;
    Engine::ObjectHandle<Engine::Component> identifiableComponent;
};

struct Registry {
    bool beta = false;
    std::vector<IdentifiableData> elements;  // in registration order
};

Registry& State() {
    static Registry registry;
    return registry;
}

// The nearest group, starting at the object itself; the marker later copies its alpha.
Engine::CanvasGroup* NearestGroup(const Engine::GameObject& object) {
    for (const Engine::GameObject* at = &object; at != nullptr; at = at->Parent()) {
        if (auto* group = at->GetComponent<Engine::CanvasGroup>()) return group;
    }
    return nullptr;
}

}  // namespace

void IdentifierOverlay::SetBetaPlayMode(bool beta) {
    State().beta = beta;
}

// Needs the beta mode to be on already: an element offered earlier is ignored and not remembered.
// An element without an associated object is refused, and a second registration changes nothing.
void IdentifierOverlay::RegisterElement(IIdentifiableElement* element) {
    Registry& registry = State();
    if (element == nullptr || !registry.beta) return;
    Engine::Component* component = element->AssociatedObject();
    if (component == nullptr || HasRegisteredElement(element)) return;
    IdentifiableData data;
    data.identifiableElement = element;
    data.identifiableCanvasGroup = NearestGroup(component->gameObject());
    data.identifiableComponent = component;
    registry.elements.push_back(std::move(data));
}

void IdentifierOverlay::UnregisterElement(IIdentifiableElement* element) {
    Registry& registry = State();
    if (element == nullptr || !registry.beta) return;
    std::erase_if(registry.elements,
                  [element](const IdentifiableData& d) { return d.identifiableElement == element; });
}

bool IdentifierOverlay::HasRegisteredElement(const IIdentifiableElement* element) {
    const auto& elements = State().elements;
    return std::any_of(elements.begin(), elements.end(),
                       [element](const IdentifiableData& d) { return d.identifiableElement == element; });
}

// Also switches the beta mode off. Markers already on screen go at the next LateUpdate, which
// finds their elements unregistered.
void IdentifierOverlay::Reset() {
    State() = Registry{};
}

Engine::CanvasGroup* IdentifierOverlay::MarkerOf(const IIdentifiableElement* element) const {
    auto it = identifierDataPerControl.find(element);
    return it != identifierDataPerControl.end() ? it->second.identifierCanvasGroup.Get() : nullptr;
}

// Does nothing for an element without a marker, so LateUpdate can call it freely. A marker that is
// already destroyed is not pooled, but its entry is still erased.
void IdentifierOverlay::RemoveElement(const IIdentifiableElement* element) {
    auto it = identifierDataPerControl.find(element);
    if (it == identifierDataPerControl.end()) return;
    if (Engine::CanvasGroup* marker = it->second.identifierCanvasGroup.Get()) {
        if (marker->gameObject().ActiveSelf()) marker->gameObject().SetActive(false);
        pool.emplace_back(marker);
    }
    identifierDataPerControl.erase(it);
}

void IdentifierOverlay::LateUpdate() {
    elementBuffer.clear();
    // The keys are copied first because RemoveElement erases from the map, which would invalidate
    // an iterator walking it.
    for (const auto& [element, data] : identifierDataPerControl) elementBuffer.push_back(element);
    const bool hidden = Engine::StoredSettings::GetInt(HIDE_SETTING, 0) == 1;
    for (const IIdentifiableElement* element : elementBuffer) {
        if (hidden || !HasRegisteredElement(element)) RemoveElement(element);
    }
    if (hidden) return;
    for (const IdentifiableData& data : State().elements) {
        IIdentifiableElement* element = data.identifiableElement;
        // The handle is tested before the element is dereferenced, so an element whose component
        // is gone is used only as a map key.
        if (data.identifiableComponent.Get() == nullptr ||
            !IdentifiableElementExtensions::ShouldBeDisplayed(*element)) {
            RemoveElement(element);
            continue;
        }
        const auto rect =
            IdentifiableElementExtensions::ExGetViewportRect(*element, nullptr, element->ViewportRectScale());
        // Only a rectangle wholly outside the 0 to 1 range loses its marker: one from -0.1 to 0.2
        // keeps it, one ending exactly at 0 does not.
        if (!rect.has_value() || rect->XMax() <= 0.0f || rect->XMin() >= 1.0f || rect->YMax() <= 0.0f ||
            rect->YMin() >= 1.0f) {
            RemoveElement(element);
            continue;
        }
        auto found = identifierDataPerControl.find(element);
        if (found == identifierDataPerControl.end()) {
            Engine::CanvasGroup* marker = nullptr;
            // Pooled markers may have been destroyed meanwhile, so empty handles are discarded
            // until a live one turns up or the pool runs out.
            while (!pool.empty() && marker == nullptr) {
                marker = pool.back().Get();
                pool.pop_back();
            }
            if (marker == nullptr) {
                Engine::CanvasGroup* prototype = identifierTemplate.Get();
                // Without a template no entry is made, so the element is tried again next frame.
                if (prototype == nullptr) continue;
                marker = Engine::EngineObject::Instantiate(prototype->gameObject(), &gameObject())
                             .GetComponent<Engine::CanvasGroup>();
                if (marker == nullptr) continue;
            }
            if (!marker->gameObject().ActiveSelf()) marker->gameObject().SetActive(true);
            found = identifierDataPerControl.emplace(element, IdentifierData{marker}).first;
        }
        Engine::CanvasGroup* marker = found->second.identifierCanvasGroup.Get();
        if (marker == nullptr) continue;
        if (auto* markerRect = dynamic_cast<Engine::RectTransform*>(&marker->transform())) {
            // Viewport fractions serve directly as anchors within the parent, and zero size and
            // offset make the marker fill them exactly: x from 0.2 to 0.4 covers that fifth of the
            // parent's width.
            markerRect->SetAnchorMin({rect->XMin(), rect->YMin()});
            markerRect->SetAnchorMax({rect->XMax(), rect->YMax()});
            markerRect->SetSizeDelta({0.0f, 0.0f});
            markerRect->SetAnchoredPosition({0.0f, 0.0f});
        }
        const Engine::CanvasGroup* group = data.identifiableCanvasGroup.Get();
        // Lets the marker fade along with the element's group; without a group it is fully opaque.
        marker->alpha = group != nullptr ? group->alpha : 1.0f;
    }
}

}  // namespace Velmora::UI
