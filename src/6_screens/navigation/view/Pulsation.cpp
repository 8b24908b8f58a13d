/*
 * Moves an arrow and its trail between the two systems of a link, following the progress the link
 * reports. While the link's hideNextPropagation flag is set, Update places, turns and colours the
 * pulse with the ends it already holds; while it is clear, the arrow is hidden and the ends are
 * chosen again from the current alert levels. The direction therefore stays fixed for a whole run
 * even if levels change midway. Link and ends are held through handles that are tested for null at
 * each use.
 */
#include "6_screens/navigation/view/Pulsation.h"

#include "6_screens/navigation/view/NavigationSystemLinkViz.h"
#include "6_screens/navigation/view/NavigationSystemViz.h"
#include "6_screens/navigation/view/StarMapStyle.h"

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Quaternion.h"
#include "1_foundation/engine/TrailRenderer.h"
#include "1_foundation/engine/Transform.h"
#include "1_foundation/engine/VectorShape.h"
#include "1_foundation/engine/VectorShapeRenderer.h"
#include "2_rules/navigation/NavigationContext.h"
#include "2_rules/navigation/NavigationSystem.h"
#include "2_rules/navigation/NavigationThreatLevelExtensions.h"
#include "5_kit/widgets/Palette.h"

#include <cmath>
#include <numbers>

namespace Velmora::Navigation {

using Widgets::Palette;

// The copy starts with no link, ends or renderers, so it needs its own SetLink call; Awake creates
// its arrow.
Pulsation::Pulsation(const Pulsation& _other) : ComponentOf(_other) {}

// The trail sits on this object and the arrow on a child, so the arrow can be turned or hidden
// while this object stays active and its trail remains. The arrow starts hidden until Update shows
// it.
void Pulsation::Awake() {
    trailRenderer = gameObject().GetComponent<Engine::TrailRenderer>();
    if (trailRenderer == nullptr) trailRenderer = &gameObject().AddComponent<Engine::TrailRenderer>();
    trailRenderer->time = 0.35f;
    trailRenderer->minVertexDistance = 0.02f;
    trailRenderer->startWidth = trailRenderer->endWidth = 0.3f;
    trailRenderer->sortingOrder = 6;
    Engine::GameObject& dot = gameObject().CreateChild("Pulse");
    pulsation = &dot.AddComponent<Engine::VectorShapeRenderer>();
    Engine::VectorShapeStyle style;
    style.filled = true;
    style.stroked = false;
    // A small arrow head pointing along its up axis.
    pulsation->Add(Engine::VectorShape::Polyline(
        {{0.0f, 0.09f, 0.0f}, {0.06f, -0.05f, 0.0f}, {-0.06f, -0.05f, 0.0f}}, true, style));
    pulsation->sortingOrder = 7;
    dot.SetActive(false);
}

// Does not choose the ends; Start does, or Update while no run is in progress.
void Pulsation::SetLink(NavigationSystemLinkViz* _link) {
    link = _link;
}

void Pulsation::Start() {
    UpdateSystems();
    if (const NavigationSystemViz* from = FromSystem()) transform().SetPosition(from->transform().Position());
    UpdatePulsationOrientation();
}

// Swaps the ends only when the second system's level is strictly higher, so a tie or a missing
// model keeps the link's own order. If the link or either end is missing, the previous ends stay.
void Pulsation::UpdateSystems() {
    const NavigationSystemLinkViz* l = link.Get();
    if (l == nullptr) return;
    NavigationSystemViz* first = l->FirstSystem();
    NavigationSystemViz* second = l->SecondSystem();
    if (first == nullptr || second == nullptr) return;
    const NavigationSystem* a = first->SystemModel();
    const NavigationSystem* b = second->SystemModel();
    const bool backwards =
        a != nullptr && b != nullptr && static_cast<int>(a->AlertLevel()) < static_cast<int>(b->AlertLevel());
    fromSystem = backwards ? second : first;
    toSystem = backwards ? first : second;
}

void Pulsation::UpdatePulsationOrientation() {
    const NavigationSystemViz* from = FromSystem();
    const NavigationSystemViz* to = ToSystem();
    if (from == nullptr || to == nullptr || pulsation == nullptr) return;
    const Engine::Vector3 d = to->transform().Position() - from->transform().Position();
    // The arrow is drawn pointing up, hence the 90 degrees taken off: a target straight above
    // gives 90 - 90 = 0, one to the right gives 0 - 90 = -90.
    const float degrees = std::atan2(d.y, d.x) * 180.0f / std::numbers::pi_v<float> - 90.0f;
    pulsation->transform().SetRotation(Engine::Quaternion::Euler(0.0f, 0.0f, degrees));
}

void Pulsation::UpdateColors() {
    const NavigationSystemLinkViz* l = link.Get();
    if (l == nullptr || pulsation == nullptr) return;
    const Engine::Color c = StarMapStyle::AlertColor(l->AlertPropagated());
    // A countdown of zero or more means full size and opacity; a negative one halves both, and the
    // width multiplier drops from 0.3 to 0.15.
    const bool carrying = l->PropagationCountDown() >= 0.0f;
    const float a = carrying ? 1.0f : 0.5f;
    const float scale = carrying ? 1.0f : 0.5f;
    pulsation->transform().SetLocalScale({scale, scale, scale});
    // Testing the arrow for null above covers the trail as well, since Awake sets the trail first.
    trailRenderer->widthMultiplier = 0.3f * a;
    pulsation->color = Palette::WithAlpha(c, a);
    trailRenderer->startColor = Palette::WithAlpha(c, a);
    trailRenderer->endColor = Palette::WithAlpha(c, 0.0f);
}

// Judges the ends last chosen by UpdateSystems against their current levels. A missing end or
// model counts as not propagating, and so does a source that is the current system, whatever its
// level.
bool Pulsation::WillNotPropagate() const {
    const NavigationSystemViz* from = FromSystem();
    const NavigationSystemViz* to = ToSystem();
    const NavigationSystem* a = from != nullptr ? from->SystemModel() : nullptr;
    const NavigationSystem* b = to != nullptr ? to->SystemModel() : nullptr;
    if (a == nullptr || b == nullptr || !a->ShouldSpreadAlert()) return true;
    return !(NavigationThreatLevelExtensions::WillPropagateTo(a->AlertLevel(), b->AlertLevel()) &&
             a != NavigationContext::Get().CurrentSystem());
}

bool Pulsation::PulseShown() const {
    return pulsation != nullptr && pulsation->gameObject().ActiveSelf();
}

void Pulsation::Update() {
    const NavigationSystemLinkViz* l = link.Get();
    if (l == nullptr || pulsation == nullptr) return;
    Engine::GameObject& dot = pulsation->gameObject();
    if (l->hideNextPropagation) {
        const float q = l->PercentPropagation();
        // At the end of the run only the arrow is hidden; this object stays where the last step
        // left it.
        if (q >= 1.0f) {
            if (dot.ActiveSelf()) dot.SetActive(false);
        } else {
            if (!dot.ActiveSelf()) dot.SetActive(true);
            const NavigationSystemViz* from = FromSystem();
            const NavigationSystemViz* to = ToSystem();
            if (from != nullptr && to != nullptr) {
                // At a quarter of the way from x = 0 to x = 4 the pulse stands at x = 1. Positions
                // are read afresh each frame, so it follows systems that move.
                transform().SetPosition(
                    Engine::Vector3::Lerp(from->transform().Position(), to->transform().Position(), q));
            }
            UpdatePulsationOrientation();
        }
        UpdateColors();
    } else {
        if (dot.ActiveSelf()) dot.SetActive(false);
        // Choosing the ends on every idle frame means a new run starts with the direction given by
        // the latest levels.
        UpdateSystems();
    }
}

NavigationSystemViz* Pulsation::FromSystem() const {
    return fromSystem.Get();
}

NavigationSystemViz* Pulsation::ToSystem() const {
    return toSystem.Get();
}

}  // namespace Velmora::Navigation
