#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Subscription.h"

#include <memory>

namespace Velmora::Engine {
class Graphic;
class UIText;
}  // namespace Velmora::Engine

namespace Velmora::Navigation {
class NavigationSystem;
class POI;
}  // namespace Velmora::Navigation

namespace Velmora::UI {
class UIGroupManager;
}

namespace Velmora::Exploration {

// The name card of the point of interest the player is at: its name, its imperial name when it
// has one, its type coloured by the system's alert, the station and anomaly marks, and the
// suspicious or hostile panel while the system is on alert. It follows the alert of the point's
// system for as long as it is linked to the point.
class SystemPOIVis : public Engine::ComponentOf<SystemPOIVis> {
public:
    Engine::ObjectHandle<UI::UIGroupManager> uiGroupManager;
    Engine::ObjectHandle<Engine::UIText> poiNameText;
    Engine::ObjectHandle<Engine::UIText> poiImperialNameText;
    Engine::ObjectHandle<Engine::UIText> poiTypeText;
    Engine::ObjectHandle<Engine::Graphic> anomalyPresence;
    Engine::ObjectHandle<Engine::Graphic> stationPresence;
    Engine::ObjectHandle<UI::UIGroupManager> suspiciousPanel;
    Engine::ObjectHandle<UI::UIGroupManager> hostilePanel;

    SystemPOIVis() = default;
    // A copy has the card's parts, no linked point.
    SystemPOIVis(const SystemPOIVis& _other);

    // Links the card to a point (none empties it) and shows it.
    void InitFromPoi(Navigation::POI* _poi);
    // Colours the type and the card's ground by the system's alert and shows its panel.
    void OnAlertChangedCb(Navigation::NavigationSystem* _system);
    Navigation::POI* LinkedPoi() const { return linkedPoi.lock().get(); }

protected:
    void OnDestroy() override;

private:
    std::weak_ptr<Navigation::POI> linkedPoi;
    Engine::Subscription alertChanged;
};

}  // namespace Velmora::Exploration
