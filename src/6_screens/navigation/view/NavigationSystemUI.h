#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/SequenceHandle.h"
#include "1_foundation/engine/Subscription.h"

namespace Velmora::Navigation {

class MiniSystemUI;
class NavigationSystem;
class NavigationSystemViz;

// The label of one system on the star map: it follows its system view, wraps the system's card,
// fades and grows with the emphasis the map gives it, shows the hold hint on touch and gamepad,
// and hides while its system is hidden for the tutorial.
class NavigationSystemUI : public Engine::ComponentOf<NavigationSystemUI> {
public:
    NavigationSystemUI() = default;
    NavigationSystemUI(const NavigationSystemUI& _other);

    // Where the card stands below its system, in world units.
    float offsetY = -0.42f;
    // The system's scale at which the label stands `offsetY` below it.
    float referenceScale = 1.0f;

    void Init(NavigationSystemViz* _trackedSystemViz);
    NavigationSystemViz* TrackedSystemViz() const;
    MiniSystemUI* MiniSystem() const { return miniSystem; }
    void SetSystemHoveredOn(NavigationSystemViz* _viz);
    void SetSystemHoveredOff();
    void SetSystemEmphasized(NavigationSystemViz* _viz, bool _deEmphasizeOthers);
    void SetSystemNormalEmphasizement();
    void Refresh();
    void RefreshHiddenFromTuto();
    static float AlphaFactor();
    // The alpha and scale the running emphasis goes to.
    float TargetAlpha() const { return targetAlpha; }
    float TargetScale() const { return targetScale; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void EmphasizeTo(float _alpha, float _scale);
    void KillEmphasis();

    MiniSystemUI* miniSystem = nullptr;
    Engine::SequenceHandle emphasizeSequence;
    Engine::ObjectHandle<NavigationSystemViz> trackedSystemViz;
    Engine::Subscription hiddenForTutoSubscription;
    float targetAlpha = 1.0f;
    float targetScale = 1.0f;
};

}  // namespace Velmora::Navigation
