#pragma once

#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Rect.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/engine/Vector2.h"
#include "1_foundation/engine/Vector3.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Velmora::Engine {
class GameObject;
}  // namespace Velmora::Engine

namespace Velmora::Navigation {

class NavigationGraph;
class NavigationSystem;
class NavigationSystemLinkViz;
class NavigationSystemUI;
class NavigationSystemViz;

// The sector's graph on the star map: one system view and one label per system, one link view per
// connection. It relays clicks and hovers of the system views, plays a turn's alert propagation as
// a wave from the Enter system and tells when every visible link the wave reached has ended, moves
// the gamepad selection from system to system with the main stick, and picks systems under the
// pointer. It owns what it built and destroys it in DestroyGraphViz; it does not own the graph.
class NavigationGraphViz : public Engine::ComponentOf<NavigationGraphViz> {
public:
    // What each built view is given (the screen's templates).
    struct Templates {
        float colliderRadius = 0.35f;
        float lineSize = 0.04f;
        float propagationDuration = 0.6f;
        float unreachableAlpha = 0.35f;
        float propagationPercentBeforeNextPropagation = 0.8f;
        float labelOffset = -0.42f;
        // The scale of the systems at which the labels stand `labelOffset` below them; drawn
        // larger or smaller, the systems keep their labels clear in proportion.
        float labelReferenceScale = 1.0f;
    };

    NavigationGraphViz() = default;
    NavigationGraphViz(const NavigationGraphViz& _other);
    ~NavigationGraphViz() override;

    Templates templates;
    // Stick navigation tuning.
    float axisToInputThreshold = 0.5f;
    float delayBeforeAxisHold = 0.5f;
    float maxAxisInputPerSecondsWhenHolding = 30.0f;
    float maxDegreeForValidInput = 90.0f;
    // Whether the stick and the pointer act on the map (the screen's input context is listening).
    bool inputListening = false;

    void SetReferenceCamera(Engine::Camera* _camera) { referenceCamera = _camera; }
    Engine::Camera* ReferenceCamera() const;
    void SetLabelParent(Engine::GameObject* _parent) { systemUIParent = _parent; }

    void BuildViewFromModel(NavigationGraph& _graph);
    void DestroyGraphViz();
    bool HasBuiltGraph() const { return hasBuiltGraph; }
    NavigationGraph* Graph() const { return navigationGraph; }
    NavigationSystemViz* GetSystemVizFromModel(const NavigationSystem* _system) const;
    NavigationSystemViz* SystemVizAt(std::size_t _index) const;
    std::size_t SystemVizCount() const { return systemVizObjects.size(); }
    std::size_t LinkVizCount() const { return systemLinkVizObjects.size(); }
    NavigationSystemLinkViz* LinkVizAt(std::size_t _index) const;
    NavigationSystemUI* LabelAt(std::size_t _index) const;

    void StartShowing();
    void Hide();
    bool IsTooSoonToAllowActions() const;
    std::int64_t FrameShownAt() const { return frameShownAt; }

    void EmphasizeSystem(NavigationSystemViz* _viz, bool _deemphasizeOthers);
    void DeEmphasizeSystems(bool _unhover);
    void Refresh();
    void ResetCurrentInputNavigationSystemViz();
    void SetDisplayNextPropagation(bool _display);
    void RefreshVisualPropagation();
    int PropagationOnLinkWaitedCount() const { return propagationOnLinkWaitedCount; }
    bool PropagationInProgress() const { return propagationInProgress; }
    void CenterOnScreen();
    Engine::Vector3 ModelToUIPosition(Engine::Vector3 _modelPosition) const;
    void AknowledgeSystemsVisibilities();
    void OnCurrentSystemChangedCb(NavigationSystem* _system);

    NavigationSystemViz* CurrentInputNavigationSystemViz() const;
    void SetCurrentInputNavigationSystemViz(NavigationSystemViz* _viz);
    Engine::Rect InnerLimits() const { return innerLimits; }
    void SetInnerLimits(Engine::Rect _limits) { innerLimits = _limits; }

    // Gamepad navigation.
    void ProcessGraphMoveInputs(Engine::Vector2 _stick);
    void ApplyOneGraphMove(Engine::Vector2 _direction);
    void RefreshNeighbourList();
    NavigationSystemViz* GetNearest(const NavigationSystemViz* _currentSystemViz,
                                    Engine::Vector2 _direction) const;
    void TryAddNeighbour(const NavigationSystem* _navSys);
    // Moves made during the current push of the stick.
    int GridNavHoldCount() const { return gridNavHoldCount; }
    // The candidates of the last move (one list shared by every graph view).
    static const std::vector<NavigationSystemViz*>& SpatialNeighbours();

    // The system view under a screen point, or none.
    NavigationSystemViz* GetSystemVizAtScreenPoint(Engine::Vector2 _screen) const;
    // The system view the mouse pointer stands on, or none (a system the pad selected is not).
    NavigationSystemViz* PointerHoveredSystemViz() const;

    Engine::Event<NavigationSystemViz*> OnSystemClicked;
    Engine::Event<NavigationSystemViz*> OnSystemHoveredOn;
    Engine::Event<NavigationSystemViz*> OnSystemHoveredOff;
    Engine::Event<> OnGraphShown;
    Engine::Event<> OnPropagationEnded;

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    void OnSystemPropagationEndedCb();
    void EndPropagation();
    void ProcessPointer();
    NavigationSystemViz* PlayerSystemViz() const;

    Engine::ObjectHandle<Engine::Camera> referenceCamera;
    Engine::ObjectHandle<Engine::GameObject> systemUIParent;
    Engine::Rect innerLimits{0.0f, 0.0f, 0.0f, 0.0f};
    std::vector<Engine::ObjectHandle<NavigationSystemViz>> systemVizObjects;
    std::vector<Engine::ObjectHandle<NavigationSystemLinkViz>> systemLinkVizObjects;
    std::vector<Engine::ObjectHandle<NavigationSystemUI>> navigationSystemsUi;
    std::vector<Engine::Subscription> viewSubscriptions;
    std::vector<Engine::Subscription> propagationSubscriptions;
    Engine::Subscription graphChangedSubscription;
    int propagationOnLinkWaitedCount = 0;
    bool propagationInProgress = false;
    NavigationGraph* navigationGraph = nullptr;
    bool hasBuiltGraph = false;
    std::int64_t frameShownAt = 0;
    double lastGridAxisMoveAt = 0.0;
    double firstGridAxisMoveAt = 0.0;
    bool hadValidGridNavInput = false;
    int gridNavHoldCount = 0;
    Engine::ObjectHandle<NavigationSystemViz> currentInputNavigationSystemViz;
    Engine::ObjectHandle<NavigationSystemViz> pointerHovered;
};

}  // namespace Velmora::Navigation
