#pragma once

#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/SequenceHandle.h"
#include "1_foundation/engine/Vector3.h"

#include <string>
#include <vector>

namespace Velmora::Engine {
class GameObject;
class Renderer;
class TextRenderer;
class VectorShapeRenderer;
}  // namespace Velmora::Engine

namespace Velmora::Navigation {

class NavigationSystemViz;
class PoiDescriptionHover;
class SystemSpecialsOnHoverPanel;

// The information panel beside a selected system of the star map: name, whether it is the player's
// system, one jump away or out of reach, its alert level with a warning when the alert will rise,
// quest and faction marks, its specials and one row per point of interest. It stands left or right
// of the system, kept inside the map's margins, and slides in and fades. On touch screens it raises
// NavigateToSystemClicked from its navigate button.
class NavigationSystemHoverController : public Engine::ComponentOf<NavigationSystemHoverController> {
public:
    static constexpr int POI_ROWS = 6;

    NavigationSystemHoverController() = default;
    NavigationSystemHoverController(const NavigationSystemHoverController& _other);

    // Margins kept free at the top and bottom of the map, and the map's half height (world units).
    float topMargin = 0.1f;
    float bottomMargin = 0.1f;
    float halfHeight = 5.0f;

    void RefreshSystemData(NavigationSystemViz* _system);
    void Show();
    void Hide();
    void ReplaceInfoPanel(Engine::Vector3 _worldPosition);
    void CleanHoverSequence(bool _complete);
    void NavigateToSystemClickedCb();
    NavigationSystemViz* CurrentSystem() const;
    void SetCurrentSystem(NavigationSystemViz* _system);

    // What the panel shows (for tests and the screen).
    bool IsOpen() const;
    float Alpha() const { return alpha; }
    const std::string& Title() const;
    enum class Distance { YoureHere, NeonCost, TooFar };
    Distance DistanceLine() const { return distance; }
    bool AlertBlockShown() const;
    bool AlertWarningShown() const;
    bool QuestShown() const;
    bool ZavozadShown() const;
    bool PhalanxShown() const;
    bool SpecialsShown() const;
    const std::string& AlertText() const;
    Engine::Color WindowColor() const { return windowColor; }
    int ShownPoiRows() const;
    PoiDescriptionHover* PoiRow(int _index) const;
    SystemSpecialsOnHoverPanel* Specials() const { return specials; }
    bool BodyOnRight() const { return bodyOnRight; }
    Engine::Vector3 PanelPosition() const;
    float BodyHeight() const { return bodyHeight; }

    Engine::Event<NavigationSystemViz*> NavigateToSystemClicked;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Build();
    void Layout();
    void SetAlpha(float _alpha);

    Engine::GameObject* systemDataHolder = nullptr;
    Engine::VectorShapeRenderer* windowBackground = nullptr;
    Engine::TextRenderer* systemName = nullptr;
    Engine::TextRenderer* distanceText = nullptr;
    Engine::GameObject* alertLevelHolder = nullptr;
    Engine::VectorShapeRenderer* alertLevelBackground = nullptr;
    Engine::TextRenderer* alertLevelText = nullptr;
    Engine::TextRenderer* alertLevelDescriptionText = nullptr;
    Engine::GameObject* alertLevelWarning = nullptr;
    Engine::GameObject* questInfo = nullptr;
    Engine::TextRenderer* questInfoText = nullptr;
    Engine::GameObject* zavozadInfo = nullptr;
    Engine::GameObject* phalanxInfo = nullptr;
    SystemSpecialsOnHoverPanel* specials = nullptr;
    Engine::GameObject* poiRows = nullptr;
    std::vector<PoiDescriptionHover*> poiDescriptions;
    std::vector<Engine::Renderer*> ownRenderers;
    Engine::SequenceHandle hoverSequence;
    Engine::ObjectHandle<NavigationSystemViz> currentSystem;
    Distance distance = Distance::TooFar;
    Engine::Color windowColor{};
    float alpha = 0.0f;
    float bodyHeight = 0.0f;
    bool bodyOnRight = true;
};

}  // namespace Velmora::Navigation
