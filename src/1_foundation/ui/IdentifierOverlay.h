#pragma once

#include "1_foundation/ui/IIdentifiableElement.h"

#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"

#include <map>
#include <vector>

namespace Velmora::UI {

// The testers' overlay of the Beta play mode: one marker per registered element on screen,
// stretched over its rectangle in viewport coordinates and as transparent as the element's canvas
// group. The stored setting "velmora.options.hideBetaMarkers" at 1 hides them all.
class IdentifierOverlay : public Engine::ComponentOf<IdentifierOverlay> {
public:
    IdentifierOverlay() = default;
    IdentifierOverlay(const IdentifierOverlay& other)
        : ComponentOf(other), identifierTemplate(other.identifierTemplate) {}

    static constexpr const char* HIDE_SETTING = "velmora.options.hideBetaMarkers";

    // The marker template; its object has a rect transform.
    Engine::ObjectHandle<Engine::CanvasGroup> identifierTemplate;

    // Whether the game runs in the Beta play mode (set from the configuration); elements register
    // only then.
    static void SetBetaPlayMode(bool beta);
    static void RegisterElement(IIdentifiableElement* element);
    // Removes the element's record, whatever canvas group it has now.
    static void UnregisterElement(IIdentifiableElement* element);
    static bool HasRegisteredElement(const IIdentifiableElement* element);
    static void Reset();

    void RemoveElement(const IIdentifiableElement* element);
    // The marker shown for an element, or none.
    Engine::CanvasGroup* MarkerOf(const IIdentifiableElement* element) const;
    std::size_t MarkerCount() const { return identifierDataPerControl.size(); }

protected:
    void LateUpdate() override;

private:
    struct IdentifierData {
        Engine::ObjectHandle<Engine::CanvasGroup> identifierCanvasGroup;
    };
    std::map<const IIdentifiableElement*, IdentifierData> identifierDataPerControl;
    std::vector<Engine::ObjectHandle<Engine::CanvasGroup>> pool;
    std::vector<const IIdentifiableElement*> elementBuffer;
};

}  // namespace Velmora::UI
