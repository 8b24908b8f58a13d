#pragma once

#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/EventSystemHandlers.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Quaternion.h"
#include "1_foundation/engine/RaycastResult.h"
#include "1_foundation/engine/SequenceHandle.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/engine/Vector2.h"
#include "1_foundation/ui/AbstractSwipeHandler.h"
#include "1_foundation/ui/IAndroidBackButtonListener.h"
#include "1_foundation/ui/InputModuleHandlers.h"
#include "6_screens/exploration/view/SystemVizLayout.h"

#include <functional>
#include <memory>
#include <vector>

namespace Velmora::Engine {
class CanvasGroup;
class GameObject;
class Graphic;
class RectTransform;
class UIText;
}  // namespace Velmora::Engine

namespace Velmora::Navigation {
class NavigationSystem;
class PlanetViz;
class POI;
}  // namespace Velmora::Navigation

namespace Velmora::UI {
class UIGroupManager;
class UINavigationGroup;
}  // namespace Velmora::UI

namespace Velmora::Exploration {

class HoloShape;
class SystemPOIButton;

// The holographic map of the current star system: the sun in the centre, one elliptic orbit per
// other point of interest with the point's planet turning on it, a halo, particles and the list of
// point buttons. Its layout is drawn from the system's map randomizer reset to its seed, so one
// system always looks the same. The model is drawn on the hub's canvas: the orbits and planets are
// projected from the tilted model onto the map's rectangle each frame they move. The player picks
// the next point by clicking or long-pressing a planet or its button, or with the keys and the pad:
// the current point's button takes the UI selection when the list appears (unless a click opened
// the map on desktop), the moves step through the list and the confirm chooses.
class SystemViz : public Engine::ComponentOf<SystemViz, UI::AbstractSwipeHandler>,
                  public UI::IAndroidBackButtonListener {
public:
    static constexpr float DRAG_FACTOR = 200.0f;
    // Pixels of the map's rectangle for one unit of the model.
    static constexpr float PIXELS_PER_UNIT = 62.0f;

    Engine::Event<Navigation::POI*> OnPoiClicked;
    Engine::Event<> OnSwipeDown;
    // The map's exit control and the back key close the map through this.
    std::function<void()> onCloseRequested;

    int elipsisCount = 1;
    int segmentsCount = 88;
    float lineWidth = 1.0f;
    float animationLength = 60.0f;
    float decelerationFree = 0.9f;

    // Makers of the map's parts (the scene's templates): a planet body under a parent, a point
    // button under the list, an orbit line under the model.
    std::function<Navigation::PlanetViz&(Engine::GameObject&)> poiVizPrefab;
    std::function<SystemPOIButton&(Engine::GameObject&)> poiButtonPrefab;
    std::function<HoloShape&(Engine::GameObject&)> elipsisVizPrefab;

    Engine::ObjectHandle<Engine::GameObject> planets;
    Engine::ObjectHandle<UI::UINavigationGroup> poiButtonNavigationGroup;
    Engine::ObjectHandle<Engine::GameObject> selectedIndicator;
    Engine::ObjectHandle<Engine::Graphic> halo;
    Engine::ObjectHandle<Engine::GameObject> particles;
    Engine::ObjectHandle<Engine::CanvasGroup> anomalyInfo;
    Engine::ObjectHandle<Navigation::PlanetViz> sunPoiViz;
    Engine::ObjectHandle<Engine::GameObject> hoverUnderlay;
    // The hint shown on mobile while a planet is hovered.
    Engine::ObjectHandle<Engine::GameObject> info;
    Engine::ObjectHandle<Engine::CanvasGroup> showNavigatePoiControlInfo;
    Engine::ObjectHandle<Engine::CanvasGroup> showOpenStarmapControlInfo;

    SystemViz() = default;
    // A copy has the settings and the parts' makers, none of the built model.
    SystemViz(const SystemViz& _other);

    void Init(Navigation::NavigationSystem* _system);
    void RefreshPois();
    void Show();
    void Hide(std::function<void()> _callback);
    void ToStaticPosition();
    void ToMovingPosition();
    void DragRotation(Engine::Vector2 _position);
    void HoverPoi(Navigation::PlanetViz* _planet);
    void ResetHover(Navigation::PlanetViz* _planet);
    void ResetHovered();
    void OnPoiClickedCb(Navigation::POI* _poi);

    bool IsOverridingInGameMenu() const override { return false; }
    void TriggerAndroidBackButtonReaction() override;
    void OnSwipe(UI::SwipeEventData& _eventData) override;

    // --- Read by the controller, the tests and the benchmark.
    bool Interactable() const { return interactable; }
    bool Hovered() const { return hovered; }
    bool Initialized() const { return initialized; }
    bool StaticPosition() const { return staticPosition; }
    Navigation::NavigationSystem* SystemModel() const { return systemModel.lock().get(); }
    Navigation::PlanetViz* PlanetVizBeingHovered() const;
    const SystemVizLayout& Layout() const { return layout; }
    const SystemVizMotion& Motion() const { return motion; }
    Engine::Quaternion NonStaticAngle() const { return nonStaticAngle; }
    std::size_t PlanetCount() const { return poiVizList.size(); }
    Navigation::PlanetViz* PlanetAt(std::size_t _index) const;
    SystemPOIButton* ButtonAt(std::size_t _index) const;
    std::size_t ButtonCount() const { return poiButtonList.size(); }
    // Seconds after the halo's colour tween ends that each button of the last Show starts showing.
    const std::vector<float>& ButtonAppearDelays() const { return buttonAppearDelays; }
    // One frame of the model: the orbits' motion, then the projection of what moved.
    void StepModel(float _deltaTime);
    // The index of the point whose button holds the UI selection; -1 when none does.
    int SelectedButtonIndex() const;
    // Whether the buttons take the UI selection when they appear (set when the map opens).
    bool SelectsOnAppear() const { return selectOnAppear; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void BuildPOIs();
    void ClearModel();
    void ButtonsAppear();
    void LinkButtons();
    void SelectCurrentPoint();
    void Project();
    void ProjectOrbit(std::size_t _index);
    Engine::Vector2 ProjectPoint(Engine::Vector3 _local, float _lineTurn) const;
    void SetModelScale(float _scale);
    void HideAnomalyInfoSequence(Engine::SequenceHandle& _sequence);

    std::weak_ptr<Navigation::NavigationSystem> systemModel;
    SystemVizLayout layout;
    SystemVizMotion motion;
    std::vector<Engine::ObjectHandle<HoloShape>> elipsisVizList;
    std::vector<Engine::ObjectHandle<Navigation::PlanetViz>> poiVizList;
    std::vector<Engine::ObjectHandle<SystemPOIButton>> poiButtonList;
    std::vector<float> buttonAppearDelays;
    Engine::SequenceHandle hoveredTween;
    Engine::SequenceHandle apparitionSequence;
    Engine::ObjectHandle<Navigation::PlanetViz> planetVizBeingHovered;
    bool hovered = true;
    bool staticPosition = false;
    bool initialized = false;
    bool interactable = false;
    // Between Show and Hide; whether the current point's button takes the selection then, and whether
    // the list has appeared once since the opening.
    bool opened = false;
    bool selectOnAppear = false;
    bool appearedSinceOpened = false;
    float planetFactor = 0.25f;
    Engine::Vector2 lastMousePosition{1.0f, 1.0f};
    Engine::Quaternion nonStaticAngle;
    // The model's turn from drags, over the tilt of `planets`.
    Engine::Quaternion modelRotation;
    Engine::Quaternion planetsRotation;
    Engine::Quaternion projectedRotation{2.0f, 2.0f, 2.0f, 2.0f};
    float planetsScale = 1.0f;
    float projectedScale = -1.0f;
    float sunScale = SystemVizAppearance::SUN_SCALE;
    float appearProgress = 0.0f;
    bool registeredBackListener = false;
};

// The full-screen catcher that is up while a planet is hovered: a click on empty space reports
// `onClick`; a click or long press on a planet goes on to that planet.
class SystemVizUnderlay : public Engine::ComponentOf<SystemVizUnderlay>,
                          public Engine::IPointerClickHandler,
                          public UI::IPointerLongPressStartHandler,
                          public UI::IPointerLongPressCancelHandler,
                          public UI::IPointerLongPressEndHandler {
public:
    Engine::Event<> onClick;

    SystemVizUnderlay() = default;
    SystemVizUnderlay(const SystemVizUnderlay& _other) : ComponentOf(_other) {}

    Navigation::PlanetViz* GetPlanetUnderPointer(const Engine::PointerEventData& _eventData);
    void OnPointerClick(Engine::PointerEventData& _eventData) override;
    bool ValidateLongPressStart(Engine::PointerEventData& _eventData) override;
    void OnPointerLongPressStart(Engine::PointerEventData& _eventData) override;
    void OnPointerLongPressCancel(Engine::PointerEventData& _eventData) override;
    void OnPointerLongPressEnd(Engine::PointerEventData& _eventData) override;

private:
    std::vector<Engine::RaycastResult> raycastResults;
    Engine::ObjectHandle<Navigation::PlanetViz> lastLongPressPlanet;
};

}  // namespace Velmora::Exploration
