/*
 * Builds and runs the on-screen view of a sector's navigation graph: one object and one label per
 * system, and one link with its pulse per connected pair. Building must come first, since showing,
 * picking, gamepad moves and the propagation wave work on the objects it makes. Pointer, stick and
 * the validate button are turned into calls on single systems, whose click and hover events are
 * raised again as events of the graph. A propagation runs from the first system across the links
 * and ends with one event, either when the visible links have reported or when no link carries the
 * wave any more.
 */
#include "6_screens/navigation/view/NavigationGraphViz.h"

#include "6_screens/navigation/view/NavigationSystemLinkViz.h"
#include "6_screens/navigation/view/NavigationSystemUI.h"
#include "6_screens/navigation/view/NavigationSystemViz.h"
#include "6_screens/navigation/view/Pulsation.h"

#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Input.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/Transform.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/ui/InputManager.h"
#include "2_rules/navigation/NavigationContext.h"
#include "2_rules/navigation/NavigationGraph.h"
#include "2_rules/navigation/NavigationSystem.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/gamestate/RunState.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace Velmora::Navigation {

namespace {

constexpr int FRAMES_BEFORE_ACTIONS = 5;

// The signed angle in degrees from the up vector to `_v`, counter-clockwise positive.
float SignedAngleFromUp(Engine::Vector2 _v) {
    // Up (0, 1) gives 0, right (1, 0) gives -90 and left (-1, 0) gives 90. The vector needs no
    // normalising, since only the ratio and signs of its parts count.
    return std::atan2(-_v.x, _v.y) * 180.0f / std::numbers::pi_v<float>;
}

float Length(Engine::Vector2 _v) {
    return std::sqrt(_v.x * _v.x + _v.y * _v.y);
}

// One list shared by all instances and reused between moves to avoid allocating each time. It
// holds raw pointers and is overwritten by each RefreshNeighbourList, so read it right after that
// call and don't keep its contents. Six is only the starting capacity; the list may grow past it.
std::vector<NavigationSystemViz*>& NeighbourList() {
    static std::vector<NavigationSystemViz*> list = [] {
        std::vector<NavigationSystemViz*> made;
        made.reserve(6);
        return made;
    }();
    return list;
}

}  // namespace

// Copies only the templates and the stick tuning. The subscriptions capture `this` of the source
// and the handles point at its children, so they must not carry over: a copy has to go through
// BuildViewFromModel for its own graph.
NavigationGraphViz::NavigationGraphViz(const NavigationGraphViz& _other)
    : ComponentOf(_other),
      templates(_other.templates),
      axisToInputThreshold(_other.axisToInputThreshold),
      delayBeforeAxisHold(_other.delayBeforeAxisHold),
      maxAxisInputPerSecondsWhenHolding(_other.maxAxisInputPerSecondsWhenHolding),
      maxDegreeForValidInput(_other.maxDegreeForValidInput) {}

NavigationGraphViz::~NavigationGraphViz() = default;

const std::vector<NavigationSystemViz*>& NavigationGraphViz::SpatialNeighbours() {
    return NeighbourList();
}

// Falls back to the main camera when no reference camera is set or it is gone. The result can
// still be null, so callers have to check it.
Engine::Camera* NavigationGraphViz::ReferenceCamera() const {
    Engine::Camera* camera = referenceCamera.Get();
    return camera != nullptr ? camera : Engine::Camera::Main();
}

void NavigationGraphViz::Awake() {
    CenterOnScreen();
}

void NavigationGraphViz::CenterOnScreen() {
    const Engine::Rect zone = RunState::ComputeGraphZonePaddingRemoved();
    // The extra 0.5 centres whole-number positions: a zone 12 wide gives x = 0.5 - 6 = -5.5, so
    // child offsets 0 to 11 run from -5.5 to 5.5.
    transform().SetPosition({0.5f - zone.width / 2.0f, 0.5f - zone.height / 2.0f, 0.0f});
}

Engine::Vector3 NavigationGraphViz::ModelToUIPosition(Engine::Vector3 _modelPosition) const {
    return {innerLimits.x + _modelPosition.x, innerLimits.y + _modelPosition.y, _modelPosition.z};
}

// Replaces any graph built before. The graph is kept by pointer and subscribed to, so it must
// outlive this view or the next DestroyGraphViz. Systems are made in a first pass and links in a
// second, because a link needs the views of both its ends.
void NavigationGraphViz::BuildViewFromModel(NavigationGraph& _graph) {
    if (hasBuiltGraph) DestroyGraphViz();
    navigationGraph = &_graph;
    systemVizObjects.assign(static_cast<std::size_t>(_graph.SystemCount()), {});
    navigationSystemsUi.clear();
    viewSubscriptions.clear();
    const bool mobile = Tools::PlatformOverride::IsMobile();
    Engine::GameObject* labelParent = systemUIParent.Get();
    // Without a separate label parent the labels become children of the graph object itself, and
    // are then shown and hidden with it.
    if (labelParent == nullptr) labelParent = &gameObject();
    NavigationSystemViz* atPlayer = nullptr;
    std::size_t index = 0;
    for (const auto& system : _graph) {
        Engine::GameObject& object = gameObject().CreateChild("System");
        auto& viz = object.AddComponent<NavigationSystemViz>();
        viz.colliderRadius = templates.colliderRadius;
        viewSubscriptions.push_back(viz.OnClicked.Subscribe([this](NavigationSystemViz* _v) {
            if (OnSystemClicked.HandlerCount() > 0) OnSystemClicked.Raise(_v);
        }));
        // Hover events are forwarded only off mobile; there, only clicks reach the listeners of
        // the graph.
        if (!mobile) {
            viewSubscriptions.push_back(viz.OnSystemHoveredOff.Subscribe([this](NavigationSystemViz* _v) {
                if (OnSystemHoveredOff.HandlerCount() > 0) OnSystemHoveredOff.Raise(_v);
            }));
            viewSubscriptions.push_back(viz.OnSystemHoveredOn.Subscribe([this](NavigationSystemViz* _v) {
                if (OnSystemHoveredOn.HandlerCount() > 0) OnSystemHoveredOn.Raise(_v);
            }));
        }
        viz.Init(*this, *system);
        // Slots follow the graph's iteration order, and RefreshVisualPropagation relies on it by
        // starting the wave at slot 0. The array was sized from SystemCount, so the iteration must
        // not yield more systems than that.
        systemVizObjects[index] = &viz;
        if (system->DistanceFromPlayer() == 0) atPlayer = &viz;
        Engine::GameObject& labelObject = labelParent->CreateChild("SystemLabel");
        auto& label = labelObject.AddComponent<NavigationSystemUI>();
        label.offsetY = templates.labelOffset;
        label.referenceScale = templates.labelReferenceScale;
        label.Init(&viz);
        navigationSystemsUi.emplace_back(&label);
        ++index;
    }
    systemLinkVizObjects.clear();
    for (std::size_t i = 0; i < systemVizObjects.size(); ++i) {
        NavigationSystemViz* from = systemVizObjects[i].Get();
        NavigationSystem* system = from->SystemModel();
        for (NavigationSystem* other : system->ConnectedSystems()) {
            // A connection can be listed by both of its systems; the pair is skipped once linked,
            // so that it isn't drawn twice.
            if (from->IsLinkedTo(other)) continue;
            NavigationSystemViz* to = GetSystemVizFromModel(other);
            if (to == nullptr) continue;
            Engine::GameObject& object = gameObject().CreateChild("Link");
            auto& link = object.AddComponent<NavigationSystemLinkViz>();
            link.lineSize = templates.lineSize;
            link.propagationDuration = templates.propagationDuration;
            link.unreachableAlpha = templates.unreachableAlpha;
            link.propagationPercentBeforeNextPropagation = templates.propagationPercentBeforeNextPropagation;
            object.SetActive(true);
            link.LinkSystems(*from, *to);
            object.CreateChild("Pulse").AddComponent<Pulsation>().SetLink(&link);
            systemLinkVizObjects.emplace_back(&link);
        }
    }
    // The gamepad cursor starts on the system at distance 0 from the player. It stays null if no
    // system has that distance, and ApplyOneGraphMove then looks the player's system up itself.
    currentInputNavigationSystemViz = atPlayer;
    hasBuiltGraph = true;
    // A change in the graph only refreshes the labels. Systems or connections added to the model
    // appear only after another BuildViewFromModel.
    graphChangedSubscription = _graph.OnGraphChanged.Subscribe([this] { Refresh(); });
}

// Subscriptions go first so that no callback arrives while the views are being taken down. Each
// handle is checked because its object may already be gone. A wave still running is dropped
// without raising OnPropagationEnded.
void NavigationGraphViz::DestroyGraphViz() {
    if (!hasBuiltGraph) return;
    propagationSubscriptions.clear();
    viewSubscriptions.clear();
    graphChangedSubscription = {};
    for (auto& link : systemLinkVizObjects) {
        if (NavigationSystemLinkViz* l = link.Get()) Destroy(l->gameObject());
    }
    for (auto& viz : systemVizObjects) {
        if (NavigationSystemViz* v = viz.Get()) Destroy(v->gameObject());
    }
    for (auto& label : navigationSystemsUi) {
        if (NavigationSystemUI* l = label.Get()) Destroy(l->gameObject());
    }
    systemLinkVizObjects.clear();
    navigationSystemsUi.clear();
    systemVizObjects.clear();
    propagationInProgress = false;
    propagationOnLinkWaitedCount = 0;
    navigationGraph = nullptr;
    hasBuiltGraph = false;
}

// Matches by model pointer, so a system belonging to another graph gives null even if it sits at
// the same place on the grid.
NavigationSystemViz* NavigationGraphViz::GetSystemVizFromModel(const NavigationSystem* _system) const {
    for (const auto& handle : systemVizObjects) {
        NavigationSystemViz* viz = handle.Get();
        if (viz != nullptr && viz->SystemModel() == _system) return viz;
    }
    return nullptr;
}

// An index out of range gives null, as in LinkVizAt and LabelAt. System and label indices match,
// since both are filled in the same loop; link indices follow their own order.
NavigationSystemViz* NavigationGraphViz::SystemVizAt(std::size_t _index) const {
    return _index < systemVizObjects.size() ? systemVizObjects[_index].Get() : nullptr;
}

NavigationSystemLinkViz* NavigationGraphViz::LinkVizAt(std::size_t _index) const {
    return _index < systemLinkVizObjects.size() ? systemLinkVizObjects[_index].Get() : nullptr;
}

NavigationSystemUI* NavigationGraphViz::LabelAt(std::size_t _index) const {
    return _index < navigationSystemsUi.size() ? navigationSystemsUi[_index].Get() : nullptr;
}

// Distances are recomputed before the visibility changes are acknowledged, and the event comes
// last so that listeners find the map active and up to date. The frame stamp restarts the short
// input lock of IsTooSoonToAllowActions.
void NavigationGraphViz::StartShowing() {
    if (Engine::GameObject* labels = systemUIParent.Get()) labels->SetActive(true);
    gameObject().SetActive(true);
    if (navigationGraph != nullptr) navigationGraph->RefreshSystemsDistanceFromUser();
    AknowledgeSystemsVisibilities();
    frameShownAt = Engine::Time::FrameCount();
    OnGraphShown.Raise();
}

// Only deactivates the objects. The graph stays built, so StartShowing can bring it back without a
// rebuild.
void NavigationGraphViz::Hide() {
    if (Engine::GameObject* labels = systemUIParent.Get()) labels->SetActive(false);
    gameObject().SetActive(false);
}

bool NavigationGraphViz::IsTooSoonToAllowActions() const {
    // Shown at frame 100, the map refuses stick moves and validation through frame 104 and accepts
    // them from frame 105.
    return static_cast<float>(Engine::Time::FrameCount()) - static_cast<float>(frameShownAt) <
           static_cast<float>(FRAMES_BEFORE_ACTIONS);
}

void NavigationGraphViz::EmphasizeSystem(NavigationSystemViz* _viz, bool _deemphasizeOthers) {
    for (auto& handle : navigationSystemsUi) {
        if (NavigationSystemUI* label = handle.Get()) {
            label->SetSystemHoveredOn(_viz);
            label->SetSystemEmphasized(_viz, _deemphasizeOthers);
        }
    }
}

// Without `_unhover` the call changes nothing: hover and emphasis are cleared together or not at
// all.
void NavigationGraphViz::DeEmphasizeSystems(bool _unhover) {
    if (!_unhover) return;
    for (auto& handle : navigationSystemsUi) {
        if (NavigationSystemUI* label = handle.Get()) {
            label->SetSystemHoveredOff();
            label->SetSystemNormalEmphasizement();
        }
    }
}

void NavigationGraphViz::Refresh() {
    for (auto& handle : navigationSystemsUi) {
        if (NavigationSystemUI* label = handle.Get()) label->Refresh();
    }
}

// Null when the player's current system isn't part of the graph built here, for instance after a
// jump to another sector.
NavigationSystemViz* NavigationGraphViz::PlayerSystemViz() const {
    return GetSystemVizFromModel(NavigationContext::Get().CurrentSystem());
}

void NavigationGraphViz::ResetCurrentInputNavigationSystemViz() {
    currentInputNavigationSystemViz = PlayerSystemViz();
}

void NavigationGraphViz::SetDisplayNextPropagation(bool _display) {
    for (auto& handle : systemLinkVizObjects) {
        if (NavigationSystemLinkViz* link = handle.Get()) link->hideNextPropagation = !_display;
    }
}

// Starts a wave from scratch, dropping the count and subscriptions of an earlier one. Each link is
// subscribed, but only visible ones are counted as awaited. The count has to be complete before
// the first system starts propagating.
void NavigationGraphViz::RefreshVisualPropagation() {
    propagationOnLinkWaitedCount = 0;
    propagationSubscriptions.clear();
    for (auto& handle : systemLinkVizObjects) {
        NavigationSystemLinkViz* link = handle.Get();
        if (link == nullptr) continue;
        propagationSubscriptions.push_back(
            link->OnPropagationEnded.Subscribe([this] { OnSystemPropagationEndedCb(); }));
        link->SetGraphPropagationInProgress(true);
        if (!link->IsHidden()) ++propagationOnLinkWaitedCount;
    }
    // Raised before the wave starts, because both the link callback and LateUpdate end a
    // propagation only while this flag is set.
    propagationInProgress = true;
    NavigationSystemViz* enter = SystemVizAt(0);
    if (enter != nullptr) {
        enter->StartPropagating(-1);
        enter->RefreshSystemVisibleAlertLevel(true);
    }
    // With no visible link there is nothing to wait for.
    if (propagationOnLinkWaitedCount == 0 || enter == nullptr) EndPropagation();
}

void NavigationGraphViz::OnSystemPropagationEndedCb() {
    // With three awaited links the count goes 2, 1, 0, and the third report ends the wave.
    --propagationOnLinkWaitedCount;
    if (propagationOnLinkWaitedCount == 0 && propagationInProgress) EndPropagation();
}

// The flag drops first, so later link reports and LateUpdate can't end the same wave again. Links
// are released before the event is raised, so listeners see the graph at rest.
void NavigationGraphViz::EndPropagation() {
    propagationInProgress = false;
    propagationSubscriptions.clear();
    for (auto& handle : systemLinkVizObjects) {
        if (NavigationSystemLinkViz* link = handle.Get()) link->SetGraphPropagationInProgress(false);
    }
    OnPropagationEnded.Raise();
}

void NavigationGraphViz::AknowledgeSystemsVisibilities() {
    RunState* run = GameState::CurrentRunState();
    // The systems come from the run's current sector, not from the graph built here. When the two
    // differ, the lookup below finds no view and the system is skipped.
    Navigation::NavigationModel* model = run != nullptr ? run->CurrentSectorNavigationModel() : nullptr;
    if (model == nullptr) return;
    for (const auto& system : model->Graph()) {
        if (NavigationSystemViz* viz = GetSystemVizFromModel(system.get()))
            viz->AknowledgeVisibilityChangeFeedbackIfNeeded();
    }
}

void NavigationGraphViz::OnCurrentSystemChangedCb(NavigationSystem* _system) {
    if (navigationGraph == nullptr) return;
    // The jump to the next sector puts the player on the new sector's graph: the map still shows the
    // old one until it is built again for the new sector, and has nothing to measure there.
    if (_system != nullptr && _system->Graph() != navigationGraph) return;
    navigationGraph->RefreshSystemsDistanceFromUser();
    if (GameConfig::GameInConfinedMode()) AknowledgeSystemsVisibilities();
}

// --- Gamepad navigation

void NavigationGraphViz::ProcessGraphMoveInputs(Engine::Vector2 _stick) {
    if (!inputListening || !hasBuiltGraph) return;
    if (IsTooSoonToAllowActions()) return;
    // A stick at or below the threshold counts as released, which makes the next push a fresh one
    // that moves at once.
    if (!(Length(_stick) > axisToInputThreshold)) {
        gridNavHoldCount = 0;
        hadValidGridNavInput = false;
        return;
    }
    // Unscaled time keeps the repeat rate independent of any slowing or pausing of game time.
    const double now = Engine::Time::UnscaledTime();
    const bool freshPush = !hadValidGridNavInput;
    // With a delay of 0.5 s and a rate of 4 per second, a held stick moves at 0 s, again just
    // after 0.5 s, then at intervals of more than 0.25 s. The first condition measures from the
    // initial push, the second from the latest move.
    const bool repeat = gridNavHoldCount >= 1 && now - firstGridAxisMoveAt > delayBeforeAxisHold &&
                        now - lastGridAxisMoveAt > 1.0 / maxAxisInputPerSecondsWhenHolding;
    if (freshPush || repeat) {
        lastGridAxisMoveAt = now;
        if (freshPush) firstGridAxisMoveAt = now;
        const float length = Length(_stick);
        ApplyOneGraphMove({_stick.x / length, _stick.y / length});
        ++gridNavHoldCount;
    }
    hadValidGridNavInput = true;
}

// Moves the cursor one system in the given direction, and leaves it in place if no neighbour lies
// close enough to that direction.
void NavigationGraphViz::ApplyOneGraphMove(Engine::Vector2 _direction) {
    NavigationSystemViz* origin = CurrentInputNavigationSystemViz();
    if (origin == nullptr) origin = PlayerSystemViz();
    if (origin == nullptr) return;
    // Has to precede RefreshNeighbourList, which reads its starting point from the cursor rather
    // than from a parameter.
    if (CurrentInputNavigationSystemViz() == nullptr) currentInputNavigationSystemViz = origin;
    RefreshNeighbourList();
    NavigationSystemViz* nearest = GetNearest(origin, _direction);
    if (nearest == nullptr) return;
    currentInputNavigationSystemViz = nearest;
    nearest->OnSelect();
}

// Collects the systems around the cursor from the grid layout, not from the links, so a neighbour
// may be one the player can't jump to. The enter and exit systems sit outside the path rows and
// have their own cases: they border the first and last slots of the paths.
void NavigationGraphViz::RefreshNeighbourList() {
    NeighbourList().clear();
    const NavigationSystemViz* current = CurrentInputNavigationSystemViz();
    const NavigationSystem* system = current != nullptr ? current->SystemModel() : nullptr;
    if (system == nullptr || navigationGraph == nullptr) return;
    const auto& paths = navigationGraph->BasePaths();
    if (system->Type() == SystemType::Enter) {
        for (const auto& path : paths) {
            if (!path.empty()) TryAddNeighbour(path.front());
        }
        return;
    }
    if (system->Type() == SystemType::Exit) {
        for (const auto& path : paths) {
            if (!path.empty()) TryAddNeighbour(path.back());
        }
        return;
    }
    const int pathCount = static_cast<int>(paths.size());
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            if (dx == 0 && dy == 0) continue;
            // Path slots count from 0 but the grid column from 1, hence the -1. From column 1, dx
            // = -1 gives -1, which lies before the paths and stands for the root system.
            const int position = system->MapGridX() + dx - 1;
            if (position < 0) {
                TryAddNeighbour(navigationGraph->RootSystem());
                // The position doesn't depend on dy, so the other rows of this column would only
                // give the root again.
                break;
            }
            const int row = system->MapGridY() + dy;
            if (row < 0 || row >= pathCount) continue;
            const auto& path = paths[static_cast<std::size_t>(row)];
            // Reloaded paths may hold empty slots: the filled length counts.
            int length = 0;
            for (const NavigationSystem* slot : path) length += slot != nullptr ? 1 : 0;
            // In a row with three filled slots, a system in column 3 gets position 3 for dx = 1,
            // which is the end system, and position 2 for dx = 0, the row's last one. Positions
            // further out, reached from a longer row beside a shorter one, add nothing.
            if (position == length) {
                TryAddNeighbour(navigationGraph->EndSystem());
            } else if (position < length) {
                TryAddNeighbour(path[static_cast<std::size_t>(position)]);
            }
        }
    }
}

void NavigationGraphViz::TryAddNeighbour(const NavigationSystem* _navSys) {
    if (_navSys == nullptr || _navSys->HiddenForTuto()) return;
    NavigationSystemViz* viz = GetSystemVizFromModel(_navSys);
    if (viz == nullptr) return;
    auto& list = NeighbourList();
    // The end system can be reached through up to three rows, so repeats are dropped here.
    for (const NavigationSystemViz* present : list) {
        if (present == viz) return;
    }
    list.push_back(viz);
}

// Picks by angle alone: a distant system straight ahead beats a close one off to the side. Only
// neighbours strictly within maxDegreeForValidInput qualify, and on equal angles the earlier one
// in the list wins. Needs a neighbour list refreshed for the same system.
NavigationSystemViz* NavigationGraphViz::GetNearest(const NavigationSystemViz* _currentSystemViz,
                                                    Engine::Vector2 _direction) const {
    if (_currentSystemViz == nullptr) return nullptr;
    const float target = SignedAngleFromUp(_direction);
    const Engine::Vector3 origin = _currentSystemViz->transform().Position();
    float bestAngle = std::numeric_limits<float>::max();
    NavigationSystemViz* best = nullptr;
    for (NavigationSystemViz* neighbour : NeighbourList()) {
        // The current system has a zero offset from itself, which would read as straight up.
        if (neighbour == _currentSystemViz) continue;
        const Engine::Vector3 at = neighbour->transform().Position();
        float a = std::fabs(SignedAngleFromUp({at.x - origin.x, at.y - origin.y}) - target);
        // Angles wrap at 180: a target of 170 and a neighbour at -170 differ by 340, which folds
        // to the true gap of 20.
        if (a > 180.0f) a = 360.0f - a;
        if (a < bestAngle && a < maxDegreeForValidInput) {
            bestAngle = a;
            best = neighbour;
        }
    }
    return best;
}

// --- Pointer

NavigationSystemViz* NavigationGraphViz::GetSystemVizAtScreenPoint(Engine::Vector2 _screen) const {
    const Engine::Camera* camera = ReferenceCamera();
    if (camera == nullptr) return nullptr;
    const Engine::Vector3 world = camera->ScreenToWorldPoint({_screen.x, _screen.y, 10.0f});
    NavigationSystemViz* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& handle : systemVizObjects) {
        NavigationSystemViz* viz = handle.Get();
        if (viz == nullptr || !viz->gameObject().ActiveInHierarchy()) continue;
        const Engine::Vector3 at = viz->transform().Position();
        const float distance = Length({at.x - world.x, at.y - world.y});
        // Where the circles of two systems overlap, the one whose centre is closer to the pointer
        // wins. A point exactly on the edge still counts.
        if (distance <= viz->colliderRadius && distance < bestDistance) {
            bestDistance = distance;
            best = viz;
        }
    }
    return best;
}

NavigationSystemViz* NavigationGraphViz::PointerHoveredSystemViz() const {
    return pointerHovered.Get();
}

void NavigationGraphViz::ProcessPointer() {
    if (!Engine::Input::MousePresent()) return;
    NavigationSystemViz* under = GetSystemVizAtScreenPoint(Engine::Input::MousePosition());
    NavigationSystemViz* previous = pointerHovered.Get();
    // Enter and exit are sent only when the system under the pointer changes. The old one is left
    // before the new one is entered, so that its hover-off can't undo the new hover.
    if (under != previous) {
        pointerHovered = under;
        if (previous != nullptr) previous->OnPointerExit();
        if (under != nullptr) under->OnPointerEnter();
    }
    // The click is taken when the left button is released, on the system under the pointer at that
    // moment.
    if (under != nullptr && Engine::Input::GetMouseButtonUp(0)) under->OnPointerClick(0);
}

void NavigationGraphViz::Update() {
    // This one switch silences pointer, stick and validation together; a running propagation still
    // ends through LateUpdate.
    if (!inputListening || !hasBuiltGraph) return;
    ProcessPointer();
    ProcessGraphMoveInputs(UI::InputManager::GetMainAxis());
    if (UI::InputManager::Pressed("Validate") && !IsTooSoonToAllowActions()) {
        if (NavigationSystemViz* selected = CurrentInputNavigationSystemViz()) selected->OnSubmit();
    }
}

// Backs up the count kept by OnSystemPropagationEndedCb, which includes visible links the wave may
// never reach. A link must therefore hand the wave on before it stops propagating itself: a single
// check with no link carrying it ends the wave.
void NavigationGraphViz::LateUpdate() {
    if (!propagationInProgress) return;
    // Links the wave cannot reach never report: once no link is carrying the wave, it is over.
    for (const auto& handle : systemLinkVizObjects) {
        const NavigationSystemLinkViz* link = handle.Get();
        if (link != nullptr && link->IsPropagating()) return;
    }
    EndPropagation();
}

NavigationSystemViz* NavigationGraphViz::CurrentInputNavigationSystemViz() const {
    return currentInputNavigationSystemViz.Get();
}

// Moves the cursor without calling OnSelect on the system, unlike a stick move. Null is allowed:
// the next stick move then starts from the player's system.
void NavigationGraphViz::SetCurrentInputNavigationSystemViz(NavigationSystemViz* _viz) {
    currentInputNavigationSystemViz = _viz;
}

}  // namespace Velmora::Navigation
