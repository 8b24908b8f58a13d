#pragma once

#include "1_foundation/engine/Animator.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/ObjectHandle.h"

#include <string>

namespace Velmora::UI {

enum class CinemaModeState { Init = 0, activating = 1, activated = 2, deactivating = 3, deactivated = 4 };

// The letterbox bars of dialogs and cutscenes: one animation scrubbed by hand (bars out at pose 0,
// fully in at 1) over `activationDuration` seconds of game time, bars sized to the screen's aspect
// ratio, and an event when they are fully in or out. Reversing mid-way goes on from the same
// timer, so the pose jumps from t to 1 - t. Without an animator set, the one on the cinema mode's
// own object plays the bars.
class CinemaMode : public Engine::ComponentOf<CinemaMode> {
public:
    CinemaMode() = default;
    CinemaMode(const CinemaMode& other);

    Engine::Event<> OnCinemaModeActivated;
    Engine::Event<> OnCinemaModeDeactivated;
    float activationDuration = 1.0f;
    Engine::ObjectHandle<Engine::Animator> cinemaAnimator;
    float maxScreenRatio = 1.7777778f;
    float minScreenRatio = 1.3333334f;
    float blackBarSizeAtMaxRatio = 80.0f;
    float blackBarSizeAtMinRatio = 20.0f;

    bool IsActivated() const;
    bool IsTransitingBetweenState() const;
    void ActivateCinemaMode(bool launchEvent);
    void DeactivateCinemaMode(bool launchEvent);

    CinemaModeState State() const { return cinemaModeState; }
    // The pose last shown, 0 (bars out) to 1 (bars in).
    float Pose() const { return pose; }
    // The bar height for a screen of that width/height ratio.
    float BarHeight(float ratio) const;

    void Read(Engine::FieldReader& fields) override;

protected:
    void Start() override;
    void Update() override;

private:
    void ShowPose(float t);
    std::string CurrentStateName() const;

    CinemaModeState cinemaModeState = CinemaModeState::Init;
    float currentTimer = 0.0f;
    std::string currentState;
    bool launchEventsAfterTransition = true;
    float pose = 0.0f;
};

}  // namespace Velmora::UI
