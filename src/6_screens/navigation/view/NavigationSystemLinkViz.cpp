/*
 * Draws a link as two line segments that meet at the wave front, and runs the countdown that moves
 * this front. LinkSystems ties the link to its two system views; from then on Update eases the
 * alphas, writes colours and front position into the property block, redraws from that block and
 * then steps the countdown. A wave travels by turns: a system starts its links, and a link near
 * the end of its countdown starts the system at its far end with the same id. The ids keep a wave
 * from running over the same link or system again.
 */
#include "6_screens/navigation/view/NavigationSystemLinkViz.h"

#include "6_screens/navigation/view/NavigationSystemViz.h"
#include "6_screens/navigation/view/StarMapStyle.h"

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/LineRenderer.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/Transform.h"
#include "2_rules/navigation/NavigationContext.h"
#include "2_rules/navigation/NavigationSystem.h"
#include "2_rules/navigation/NavigationThreatLevelExtensions.h"
#include "5_kit/widgets/Palette.h"

#include <algorithm>
#include <cmath>

namespace Velmora::Navigation {

using Widgets::Palette;

namespace {

float Lerp(float _a, float _b, float _t) {
    return _a + (_b - _a) * _t;
}

float MoveTowards(float _current, float _target, float _maxDelta) {
    if (std::fabs(_target - _current) <= _maxDelta) return _target;
    return _current + (_target > _current ? _maxDelta : -_maxDelta);
}

// The check on player matters when there is no current system: an end without a model would
// otherwise compare equal to it, null against null.
bool PlayerIsAt(const NavigationSystemViz* _end) {
    const NavigationSystem* player = NavigationContext::Get().CurrentSystem();
    return _end != nullptr && player != nullptr && _end->SystemModel() == player;
}

}  // namespace

// Copies the tuning values only. The ends, subscriptions and wave state stay at their defaults, so
// a copy needs its own LinkSystems call.
NavigationSystemLinkViz::NavigationSystemLinkViz(const NavigationSystemLinkViz& _other)
    : ComponentOf(_other),
      lineSize(_other.lineSize),
      propagationDuration(_other.propagationDuration),
      unreachableAlpha(_other.unreachableAlpha),
      propagationPercentBeforeNextPropagation(_other.propagationPercentBeforeNextPropagation) {}

void NavigationSystemLinkViz::Awake() {
    lineRenderer = gameObject().GetComponent<Engine::LineRenderer>();
    if (lineRenderer == nullptr) lineRenderer = &gameObject().AddComponent<Engine::LineRenderer>();
    // DrawLine feeds the renderers the systems' local positions, so the line meets them only while
    // this object's space matches that of the systems' parent.
    lineRenderer->useWorldSpace = false;
    lineRenderer->sortingOrder = 0;
    // The stretch ahead of the wave has its own renderer on a child, since the two halves need
    // separate end points and colours.
    Engine::GameObject& ahead = gameObject().CreateChild("Ahead");
    aheadRenderer = &ahead.AddComponent<Engine::LineRenderer>();
    aheadRenderer->useWorldSpace = false;
    aheadRenderer->sortingOrder = 0;
}

// Registers the link with both systems, so a wave can enter it from either end.
void NavigationSystemLinkViz::LinkSystems(NavigationSystemViz& _from, NavigationSystemViz& _to) {
    firstSystem = &_from;
    secondSystem = &_to;
    _from.AddLinkTo(*this);
    _to.AddLinkTo(*this);
    // A negative countdown means idle. Zero still counts as propagating, see IsPropagating.
    propagationCountDown = -1.0f;
    gameObject().SetName("Link " + _from.gameObject().Name() + " -> " + _to.gameObject().Name());
    // The alphas start at their idle targets, so a new link shows at once in its final opacity
    // instead of fading in from 0.
    currentStartAlpha = PlayerIsAt(&_from) ? 1.0f : unreachableAlpha;
    currentEndAlpha = PlayerIsAt(&_to) ? 1.0f : unreachableAlpha;
    // The subscriptions below only report later changes, so the present hidden state has to be
    // applied here.
    RefreshHiddenFromTuto();
    if (NavigationSystem* first = _from.SystemModel()) {
        // The callback captures this, which is why OnDestroy must drop both subscriptions.
        firstTutoSubscription =
            first->OnHiddenForTutoChanged.Subscribe([this](NavigationSystem*) { RefreshHiddenFromTuto(); });
    }
    if (NavigationSystem* second = _to.SystemModel()) {
        secondTutoSubscription =
            second->OnHiddenForTutoChanged.Subscribe([this](NavigationSystem*) { RefreshHiddenFromTuto(); });
    }
    UpdateLinkColors();
}

void NavigationSystemLinkViz::RefreshHiddenFromTuto() {
    // A tutorial change that arrives during teardown is logged and dropped, so it can't switch the
    // dying object's active state.
    if (isDying || gameObject().IsBeingDestroyed()) {
        Engine::PlatformLog::Assert("Should not been destroyed when calling RefreshHiddenFromTuto");
        return;
    }
    gameObject().SetActive(!IsHidden());
}

// The share of the countdown already run, from 0 to 1. With a duration of 0.6 and 0.12 left it is
// 0.8; an idle link, at -1, is clamped to 1. A duration of zero or less counts as finished, which
// also avoids dividing by zero.
float NavigationSystemLinkViz::PercentPropagation() const {
    if (propagationDuration <= 0.0f) return 1.0f;
    return std::clamp((propagationDuration - propagationCountDown) / propagationDuration, 0.0f, 1.0f);
}

// True when the alert spreads from the second system to the first. It compares the levels held
// before the propagation, so the direction doesn't flip when an end shows its new level midway.
// With an end missing it is false.
bool NavigationSystemLinkViz::PropagationIsInversed() const {
    const NavigationSystemViz* first = FirstSystem();
    const NavigationSystemViz* second = SecondSystem();
    if (first == nullptr || second == nullptr) return false;
    return NavigationThreatLevelExtensions::WillPropagateTo(second->AlertLevelBreforePropagation(),
                                                            first->AlertLevelBreforePropagation());
}

NavigationSystemViz* NavigationSystemLinkViz::PropagationStartSystem() const {
    return PropagationIsInversed() ? SecondSystem() : FirstSystem();
}

NavigationSystemViz* NavigationSystemLinkViz::PropagationEndSystem() const {
    return PropagationIsInversed() ? FirstSystem() : SecondSystem();
}

NavigationAlertLevel NavigationSystemLinkViz::AlertPropagated() const {
    const NavigationSystemViz* start = PropagationStartSystem();
    return start != nullptr ? start->AlertLevelBreforePropagation() : NavigationAlertLevel::Neutral;
}

// The end opposite to where the wave came in, which can differ from PropagationEndSystem: a wave
// entering at the first system moves on to the second even when the alert itself spreads from
// second to first.
NavigationSystemViz* NavigationSystemLinkViz::PropagationDest() const {
    return propagationSource.Get() == FirstSystem() ? SecondSystem() : FirstSystem();
}

Engine::Color NavigationSystemLinkViz::ColorPropagationStart() const {
    const NavigationSystemViz* first = FirstSystem();
    if (first == nullptr) return Palette::NEUTRAL;
    // During the wave the end keeps the colour of its old level, even if another link has already
    // made that system show a new one.
    return StarMapStyle::AlertColor(IsPropagating() ? first->AlertLevelBreforePropagation()
                                                    : first->VisibleAlertLevel());
}

Engine::Color NavigationSystemLinkViz::ColorPropagationEnd() const {
    const NavigationSystemViz* second = SecondSystem();
    if (second == nullptr) return Palette::NEUTRAL;
    return StarMapStyle::AlertColor(IsPropagating() ? second->AlertLevelBreforePropagation()
                                                    : second->VisibleAlertLevel());
}

Engine::Color NavigationSystemLinkViz::ColorBeingPropagated() const {
    return StarMapStyle::AlertColor(AlertPropagated());
}

// One hidden end is enough to hide the link; a missing end or model doesn't hide it.
bool NavigationSystemLinkViz::IsHidden() const {
    const NavigationSystemViz* first = FirstSystem();
    const NavigationSystemViz* second = SecondSystem();
    const NavigationSystem* a = first != nullptr ? first->SystemModel() : nullptr;
    const NavigationSystem* b = second != nullptr ? second->SystemModel() : nullptr;
    return (a != nullptr && a->HiddenForTuto()) || (b != nullptr && b->HiddenForTuto());
}

bool NavigationSystemLinkViz::ShouldDrawPlainLine() const {
    return PlayerIsAt(FirstSystem()) || PlayerIsAt(SecondSystem()) || IsPropagating();
}

// The player's end widens the whole line: 0.04 becomes 0.06.
float NavigationSystemLinkViz::LineWidth() const {
    float width = lineSize;
    if (PlayerIsAt(FirstSystem())) width *= 1.5f;
    if (PlayerIsAt(SecondSystem())) width *= 1.5f;
    return width;
}

void NavigationSystemLinkViz::UpdateLinkColors() {
    // Without a player state the link returns before drawing and keeps its last look.
    if (!NavigationContext::Get().HasPlayerState()) return;
    const bool propagating = IsPropagating();
    const bool inversed = PropagationIsInversed();
    // The position of the front measured from the first system, 0, to the second, 1. An inversed
    // wave runs backwards: at 25 percent progress p is 0.75.
    float p = 0.0f;
    if (propagating) {
        p = inversed ? 1.0f - PercentPropagation() : PercentPropagation();
    } else {
        // At rest the front sits at the end the alert would start from, so a single segment covers
        // the whole link.
        p = inversed ? 1.0f : 0.0f;
    }
    const float startTarget = propagating || PlayerIsAt(FirstSystem()) ? 1.0f : unreachableAlpha;
    const float endTarget = propagating || PlayerIsAt(SecondSystem()) ? 1.0f : unreachableAlpha;
    // The alphas change by 1 per second, so going from 0.35 to full opacity takes 0.65 seconds.
    const float step = Engine::Time::DeltaTime();
    currentStartAlpha = MoveTowards(currentStartAlpha, startTarget, step);
    currentEndAlpha = MoveTowards(currentEndAlpha, endTarget, step);
    materialPropertyBlock.SetColor("_StartColor",
                                   Palette::WithAlpha(ColorPropagationStart(), currentStartAlpha));
    // Both segments use this colour where they meet. Its alpha is the one the link has at the
    // front: between 1.0 and 0.35 with p at 0.5 it is 0.675, so there is no step in opacity at the
    // join.
    materialPropertyBlock.SetColor(
        "_PropagatingColor",
        Palette::WithAlpha(ColorBeingPropagated(), Lerp(currentStartAlpha, currentEndAlpha, p)));
    materialPropertyBlock.SetColor("_EndColor", Palette::WithAlpha(ColorPropagationEnd(), currentEndAlpha));
    materialPropertyBlock.SetFloat("_Percent", p);
    DrawLine();
}

void NavigationSystemLinkViz::DrawLine() {
    const NavigationSystemViz* first = FirstSystem();
    const NavigationSystemViz* second = SecondSystem();
    // Awake creates both renderers, so checking the first also covers aheadRenderer. Before Awake,
    // or with an end missing, nothing is drawn.
    if (lineRenderer == nullptr || first == nullptr || second == nullptr) return;
    lineRenderer->SetPropertyBlock(materialPropertyBlock);
    // The line behind the wave goes from the start colour to the wave's; the line ahead of it from
    // the wave's colour to the end colour.
    const Engine::Vector3 a = first->transform().LocalPosition();
    const Engine::Vector3 b = second->transform().LocalPosition();
    // Position and colours are read back from the block, so whatever UpdateLinkColors wrote last
    // is what gets drawn.
    const float p = materialPropertyBlock.GetFloat("_Percent").value_or(0.0f);
    const Engine::Vector3 front = a + (b - a) * p;
    // The width is in the map's units: it shrinks and grows with the map, as the systems do.
    const float width = LineWidth() * transform().LossyScale().x;
    const Engine::Color start = materialPropertyBlock.GetColor("_StartColor").value_or(Palette::NEUTRAL);
    const Engine::Color wave = materialPropertyBlock.GetColor("_PropagatingColor").value_or(Palette::NEUTRAL);
    const Engine::Color end = materialPropertyBlock.GetColor("_EndColor").value_or(Palette::NEUTRAL);
    lineRenderer->SetPositionCount(2);
    lineRenderer->SetPosition(0, a);
    lineRenderer->SetPosition(1, front);
    lineRenderer->startWidth = lineRenderer->endWidth = width;
    lineRenderer->startColor = start;
    lineRenderer->endColor = wave;
    // With p at 0 the segment behind the front has no length, and the one ahead spans the link
    // alone.
    lineRenderer->SetEnabled(p > 0.0f);
    aheadRenderer->SetPositionCount(2);
    aheadRenderer->SetPosition(0, front);
    aheadRenderer->SetPosition(1, b);
    aheadRenderer->startWidth = aheadRenderer->endWidth = width;
    aheadRenderer->startColor = wave;
    aheadRenderer->endColor = end;
}

void NavigationSystemLinkViz::StartPropagating(NavigationSystemViz& _propagationOrigin, int _propagationId) {
    // A link takes a given wave once, whichever end offers it. A hidden link ignores the wave
    // without recording its id, so it doesn't pass it on either.
    if (_propagationId == lastPropagationId || IsHidden()) return;
    propagationSource = &_propagationOrigin;
    lastPropagationId = _propagationId;
    const NavigationSystemViz* first = FirstSystem();
    const NavigationSystemViz* second = SecondSystem();
    // Decided once at the start and kept until TriggerPropagationEnd, so the outcome doesn't
    // depend on levels that change during the wave.
    willPropagate = first != nullptr && second != nullptr &&
                    WillPropagateBetween(*first, *second, PropagationIsInversed());
    // A link with no alert to carry gets 0 rather than the idle -1: it counts as complete, so the
    // next step hands the wave to the far system and ends without animation.
    propagationCountDown = willPropagate ? propagationDuration : 0.0f;
}

void NavigationSystemLinkViz::SetGraphPropagationInProgress(bool _propagationInProgress) {
    if (NavigationSystemViz* first = FirstSystem())
        first->SetGraphPropagationInProgress(_propagationInProgress);
    if (NavigationSystemViz* second = SecondSystem())
        second->SetGraphPropagationInProgress(_propagationInProgress);
}

// Runs one frame of the countdown. The hand-over comes before the end, so with a threshold of at
// most 1 the far system has been started by the time OnPropagationEnded is raised.
void NavigationSystemLinkViz::StepPropagation(float _deltaTime) {
    if (propagationCountDown < 0.0f) return;
    propagationCountDown -= _deltaTime;
    NavigationSystemViz* dest = PropagationDest();
    // With a duration of 0.6 and a threshold of 0.8 the far system starts when 0.12 seconds are
    // left, so successive links overlap. The id check skips a system that this wave has already
    // reached, by this link or another.
    if (PercentPropagation() >= propagationPercentBeforeNextPropagation && dest != nullptr &&
        dest->LastPropagationId() != lastPropagationId) {
        dest->StartPropagating(lastPropagationId);
    }
    // A countdown of exactly 0 is still running; the link ends on the step that takes it below.
    if (propagationCountDown < 0.0f) TriggerPropagationEnd();
}

void NavigationSystemLinkViz::TriggerPropagationEnd() {
    // Only a link that carried an alert changes the receiving system. Clearing the flag keeps a
    // second call from applying it again, while the event is raised in both cases.
    if (willPropagate) {
        if (NavigationSystemViz* end = PropagationEndSystem())
            end->RefreshSystemVisibleAlertLevel(AlertPropagated(), true);
        willPropagate = false;
    }
    OnPropagationEnded.Raise();
}

// Works on the levels the views held before the propagation, because the models may already hold
// the new ones. The models are still needed for ShouldSpreadTo, so a view without one gives false.
bool NavigationSystemLinkViz::WillPropagateBetween(const NavigationSystemViz& _systemVizA,
                                                   const NavigationSystemViz& _systemVizB,
                                                   bool _inversedPropagation) {
    const NavigationSystemViz& source = _inversedPropagation ? _systemVizB : _systemVizA;
    const NavigationSystemViz& destination = _inversedPropagation ? _systemVizA : _systemVizB;
    const NavigationSystem* sourceSystem = source.SystemModel();
    const NavigationSystem* destinationSystem = destination.SystemModel();
    if (sourceSystem == nullptr || destinationSystem == nullptr) return false;
    return NavigationThreatLevelExtensions::WillPropagateTo(source.AlertLevelBreforePropagation(),
                                                            destination.AlertLevelBreforePropagation()) &&
           sourceSystem->ShouldSpreadTo(*destinationSystem);
}

// Same test on the models' current alert levels, for use without views.
bool NavigationSystemLinkViz::WillPropagateBetween(const NavigationSystem& _systemA,
                                                   const NavigationSystem& _systemB,
                                                   bool _inversedPropagation) {
    const NavigationSystem& a = _inversedPropagation ? _systemB : _systemA;
    const NavigationSystem& b = _inversedPropagation ? _systemA : _systemB;
    return NavigationThreatLevelExtensions::WillPropagateTo(a.AlertLevel(), b.AlertLevel()) &&
           a.ShouldSpreadTo(b);
}

void NavigationSystemLinkViz::Update() {
    // Colours come first, so each frame draws the progress reached by the previous step.
    UpdateLinkColors();
    StepPropagation(Engine::Time::DeltaTime());
}

void NavigationSystemLinkViz::OnDestroy() {
    // Set before anything else, so that RefreshHiddenFromTuto refuses to act from here on.
    isDying = true;
    firstTutoSubscription = {};
    secondTutoSubscription = {};
}

NavigationSystemViz* NavigationSystemLinkViz::FirstSystem() const {
    return firstSystem.Get();
}

NavigationSystemViz* NavigationSystemLinkViz::SecondSystem() const {
    return secondSystem.Get();
}

}  // namespace Velmora::Navigation
