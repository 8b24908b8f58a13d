#pragma once

#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/EventSystemHandlers.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Selectable.h"
#include "1_foundation/engine/SequenceHandle.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/ui/InputModuleHandlers.h"
#include "6_screens/exploration/view/SystemPOIButtonContent.h"

#include <array>
#include <functional>
#include <memory>

namespace Velmora::Engine {
class CanvasGroup;
class GameObject;
class Graphic;
class UIText;
}  // namespace Velmora::Engine

namespace Velmora::Navigation {
class PlanetViz;
class POI;
}  // namespace Velmora::Navigation

namespace Velmora::UI {
class UIGroupManager;
}

namespace Velmora::Exploration {

// One entry of the list of points of interest beside the system map: the point's name, its type
// icon, what is there (shop, expedition, forge, quest, fuel, presences, threat) and its status
// (current, visited, unvisited, locked for the tutorial). It highlights together with the point's
// planet and reports a choice: a click on desktop, a long press elsewhere, or the gamepad submit.
// The list steps with the arrows, W and S, and the pad; on desktop the map's flat and moving
// views are on Page Down and Page Up.
class SystemPOIButton : public Engine::ComponentOf<SystemPOIButton, Engine::Selectable>,
                        public Engine::IPointerClickHandler,
                        public Engine::ISubmitHandler,
                        public UI::IPointerLongPressStartHandler,
                        public UI::IPointerLongPressEndHandler {
public:
    static constexpr float HIGHLIGHT_DURATION = 0.25f;
    static constexpr float REST_X = 125.0f;
    static constexpr float HIGHLIGHTED_X = 135.0f;

    std::function<void(Navigation::POI*)> OnClick;

    Engine::ObjectHandle<Engine::UIText> title;
    Engine::ObjectHandle<Engine::GameObject> ShopMercenaryInfoLine, ShopShipInfoLine, ShopArmyInfoLine,
        GroundAnomalyInfoLine, zavozadPresenceInfoLine, phalanxPresenceInfoLine, OmniForgeInfoLine,
        QuestInfoLine, FuelDepletedLine, FuelLine;
    Engine::ObjectHandle<Engine::UIText> ShopMercenaryInfoText, ShopShipInfoText, ShopArmyInfoText,
        GroundAnomalyInfoText, OmniForgeInfoText, QuestInfoText;
    Engine::ObjectHandle<Engine::UIText> type;
    Engine::ObjectHandle<Engine::GameObject> shipPresence;
    Engine::ObjectHandle<Engine::UIText> alreadyVisitedText, currentSystem;
    Engine::ObjectHandle<Engine::Graphic> statusBackground;
    Engine::ObjectHandle<Engine::GameObject> lockOverlay;
    // Why a greyed point cannot be chosen, over it (not on the point the player is at).
    Engine::ObjectHandle<Engine::GameObject> lockReason;
    // By PoiTypeIcon: sun, planet, station, forge, satellite, wreckage, beacon, pod, unknown,
    // undiscovered.
    std::array<Engine::ObjectHandle<Engine::GameObject>, 10> typeIcons;
    Engine::ObjectHandle<Engine::CanvasGroup> showControlIndicator;
    Engine::ObjectHandle<Navigation::PlanetViz> planetViz;

    SystemPOIButton() = default;
    // A copy has the parts, no point.
    SystemPOIButton(const SystemPOIButton& _other);

    void InitFromPOI(Navigation::POI* _poi);
    void Refresh();
    void SetPlanetViz(Navigation::PlanetViz* _planetViz);
    void UpdateThreat();
    void Highlight();
    void UnHighlight();

    Navigation::POI* LinkedPOI() const { return linkedPoi.lock().get(); }
    // The pointer takes over from the keys and the pad: another point's button holding the UI
    // selection lets it go (and its highlight), so that one point shows highlighted, the hovered one.
    static void ReleaseSelectionForPointer(const SystemPOIButton* _hovered);
    const PoiButtonContent& Content() const { return content; }

    void OnPointerClick(Engine::PointerEventData& _eventData) override;
    void OnPointerEnter(Engine::PointerEventData& _eventData) override;
    void OnPointerExit(Engine::PointerEventData& _eventData) override;
    bool ValidateLongPressStart(Engine::PointerEventData& _eventData) override;
    void OnPointerLongPressStart(Engine::PointerEventData& _eventData) override;
    void OnPointerLongPressEnd(Engine::PointerEventData& _eventData) override;
    void OnSelect(Engine::BaseEventData& _eventData) override;
    void OnDeselect(Engine::BaseEventData& _eventData) override;
    void OnSubmit(Engine::BaseEventData& _eventData) override;
    void OnMove(Engine::AxisEventData& _eventData) override;

protected:
    void OnDestroy() override;

private:
    void HighlightBoth();
    void UnHighlightBoth();
    bool LockedOrCurrent() const;
    void TweenHighlightTo(float _backgroundAlpha, float _x, float _hintAlpha);

    std::weak_ptr<Navigation::POI> linkedPoi;
    PoiButtonContent content;
    Engine::Subscription threatChanged;
    Engine::SequenceHandle highlightTween;
};

}  // namespace Velmora::Exploration
