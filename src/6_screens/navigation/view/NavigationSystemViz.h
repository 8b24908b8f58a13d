#pragma once

#include "1_foundation/definitions/NavigationAlertLevel.h"
#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/SequenceHandle.h"
#include "1_foundation/engine/Subscription.h"

#include <memory>
#include <vector>

namespace Velmora::Engine {
class VectorShapeRenderer;
}

namespace Velmora::Navigation {

class NavigationGraphViz;
class NavigationSystem;
class NavigationSystemLinkViz;

// One star system on the star map, drawn as a star sized by the system's kind inside a ring in the
// colour of the alert level it shows. It plays a ring when its shown level changes and when the
// player first sees a change of its visibility, reports clicks, hovers, selection and long presses,
// hides while its system is hidden for the tutorial, and passes each propagation wave on to its
// links. During a wave it keeps the level the system had before the turn.
class NavigationSystemViz : public Engine::ComponentOf<NavigationSystemViz> {
public:
    NavigationSystemViz() = default;
    NavigationSystemViz(const NavigationSystemViz& _other);

    // Tuning (set by the screen).
    float colliderRadius = 0.35f;

    void Init(NavigationGraphViz& _graphViz, NavigationSystem& _system);
    NavigationSystem* SystemModel() const;
    NavigationGraphViz* GraphViz() const;
    NavigationAlertLevel VisibleAlertLevel() const { return visibleAlertLevel; }
    NavigationAlertLevel AlertLevelBreforePropagation() const { return alertLevelBreforePropagation; }
    bool Hovered() const { return hovered; }
    void SetHovered(bool _hovered);
    bool LongPressInProgress() const { return longPressInProgress; }

    void RefreshSystemVisibleAlertLevel(bool _issuedByPropagation);
    void RefreshSystemVisibleAlertLevel(NavigationAlertLevel _alertLevel, bool _issuedByPropagation);
    void AknowledgeVisibilityChangeFeedbackIfNeeded();
    void VisibilityRefreshed();
    void SetHoverColor(Engine::Color _color);
    Engine::Color HoverColor() const;
    void RefreshHiddenFromTuto();

    void AddLinkTo(NavigationSystemLinkViz& _linkViz);
    bool IsLinkedTo(const NavigationSystem* _otherSystem) const;
    std::size_t LinkCount() const { return systemsLinks.size(); }

    // The wave: -1 starts a new one.
    void StartPropagating(int _propagationId);
    bool HasAlreadyPropagated(int _propagationId) const { return _propagationId == lastPropagationId; }
    int LastPropagationId() const { return lastPropagationId; }
    void SetGraphPropagationInProgress(bool _propagationInProgress);

    void CleanVisibilityFeedbackSequence();
    void CleanAlertSequence();
    bool IsPlayingAlertFeedback() const { return alertSequence.IsActive(); }
    bool IsPlayingVisibilityFeedback() const { return visibilityChangeFeedbackSequence.IsActive(); }

    // Input, as the pointer, the gamepad selection and the hover underlay deliver it.
    void OnPointerClick(int _button);
    void OnPointerEnter();
    void OnPointerExit();
    void OnSelect();
    void OnSubmit();
    bool ValidateLongPressStart(int _button) const;
    void OnPointerLongPressStart();
    void OnPointerLongPressEnd();
    void OnPointerLongPressCancel();

    Engine::Event<NavigationSystemViz*> OnClicked;
    Engine::Event<NavigationSystemViz*> OnSystemHoveredOn;
    Engine::Event<NavigationSystemViz*> OnSystemHoveredOff;

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Build();
    void OnHiddenForTutoChangedCb(NavigationSystem* _system);

    Engine::VectorShapeRenderer* sun = nullptr;
    Engine::VectorShapeRenderer* sunLight = nullptr;
    Engine::VectorShapeRenderer* alertRing = nullptr;
    Engine::VectorShapeRenderer* hoverEffect = nullptr;
    Engine::VectorShapeRenderer* visibilityFeedback = nullptr;
    Engine::VectorShapeRenderer* alertChangedFeedBack = nullptr;
    Engine::SequenceHandle visibilityChangeFeedbackSequence;
    Engine::SequenceHandle alertSequence;
    bool longPressInProgress = false;
    std::weak_ptr<NavigationSystem> systemModel;
    std::vector<Engine::ObjectHandle<NavigationSystemLinkViz>> systemsLinks;
    int lastPropagationId = 0;
    NavigationAlertLevel visibleAlertLevel = NavigationAlertLevel::Neutral;
    NavigationAlertLevel alertLevelBreforePropagation = NavigationAlertLevel::Neutral;
    bool hovered = false;
    Engine::ObjectHandle<NavigationGraphViz> graphUI;
    Engine::Subscription hiddenForTutoSubscription;
};

}  // namespace Velmora::Navigation
