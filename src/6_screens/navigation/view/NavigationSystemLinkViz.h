#pragma once

#include "1_foundation/definitions/NavigationAlertLevel.h"
#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/MaterialPropertySet.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Subscription.h"

namespace Velmora::Engine {
class LineRenderer;
}

namespace Velmora::Navigation {

class NavigationSystem;
class NavigationSystemViz;

// A link of the star map: a line between two system views whose ends take the colours of the
// levels they show, fully opaque and wider at the player's end and faded elsewhere. During a turn's
// propagation wave it animates the alert it carries from one end to the other, passes the wave on
// from its far end and, at its end, makes the receiving system show its new level. Its colours go
// to the line through its own property block ("_StartColor", "_PropagatingColor", "_EndColor",
// "_Percent"), which the line's two halves are drawn from.
class NavigationSystemLinkViz : public Engine::ComponentOf<NavigationSystemLinkViz> {
public:
    NavigationSystemLinkViz() = default;
    NavigationSystemLinkViz(const NavigationSystemLinkViz& _other);

    // Tuning (set by the screen).
    float lineSize = 0.04f;
    float propagationDuration = 0.6f;
    float unreachableAlpha = 0.35f;
    float propagationPercentBeforeNextPropagation = 0.8f;

    // Set by the graph view while a propagation is to be shown; the pulse reads it.
    bool hideNextPropagation = false;

    void LinkSystems(NavigationSystemViz& _from, NavigationSystemViz& _to);
    NavigationSystemViz* FirstSystem() const;
    NavigationSystemViz* SecondSystem() const;

    void RefreshHiddenFromTuto();
    void StartPropagating(NavigationSystemViz& _propagationOrigin, int _propagationId);
    void SetGraphPropagationInProgress(bool _propagationInProgress);
    void TriggerPropagationEnd();
    void UpdateLinkColors();
    // One frame of the wave: what Update does after the colours.
    void StepPropagation(float _deltaTime);

    static bool WillPropagateBetween(const NavigationSystemViz& _systemVizA,
                                     const NavigationSystemViz& _systemVizB, bool _inversedPropagation);
    // The model-level test on two systems: the alert never spreads into the system straight ahead
    // of the player in the player's row from a column behind it.
    static bool WillPropagateBetween(const NavigationSystem& _systemA, const NavigationSystem& _systemB,
                                     bool _inversedPropagation);

    float PercentPropagation() const;
    bool IsPropagating() const { return propagationCountDown >= 0.0f; }
    float PropagationCountDown() const { return propagationCountDown; }
    bool PropagationIsInversed() const;
    NavigationSystemViz* PropagationStartSystem() const;
    NavigationSystemViz* PropagationEndSystem() const;
    NavigationAlertLevel AlertPropagated() const;
    NavigationSystemViz* PropagationDest() const;
    Engine::Color ColorPropagationStart() const;
    Engine::Color ColorPropagationEnd() const;
    Engine::Color ColorBeingPropagated() const;
    bool IsHidden() const;
    bool ShouldDrawPlainLine() const;
    bool WillPropagate() const { return willPropagate; }
    int LastPropagationId() const { return lastPropagationId; }
    float CurrentStartAlpha() const { return currentStartAlpha; }
    float CurrentEndAlpha() const { return currentEndAlpha; }
    const Engine::MaterialPropertySet& MaterialProperties() const { return materialPropertyBlock; }
    float LineWidth() const;

    Engine::Event<> OnPropagationEnded;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void DrawLine();

    Engine::LineRenderer* lineRenderer = nullptr;
    Engine::LineRenderer* aheadRenderer = nullptr;
    Engine::ObjectHandle<NavigationSystemViz> firstSystem;
    Engine::ObjectHandle<NavigationSystemViz> secondSystem;
    int lastPropagationId = 0;
    float propagationCountDown = -1.0f;
    Engine::MaterialPropertySet materialPropertyBlock;
    bool willPropagate = false;
    float currentStartAlpha = 0.0f;
    float currentEndAlpha = 0.0f;
    Engine::ObjectHandle<NavigationSystemViz> propagationSource;
    bool isDying = false;
    Engine::Subscription firstTutoSubscription;
    Engine::Subscription secondTutoSubscription;
};

}  // namespace Velmora::Navigation
