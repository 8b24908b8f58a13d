/*
 * Runs the letterbox bars as a small state machine. ActivateCinemaMode and DeactivateCinemaMode
 * choose the direction and stop the animator's own playback; Update then advances currentTimer and
 * has ShowPose set the animation to the matching point, until the duration is over, the state
 * settles and the event may be raised. Start comes first: it finds the animator, sizes the bars
 * and leaves the Init state.
 */
#include "1_foundation/ui/CinemaMode.h"

#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/UIImage.h"

#include <algorithm>
#include <vector>

namespace Velmora::UI {

// Copies the settings only: the copy begins in Init with a zero timer and without the source's
// event handlers.
CinemaMode::CinemaMode(const CinemaMode& other)
    : ComponentOf(other),
      activationDuration(other.activationDuration),
      cinemaAnimator(other.cinemaAnimator),
      maxScreenRatio(other.maxScreenRatio),
      minScreenRatio(other.minScreenRatio),
      blackBarSizeAtMaxRatio(other.blackBarSizeAtMaxRatio),
      blackBarSizeAtMinRatio(other.blackBarSizeAtMinRatio) {}

void CinemaMode::Read(Engine::FieldReader& fields) {
    Component::Read(fields);
    fields.Read("activationDuration", activationDuration);
    fields.Read("maxScreenRatio", maxScreenRatio);
    fields.Read("minScreenRatio", minScreenRatio);
    fields.Read("blackBarSizeAtMaxRatio", blackBarSizeAtMaxRatio);
    fields.Read("blackBarSizeAtMinRatio", blackBarSizeAtMinRatio);
}

// True from the moment the way in begins, not only once the bars are fully in.
bool CinemaMode::IsActivated() const {
    return cinemaModeState == CinemaModeState::activating || cinemaModeState == CinemaModeState::activated;
}

bool CinemaMode::IsTransitingBetweenState() const {
    return cinemaModeState == CinemaModeState::activating || cinemaModeState == CinemaModeState::deactivating;
}

float CinemaMode::BarHeight(float ratio) const {
    const float span = maxScreenRatio - minScreenRatio;
    // With the default sizes and ratios, a screen halfway between the two ratios (about 1.556)
    // gives t = 0.5 and a height of 50; narrower screens stop at 20, wider ones at 80. Equal
    // ratios would divide by zero, so they take the size for the maximum ratio.
    const float t = span != 0.0f ? std::clamp((ratio - minScreenRatio) / span, 0.0f, 1.0f) : 1.0f;
    return blackBarSizeAtMinRatio + (blackBarSizeAtMaxRatio - blackBarSizeAtMinRatio) * t;
}

std::string CinemaMode::CurrentStateName() const {
    const Engine::Animator* animator = cinemaAnimator.Get();
    return animator != nullptr ? std::string(animator->GetCurrentStateInfo(0).name) : std::string();
}

void CinemaMode::ShowPose(float t) {
    // Stored before the animator is checked, so Pose() follows the transition even when there is
    // nothing to play.
    pose = t;
    Engine::Animator* animator = cinemaAnimator.Get();
    if (animator != nullptr && !currentState.empty()) animator->Play(currentState, 0, t);
}

void CinemaMode::Start() {
    // A layout names no animator: the bars' animation plays on the cinema mode's own object.
    if (!cinemaAnimator) {
        if (Engine::Animator* own = gameObject().GetComponent<Engine::Animator>())
            cinemaAnimator = Engine::ObjectHandle<Engine::Animator>(*own);
    }
    cinemaModeState = CinemaModeState::deactivated;
    // Needs the animator found above, since the name is read from it. ShowPose plays nothing while
    // this name is empty.
    currentState = CurrentStateName();
    // At speed 0 the animation does not advance by itself; its position comes from ShowPose.
    if (Engine::Animator* animator = cinemaAnimator.Get()) animator->SetSpeed(0.0f);
    // Keeps the division below from meeting a height of 0.
    const int height = std::max(1, Engine::Device::ScreenHeight());
    const float h = BarHeight(static_cast<float>(Engine::Device::ScreenWidth()) / static_cast<float>(height));
    std::vector<Engine::UIImage*> bars;
    gameObject().GetComponentsInChildren(bars, true);
    // Resizes each image found, not just the bars, so any other image put below this object would
    // get the bar height too.
    for (Engine::UIImage* bar : bars) {
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(&bar->transform()))
            rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, h);
    }
}

void CinemaMode::ActivateCinemaMode(bool launchEvent) {
    // Stored ahead of the state check, so a repeated call during a transition still decides
    // whether its end raises the event.
    launchEventsAfterTransition = launchEvent;
    if (!IsActivated()) {
        currentState = CurrentStateName();
        if (Engine::Animator* animator = cinemaAnimator.Get()) animator->SetSpeed(0.0f);
        cinemaModeState = CinemaModeState::activating;
    } else if (OnCinemaModeActivated.HandlerCount() > 0 && launchEvent) {
        ShowPose(1.0f);
        OnCinemaModeActivated.Raise();
    }
}

void CinemaMode::DeactivateCinemaMode(bool launchEvent) {
    launchEventsAfterTransition = launchEvent;
    if (cinemaModeState != CinemaModeState::deactivating && cinemaModeState != CinemaModeState::deactivated) {
        if (Engine::Animator* animator = cinemaAnimator.Get()) animator->SetSpeed(0.0f);
        cinemaModeState = CinemaModeState::deactivating;
    } else if (OnCinemaModeDeactivated.HandlerCount() > 0 && launchEvent) {
        ShowPose(0.0f);
        OnCinemaModeDeactivated.Raise();
    }
}

void CinemaMode::Update() {
    if (!IsTransitingBetweenState()) return;
    currentTimer += Engine::Time::DeltaTime();
    // The pose runs over the whole transition, whatever its length.
    const float t =
        activationDuration > 0.0f ? std::clamp(currentTimer / activationDuration, 0.0f, 1.0f) : 1.0f;
    // The way out is the same animation backwards: 0.25 seconds into a 1 second deactivation, the
    // pose is 0.75.
    ShowPose(cinemaModeState == CinemaModeState::activating ? t : 1.0f - t);
    if (currentTimer < activationDuration) return;
    if (cinemaModeState == CinemaModeState::activating) {
        // The state is settled before the event, so a handler that asks State() or IsActivated()
        // sees the finished transition.
        cinemaModeState = CinemaModeState::activated;
        ShowPose(1.0f);
        if (OnCinemaModeActivated.HandlerCount() > 0 && launchEventsAfterTransition)
            OnCinemaModeActivated.Raise();
    } else {
        cinemaModeState = CinemaModeState::deactivated;
        ShowPose(0.0f);
        if (OnCinemaModeDeactivated.HandlerCount() > 0 && launchEventsAfterTransition)
            OnCinemaModeDeactivated.Raise();
    }
    // Reset after the event, so an opposite transition that a handler starts there begins from
    // zero.
    currentTimer = 0.0f;
}

}  // namespace Velmora::UI
