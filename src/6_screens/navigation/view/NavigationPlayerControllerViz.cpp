/*
 * Draws the player's marker and animates its jumps between star systems. While idle, Update pins
 * the marker to the current system and spins the ring and the arrow's holder in opposite
 * directions. StartMovingTo records the destination, which makes IsMoving() true and stops that
 * idle motion, then builds one tween sequence of take-off, travel and landing. Its completion
 * callback hands the destination's model to the player controller, swaps the system handles and
 * raises OnMoveEnded. The accessors dereference the widgets unchecked, so Build has to run before
 * them.
 */
#include "6_screens/navigation/view/NavigationPlayerControllerViz.h"

#include "6_screens/navigation/view/NavigationSystemViz.h"
#include "6_screens/navigation/view/StarMapStyle.h"

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Quaternion.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/Transform.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/engine/VectorShape.h"
#include "1_foundation/engine/VectorShapeRenderer.h"
#include "2_rules/navigation/NavigationContext.h"
#include "2_rules/navigation/NavigationSystem.h"
#include "4_game/diagnostics/AnalyticsHelper.h"
#include "5_kit/widgets/Palette.h"

namespace Velmora::Navigation {

using Widgets::Palette;

namespace {

// Offset inside ArrowHolder, just outside the ring's radius of 0.3. Because the offset belongs to
// the arrow and the rotation to its holder, turning the holder carries the arrow round the ring.
constexpr Engine::Vector3 ARROW_REST{0.0f, 0.42f, 0.0f};

// Tweens a rotation from the value it has when the tween starts to `_end`.
Engine::TweenHandle RotateTo(Engine::Transform* _transform, Engine::Quaternion _end, float _duration) {
    // The tween's callbacks run long after this function returns, so the start rotation and the
    // progress live in shared storage that the lambdas keep alive. The tween itself only runs a
    // float from 0 to 1; the setter turns that into a Slerp between the two rotations.
    auto start = std::make_shared<Engine::Quaternion>();
    auto progress = std::make_shared<float>(0.0f);
    return Engine::Tweens::To([progress] { return *progress; },
                              [_transform, start, progress, _end](float _t) {
                                  *progress = _t;
                                  _transform->SetLocalRotation(Engine::Quaternion::Slerp(*start, _end, _t));
                              },
                              1.0f, _duration)
        .OnStart([_transform, start, progress] {
            *start = _transform->LocalRotation();
            *progress = 0.0f;
        });
}

Engine::TweenHandle MoveTo(Engine::Transform* _transform, Engine::Vector3 _end, float _duration) {
    return Engine::Tweens::To([_transform] { return _transform->LocalPosition(); },
                              [_transform](Engine::Vector3 _p) { _transform->SetLocalPosition(_p); }, _end,
                              _duration);
}

Engine::TweenHandle ScaleTo(Engine::Transform* _transform, float _end, float _duration) {
    return Engine::Tweens::To([_transform] { return _transform->LocalScale(); },
                              [_transform](Engine::Vector3 _s) { _transform->SetLocalScale(_s); },
                              Engine::Vector3{_end, _end, _end}, _duration);
}

Engine::TweenHandle FadeTo(Engine::VectorShapeRenderer* _renderer, float _alpha, float _duration) {
    return Engine::Tweens::ToAlpha([_renderer] { return _renderer->color; },
                                   [_renderer](Engine::Color _c) { _renderer->color = _c; }, _alpha,
                                   _duration);
}

}  // namespace

// Copies only the tuning values. The widget pointers, player and handles keep their defaults, so
// the copy's Build does not stop at its guard and creates children of its own instead of sharing
// the source's.
NavigationPlayerControllerViz::NavigationPlayerControllerViz(const NavigationPlayerControllerViz& _other)
    : ComponentOf(_other),
      rotationSpeed(_other.rotationSpeed),
      prepareMovementDuration(_other.prepareMovementDuration),
      movementDuration(_other.movementDuration) {}

void NavigationPlayerControllerViz::Awake() {
    Build();
}

void NavigationPlayerControllerViz::Build() {
    // Both Awake and StartMovingTo call Build; this guard keeps a second call from adding
    // duplicate children.
    if (circleSprite != nullptr) return;
    Engine::GameObject& self = gameObject();
    circleSprite = &StarMapStyle::Ring(self, "Circle", 0.3f, 0.02f, Palette::WHITE, 10);
    // Four gaps make the ring's turn visible.
    circleSprite->ClearShapes();
    Engine::VectorShapeStyle style;
    style.strokeWidth = 0.02f;
    for (int i = 0; i < 4; ++i) {
        // Each arc spans 66 degrees of its 90 degree quarter: 12 to 78, 102 to 168, 192 to 258 and
        // 282 to 348, which leaves gaps of 24 degrees.
        const float from = static_cast<float>(i) * 90.0f + 12.0f;
        circleSprite->Add(Engine::VectorShape::Arc({}, 0.3f, from, from + 66.0f, style));
    }
    Engine::GameObject& holder = self.CreateChild("ArrowHolder");
    arrowHolder = &holder.transform();
    Engine::GameObject& arrow = holder.CreateChild("Arrow");
    arrowSprite = &arrow.transform();
    arrowSprite->SetLocalPosition(ARROW_REST);
    auto& chevron = arrow.AddComponent<Engine::VectorShapeRenderer>();
    Engine::VectorShapeStyle fill;
    fill.filled = true;
    fill.stroked = false;
    // The tip lies at y = 0.12, along the same axis as the rest offset, so the chevron points away
    // from the ring's centre at whatever angle the holder has.
    chevron.Add(Engine::VectorShape::Polyline(
        {{0.0f, 0.12f, 0.0f}, {0.1f, -0.08f, 0.0f}, {0.0f, -0.02f, 0.0f}, {-0.1f, -0.08f, 0.0f}}, true,
        fill));
    chevron.color = Palette::ACCENT;
    chevron.sortingOrder = 11;
}

Engine::Transform& NavigationPlayerControllerViz::Ring() const {
    return circleSprite->gameObject().transform();
}

Engine::Transform& NavigationPlayerControllerViz::ArrowHolder() const {
    return *arrowHolder;
}

Engine::Transform& NavigationPlayerControllerViz::Arrow() const {
    return *arrowSprite;
}

// Replaces any earlier controller and clears the destination, so IsMoving() is false afterwards.
// The current system stays as AttachTo set it.
void NavigationPlayerControllerViz::Init() {
    player = std::make_unique<NavigationPlayerController>();
    destinationSystemViz = nullptr;
}

void NavigationPlayerControllerViz::AttachTo(NavigationSystemViz* _playerSystemViz) {
    playerSystemViz = _playerSystemViz;
}

void NavigationPlayerControllerViz::Update() {
    // During a jump the sequence owns the position and rotations; idle motion here would fight its
    // tweens.
    if (IsMoving()) return;
    if (const NavigationSystemViz* at = playerSystemViz.Get())
        transform().SetPosition(at->transform().Position());
    const float dt = Engine::Time::DeltaTime();
    Engine::Transform& ring = Ring();
    // The ring turns at half the arrow's speed and the other way: at rotationSpeed 10 the holder
    // gets 10 per second and the ring -5. Scaling by the frame time keeps the speed independent of
    // the frame rate.
    ring.SetLocalRotation(ring.LocalRotation() * Engine::Quaternion::AngleAxis(dt * rotationSpeed * -0.5f,
                                                                               Engine::Vector3::Forward()));
    arrowHolder->SetLocalRotation(
        arrowHolder->LocalRotation() *
        Engine::Quaternion::AngleAxis(dt * rotationSpeed, Engine::Vector3::Forward()));
}

Engine::SequenceHandle NavigationPlayerControllerViz::StartMovingTo(NavigationSystemViz* _destination) {
    Build();
    // Init clears the destination, so it has to come before the assignment below.
    if (player == nullptr) Init();
    destinationSystemViz = _destination;
    player->StartMoving();
    // Telemetry keeps the squadrons, weapons and officers the player leaves the system with.
    Platform::AnalyticsHelper::LeaveResourcesSummary();
    if (moveSequence.IsActive()) moveSequence.Kill();
    if (_destination == nullptr) return {};
    const float p = prepareMovementDuration;
    const float m = movementDuration;
    Engine::Transform* ring = &Ring();
    Engine::VectorShapeRenderer* circle = circleSprite;
    Engine::Transform* holder = arrowHolder;
    Engine::Transform* arrow = arrowSprite;
    const Engine::Vector3 arrowRest = arrow->LocalPosition();
    Engine::Vector3 direction = _destination->transform().Position() - arrow->Position();
    // Dropping the depth difference keeps the turn in the map's plane; the direction then serves
    // as the up axis, which is the way the chevron's tip points.
    direction.z = 0.0f;
    const Engine::Quaternion facing =
        Engine::Quaternion::LookRotation(Engine::Vector3::Forward(), direction.Normalized());
    Engine::Transform* self = &transform();
    // The marker travels in its parent's space towards the destination's place there.
    const Engine::Vector3 target =
        self->Parent() != nullptr
            ? self->Parent()->InverseTransformPoint(_destination->transform().Position())
            : _destination->transform().Position();
    // The callback gets its own copy of the handle, so it refreshes the system being left even if
    // AttachTo changes the member during take-off.
    Engine::ObjectHandle<NavigationSystemViz> leaving = playerSystemViz;
    moveSequence = Engine::Tweens::Sequence();
    // Take-off lasts p, travel m and landing p again. With the defaults the phases start at 0,
    // 0.35 and 1.15 s, and the whole jump takes 1.5 s. Take-off swells and fades the ring while
    // the arrow moves to the centre and turns towards the destination.
    moveSequence.Insert(0.0f, ScaleTo(ring, 4.0f, p))
        .Insert(0.0f, FadeTo(circle, 0.0f, p))
        .Insert(0.0f, MoveTo(arrow, Engine::Vector3::Zero(), p))
        .Insert(0.0f, RotateTo(holder, facing, p))
        .InsertCallback(p,
                        [leaving] {
                            // FinalizeMovementTo is called only on completion, so the current
                            // system is read here before that. The model's alert level goes up
                            // first, so that the refresh after it can show the new value.
                            if (NavigationSystem* left = NavigationContext::Get().CurrentSystem()) {
                                left->IncreaseAlertLevelWhenVisitingSystem();
                            }
                            if (NavigationSystemViz* viz = leaving.Get())
                                viz->RefreshSystemVisibleAlertLevel(true);
                        })
        .Insert(p, MoveTo(self, target, m))
        .InsertCallback(m, [ring] { ring->SetLocalScale(Engine::Vector3::Zero()); })
        .Insert(p + m, MoveTo(arrow, arrowRest, p))
        .Insert(p + m, ScaleTo(ring, 1.0f, p))
        .Insert(p + m, RotateTo(holder, Engine::Quaternion::Identity(), p))
        .Insert(p + m, FadeTo(circle, 1.0f, p))
        .OnComplete([this] {
            // The handle may yield null by now; the controller is then finalized with a null model
            // and the marker is left without a current system.
            NavigationSystemViz* destination = destinationSystemViz.Get();
            if (player != nullptr)
                player->FinalizeMovementTo(destination != nullptr ? destination->SystemModel() : nullptr);
            playerSystemViz = destination;
            destinationSystemViz = nullptr;
            // Raised last, so listeners already see IsMoving() as false and PlayerSystemViz() as
            // the new system, and can start another jump.
            OnMoveEnded.Raise();
        });
    return moveSequence;
}

void NavigationPlayerControllerViz::OnDestroy() {
    // The callbacks hold this object and raw pointers to its children, so the sequence must not
    // outlive it. Passing false ends it without completing the jump.
    if (moveSequence.IsActive()) moveSequence.Kill(false);
}

bool NavigationPlayerControllerViz::IsMoving() const {
    // The destination handle doubles as the moving flag: StartMovingTo sets it, and completion or
    // Init clears it.
    return destinationSystemViz.Get() != nullptr;
}

NavigationSystemViz* NavigationPlayerControllerViz::PlayerSystemViz() const {
    return playerSystemViz.Get();
}

}  // namespace Velmora::Navigation
