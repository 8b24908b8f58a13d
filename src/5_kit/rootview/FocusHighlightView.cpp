/*
 * Keeps one frame object around the selected control. LateUpdate reads the selection each frame,
 * checks that a highlight is wanted, and lets Place both judge the control and fit the frame to
 * it. The latest view to awake is reachable through Instance, and the query that can hide the
 * frame is shared by all views.
 */
#include "5_kit/rootview/FocusHighlightView.h"

#include "5_kit/widgets/FocusFrame.h"

#include "1_foundation/engine/Canvas.h"
#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/EventSystem.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/ui/ActiveInputDevice.h"
#include "4_game/gamestate/GameState.h"

#include <algorithm>
#include <array>
#include <functional>
#include <limits>

namespace Velmora::RootView {

namespace {

const FocusHighlightView*& TheInstance() {
    static const FocusHighlightView* instance = nullptr;
    return instance;
}

// Held outside the view, so it can be set before a view exists and stays in force when one is
// replaced.
std::function<bool()>& HiddenQuery() {
    static std::function<bool()> query;
    return query;
}

// Below this combined alpha a control counts as faded out.
constexpr float kVisibleAlpha = 0.5f;

}  // namespace

const FocusHighlightView* FocusHighlightView::Instance() {
    return TheInstance();
}

void FocusHighlightView::HideWhile(std::function<bool()> _query) {
    HiddenQuery() = std::move(_query);
}

void FocusHighlightView::Register() {
    Engine::ComponentRegistry::Register<FocusHighlightView>("FocusHighlightView");
}

void FocusHighlightView::Awake() {
    Engine::GameObject& built = Widgets::FocusFrame::Create(gameObject(), "FocusFrame");
    // Built inactive: the first LateUpdate decides whether it shows.
    built.SetActive(false);
    frame = &built;
    TheInstance() = this;
}

void FocusHighlightView::OnDestroy() {
    // A view destroyed after its successor awoke must not clear the successor's entry.
    if (TheInstance() == this) TheInstance() = nullptr;
}

void FocusHighlightView::LateUpdate() {
    Engine::GameObject* shown = frame.Get();
    if (shown == nullptr) return;
    const Engine::EventSystem* events = Engine::EventSystem::Current();
    Engine::GameObject* selected = events != nullptr ? events->CurrentSelectedGameObject() : nullptr;
    // An unset query means not hidden; it is tested first because calling an empty std::function
    // throws.
    const bool hidden = HiddenQuery() && HiddenQuery()();
    // Place comes last because it moves the frame: when an earlier condition fails, the frame is
    // left where it was.
    const bool show = selected != nullptr && !hidden && UI::ActiveInputDevice::Navigating() &&
                      !GameState::IsInFight() && Place(*selected);
    framed = show ? selected : nullptr;
    if (shown->ActiveSelf() != show) shown->SetActive(show);
}

bool FocusHighlightView::Place(Engine::GameObject& _selected) {
    if (!_selected.ActiveInHierarchy()) return false;
    auto* rect = dynamic_cast<Engine::RectTransform*>(&_selected.transform());
    if (rect == nullptr) return false;
    Engine::Canvas* canvas = _selected.GetComponentInParent<Engine::Canvas>();
    Engine::Canvas* root = canvas != nullptr ? canvas->RootCanvas() : nullptr;
    // Controls on a world-space canvas get no frame, nor do those without a canvas above them.
    if (root == nullptr || root->renderMode == Engine::CanvasRenderMode::WorldSpace) return false;
    if (Engine::CanvasGroup::CombinedAlpha(_selected) < kVisibleAlpha) return false;
    // The frame is measured in this object's own space, as it is built under this object.
    auto* space = dynamic_cast<Engine::RectTransform*>(&gameObject().transform());
    if (space == nullptr) return false;
    std::array<Engine::Vector3, 4> corners;
    rect->GetWorldCorners(corners);
    // The limits start reversed, so the first corner replaces them all.
    Engine::Vector2 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Engine::Vector2 max{-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max()};
    for (const Engine::Vector3& corner : corners) {
        // Going through world space allows for the control sitting under another canvas, scale or
        // rotation. The result is the upright box around the four corners: x values from -50 to
        // 150 give centre 50 and width 200.
        const Engine::Vector3 p = space->InverseTransformPoint(corner);
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    // A control less than one unit wide or high, such as a collapsed one, gets no frame.
    if (max.x - min.x < 1.0f || max.y - min.y < 1.0f) return false;
    Widgets::FocusFrame::Fit(*frame.Get(), {(min.x + max.x) / 2.0f, (min.y + max.y) / 2.0f},
                             {max.x - min.x, max.y - min.y});
    return true;
}

}  // namespace Velmora::RootView
