#pragma once

#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/EventSystemHandlers.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/SequenceHandle.h"
#include "1_foundation/engine/Vector3.h"
#include "1_foundation/tools/OverridableProperty.h"
#include "1_foundation/ui/InputModuleHandlers.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace Velmora::Engine {
class GameObject;
class Graphic;
}  // namespace Velmora::Engine

namespace Velmora::Exploration {
class SystemPOIButton;
}

namespace Velmora::Navigation {

class POI;

// The clickable body of one point of interest on the system map: a planet on its orbit line, or
// the sun. It shows the point's status (current, visited, locked for the tutorial) through its
// body's colour and its line's, shows status icons, grows a halo and slides two icons under the
// body while highlighted, fades on request, and turns pointer input into a choice or a highlight:
// on desktop a click chooses and hovering highlights; on mobile and console a tap highlights and
// a long press chooses.
class PlanetViz : public Engine::ComponentOf<PlanetViz>,
                  public Engine::IPointerClickHandler,
                  public Engine::IPointerEnterHandler,
                  public Engine::IPointerExitHandler,
                  public UI::IPointerLongPressStartHandler,
                  public UI::IPointerLongPressEndHandler {
public:
    static constexpr float HIGHLIGHT_DURATION = 0.25f;
    static constexpr float FADE_DURATION = 0.25f;
    static constexpr float HALO_HIGHLIGHTED_SCALE = 1.3f;
    // Pixels of the map for one unit of the icons' slide below the body.
    static constexpr float ICON_SLIDE_UNIT = 16.0f;

    std::function<void(POI*)> OnPoiClicked;
    std::function<void(PlanetViz*)> OnPoiEntered;
    std::function<void(PlanetViz*)> OnPoiExited;

    Engine::ObjectHandle<Engine::GameObject> threatIcon, expeditionIcon, stationIcon, forgeIcon, lockedIcon,
        questIcon, fuelIcon;
    Engine::ObjectHandle<Engine::GameObject> haloHover;
    Engine::ObjectHandle<Engine::GameObject> here;
    // The body's look by status: 0 unvisited, 1 current, 3 visited or locked (2 unused).
    std::array<Engine::Color, 4> statusMaterial{};
    Engine::ObjectHandle<Engine::Graphic> body;
    Tools::OverridableProperty<float> colliderRadius{0.5f};
    bool Highlighted = false;
    Engine::ObjectHandle<Exploration::SystemPOIButton> POIButton;

    PlanetViz() = default;
    // A copy has the look, no point and no running animation.
    PlanetViz(const PlanetViz& _other);

    void Init(POI* _poi, Exploration::SystemPOIButton* _systemPoiButton,
              Engine::Graphic* _ellipsis = nullptr);
    void Refresh();
    void Highlight();
    void UnHighlight();
    void Fade(float _alpha);

    POI* PoiModel() const;
    float ColliderRadius() const { return resolvedColliderRadius; }
    Engine::Graphic* Ellipsis() const { return ellipsis.Get(); }
    bool IsCurrent() const;

    void OnPointerClick(Engine::PointerEventData& _eventData) override;
    void OnPointerEnter(Engine::PointerEventData& _eventData) override;
    void OnPointerExit(Engine::PointerEventData& _eventData) override;
    bool ValidateLongPressStart(Engine::PointerEventData& _eventData) override;
    void OnPointerLongPressStart(Engine::PointerEventData& _eventData) override;
    void OnPointerLongPressEnd(Engine::PointerEventData& _eventData) override;

protected:
    void OnDestroy() override;

private:
    void SlideIcons(float _t, bool _out);
    std::vector<Engine::GameObject*> FadedParts() const;

    std::weak_ptr<POI> poi;
    Engine::ObjectHandle<Engine::Graphic> ellipsis;
    std::vector<Engine::ObjectHandle<Engine::GameObject>> iconList;
    std::vector<Engine::Vector3> iconPositionList;
    Engine::SequenceHandle highlightTween;
    Engine::SequenceHandle fadeTween;
    float highlightProgress = 0.0f;
    float resolvedColliderRadius = 0.5f;
};

}  // namespace Velmora::Navigation
