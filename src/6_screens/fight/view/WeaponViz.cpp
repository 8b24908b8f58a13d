/*
 * Mirrors a weapon dock onto an animated turret and releases the weapon's shot from its firing
 * animation. InitUponWeaponLoad binds the dock and its weapon; dock states then arrive as state
 * machine events, whose hooks play the animations. The start of firing sends "fire", the
 * animation's event calls FireProjectile, and the animator leaving its firing state sends
 * "fireAnimationComplete". Dock and weapon are held weakly, so code that needs them locks them
 * first and may find nothing. Registered visuals share one list, through which a weapon's visual
 * is found.
 */
#include "6_screens/fight/view/WeaponViz.h"

#include "6_screens/fight/view/BattlefieldUI.h"
#include "6_screens/fight/view/FightSpace.h"
#include "6_screens/fight/view/HexGabaritUI.h"

#include "1_foundation/engine/Animator.h"
#include "1_foundation/engine/AnimatorBindings.h"
#include "1_foundation/engine/AnimatorController.h"
#include "1_foundation/engine/AnimatorStateBehaviourRegistry.h"
#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/Canvas.h"
#include "1_foundation/engine/ChildLookup.h"
#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/StateMachine.h"
#include "1_foundation/engine/StateMachineComponent.h"
#include "1_foundation/engine/StateMachineGraph.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/Transform.h"
#include "1_foundation/tools/StellarSystemCamera.h"
#include "2_rules/fight/model/Weapon.h"
#include "4_game/fight/admirals/player/IHexCellUI.h"
#include "4_game/fight/admirals/player/PlayerController.h"
#include "4_game/fight/flow/Battlefield.h"
#include "4_game/fight/flow/BattleshipStateForFight.h"
#include "4_game/fight/flow/DeployableWeapon.h"
#include "4_game/fight/flow/Dock.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Velmora::Fight {

using PlayerStatus::Team;

namespace {

// The graph is loaded on first use and then shared by the visuals. A failed load returns null and
// is not remembered, so the next call tries again.
std::shared_ptr<const Engine::StateMachineGraph> WeaponVizGraph() {
    static std::shared_ptr<const Engine::StateMachineGraph> graph;
    if (!graph) {
        std::string error;
        auto loaded = Engine::StateMachineGraph::Load(WeaponViz::STATE_MACHINE_PATH, &error);
        if (!loaded) {
            Engine::PlatformLog::Assert("Unable to load the weapon visual's state machine: " + error);
            return nullptr;
        }
        graph = std::make_shared<const Engine::StateMachineGraph>(std::move(*loaded));
    }
    return graph;
}

// Holds plain pointers: TryRegisterThings adds a visual, and both UnregisterThings and the
// destructor take it out, so no entry outlives its visual.
std::vector<WeaponViz*>& LiveVisuals() {
    static std::vector<WeaponViz*> visuals;
    return visuals;
}

// Tells the weapon visual on the animator's object that the animator left its firing state.
class WeaponVizFiringExit : public Engine::AnimatorStateBehaviour {
public:
    void OnStateExit(Engine::Animator& _animator, const Engine::AnimatorStateInfo&, int _layer) override {
        WeaponViz* viz = _animator.gameObject().GetComponent<WeaponViz>();
        if (viz == nullptr) return;
        const bool inTransition = _animator.IsInTransition(_layer);
        // False is passed only when a transition other than "FireCanceled" is under way, which
        // means the animation ran to its end. A jump made by Play has no transition and counts as
        // a cancel.
        viz->OnFiringAnimationEndedCb(!inTransition ||
                                      _animator.CurrentTransitionName(_layer) == "FireCanceled");
    }
};

// A point that follows an object of the scene, in fight space; it stays where it was last seen
// once the object is gone.
class AnchorPosition : public IWithPosition {
public:
    explicit AnchorPosition(Engine::GameObject& _anchor) : anchor(&_anchor) {}
    Engine::Vector3 Position() const override {
        // The handle gives null once the object is destroyed, so a weapon still holding this
        // source gets the last known point. Reading the position refreshes `last`, which is why it
        // is mutable.
        if (Engine::GameObject* object = anchor.Get()) last = FightSpace::ToFight(WorldPosition(*object));
        return last;
    }

private:
    // A turret drawn on a screen-space canvas (the top view beside the battlefield) stands at screen
    // coordinates: its shots leave from the point of the fight's plane under it, seen through the
    // fight's camera. Elsewhere the anchor's own world position.
    static Engine::Vector3 WorldPosition(Engine::GameObject& _object) {
        const Engine::Vector3 at = _object.transform().Position();
        const Engine::Canvas* canvas = _object.GetComponentInParent<Engine::Canvas>();
        const Engine::Camera* camera = Tools::StellarSystemCamera::Current();
        if (canvas == nullptr || canvas->renderMode != Engine::CanvasRenderMode::ScreenSpaceOverlay ||
            camera == nullptr)
            return at;
        // The z given to ScreenToWorldPoint is a distance from the camera: a plane at z 0 and a
        // camera at z -10 give 10.
        const float depth = FightSpace::ToWorld({}).z - camera->transform().Position().z;
        return camera->ScreenToWorldPoint({at.x, at.y, depth});
    }

    Engine::ObjectHandle<Engine::GameObject> anchor;
    mutable Engine::Vector3 last;
};

std::string Describe(const WeaponViz& _viz) {
    return _viz.gameObject().Name();
}

}  // namespace

WeaponViz& WeaponViz::AddTo(Engine::GameObject& _object) {
    RegisterAnimationHooks();
    // Parts already on the object are kept. The state machine and animator go on before the
    // visual, whose FindParts looks for the animator beside it.
    if (_object.GetComponent<Engine::StateMachineComponent>() == nullptr)
        _object.AddComponent<Engine::StateMachineComponent>().SetGraph(WeaponVizGraph());
    Engine::Animator* animator = _object.GetComponent<Engine::Animator>();
    if (animator == nullptr) animator = &_object.AddComponent<Engine::Animator>();
    if (animator->Controller() == nullptr)
        animator->SetController(Engine::AnimatorController::Load(ANIMATOR_PATH));
    return _object.AddComponent<WeaponViz>();
}

void WeaponViz::RegisterAnimationHooks() {
    if (!Engine::AnimatorStateBehaviourRegistry::Has(FIRING_EXIT_BEHAVIOUR))
        Engine::AnimatorStateBehaviourRegistry::Register<WeaponVizFiringExit>(FIRING_EXIT_BEHAVIOUR);
    // Graphs made for the scene behaviours name the same hook so.
    if (!Engine::AnimatorStateBehaviourRegistry::Has(FIRING_EXIT_BEHAVIOUR_SCENE_NAME))
        Engine::AnimatorStateBehaviourRegistry::Register<WeaponVizFiringExit>(
            FIRING_EXIT_BEHAVIOUR_SCENE_NAME);
    Engine::AnimatorBindings::RegisterEvent<WeaponViz>(
        FIRE_EVENT_METHOD, [](WeaponViz& _viz, const Engine::AnimationEventArgs&) {
            _viz.OnAnimationTriggeredProjectileFireCb();
        });
}

void WeaponViz::Register() {
    RegisterAnimationHooks();
    Engine::ComponentRegistry::Register<WeaponViz>("WeaponViz");
}

WeaponViz* WeaponViz::FindForWeapon(const Weapon* _weapon) {
    // A visual whose weapon is gone reports null, so a null argument must stop here or it would
    // match that visual.
    if (_weapon == nullptr) return nullptr;
    for (WeaponViz* viz : LiveVisuals()) {
        if (viz->GetWeapon() == _weapon) return viz;
    }
    return nullptr;
}

// Only the base is copied: a clone starts with no dock, weapon, subscriptions or place among the
// live visuals, and needs its own InitUponWeaponLoad.
WeaponViz::WeaponViz(const WeaponViz& _other) : FsmListenerBehaviour(_other) {}

WeaponViz::~WeaponViz() {
    auto& live = LiveVisuals();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

void WeaponViz::DeclareFsmListenerMethods(MethodList& _methods) {
    FsmListenerBehaviour::DeclareFsmListenerMethods(_methods);
    using C = WeaponViz;
    // The state names here must match those in the graph, or the hook is not reached.
    _methods.Add("OnWeaponFiringEntered", &C::OnWeaponFiringEntered, {{"Firing", Phase::OnEntered}});
    _methods.Add("OnWeaponFiringExited", &C::OnWeaponFiringExited, {{"Firing", Phase::OnExited}});
    _methods.Add("OnWeaponDeployedEntered", &C::OnWeaponDeployedEntered, {{"Deployed", Phase::OnEntered}});
    _methods.Add("OnWeaponDeployingUpdate", &C::OnWeaponDeployingUpdate, {{"Deploying", Phase::OnUpdate}});
    _methods.Add("OnWeaponUndeployingEntered", &C::OnWeaponUndeployingEntered,
                 {{"Undeploying", Phase::OnEntered}});
    _methods.Add("OnWeaponUndeployingUpdated", &C::OnWeaponUndeployingUpdated,
                 {{"Undeploying", Phase::OnUpdate}});
    _methods.Add("OnWeaponUndeployedEntered", &C::OnWeaponUndeployedEntered,
                 {{"Undeployed", Phase::OnEntered}});
}

void WeaponViz::Awake() {
    FsmListenerBehaviour::Awake();
    FindParts();
}

void WeaponViz::FindParts() {
    if (animator == nullptr) animator = gameObject().GetComponent<Engine::Animator>();
    if (projectileAnchor == nullptr) {
        Engine::GameObject* anchor = Engine::FindByChildPath(gameObject(), "Turret/Barrel/ProjectileAnchor");
        // Falling back to the object itself keeps the anchor non-null, as OnWeaponDeployedEntered
        // dereferences it unchecked.
        projectileAnchor = anchor != nullptr ? anchor : &gameObject();
    }
}

void WeaponViz::OnEnable() {
    FsmListenerBehaviour::OnEnable();
    TryRegisterThings();
}

void WeaponViz::OnDestroy() {
    FsmListenerBehaviour::OnDestroy();
    UnregisterThings();
}

void WeaponViz::InitUponWeaponLoad(std::shared_ptr<Dock> _dock) {
    FindParts();
    // The old binding goes while `dock` still names the old dock. This also clears
    // deployableWeapon, so the new weapon may only be stored afterwards, yet before
    // TryRegisterThings, which subscribes to it.
    UnregisterThings();
    dock = _dock;
    std::shared_ptr<DeployableWeapon> weapon =
        _dock ? std::dynamic_pointer_cast<DeployableWeapon>(_dock->CurrentDeployableHandle()) : nullptr;
    deployableWeapon = weapon;
    TryRegisterThings();
    if (!weapon) Engine::PlatformLog::Assert("Current deployable should be a Deployable Weapon");
    targetOrientation = Engine::Quaternion::Identity();
    currentOrientation = Engine::Quaternion::Identity();
    // The machine joins the dock where it stands: later changes come as the dock's events.
    if (Engine::StateMachine* machine = FiniteStateMachine(); machine != nullptr && !machine->IsActive())
        machine->Start();
    // The dock's present state is sent by hand, as "model_" and the state's text, once the machine
    // has been started to take it.
    if (_dock) SendEvent("model_" + Core::ModelState<DockState>::StateText(_dock->State()));
}

std::shared_ptr<Weapon> WeaponViz::WeaponHandle() const {
    const std::shared_ptr<DeployableWeapon> weapon = deployableWeapon.lock();
    return weapon ? weapon->WeaponHandle() : nullptr;
}

// The temporary handle ends here, so the returned pointer does not keep the weapon alive.
Weapon* WeaponViz::GetWeapon() const {
    return WeaponHandle().get();
}

Engine::Vector3 WeaponViz::Position() const {
    return FightSpace::ToFight(transform().Position());
}

void WeaponViz::TryRegisterThings() {
    const std::shared_ptr<Dock> linked = dock.lock();
    // Binding and enabling can come in either order: both try to register, and whichever completes
    // the conditions succeeds. The flag keeps a later enabling from subscribing again.
    if (!gameObject().ActiveInHierarchy() || !linked || hasRegisteredThings) return;
    linked->RegisterToStateMachineProvider(*this);
    registeredWithDock = true;
    const std::shared_ptr<Weapon> weapon = WeaponHandle();
    if (weapon) fireStarted = weapon->OnFireStarted.Subscribe([this](Weapon&) { OnFireStartedCb(); });
    if (linked->Team() == Team::player) {
        if (BattlefieldUI* hub = BattlefieldUI::Instance()) {
            playerState = hub->OnPlayerStateChanged.Subscribe(
                [this](PlayerControllerState _state) { OnPlayerStateChangedCb(_state); });
        }
    }
    hasRegisteredThings = true;
    LiveVisuals().push_back(this);
    ListenToBattleshipDefeat();
}

void WeaponViz::ListenToBattleshipDefeat() {
    // Update calls this every frame, so a subscription already in place ends it early.
    if (battleshipDefeated.Active()) return;
    const std::shared_ptr<Dock> linked = dock.lock();
    Battlefield* battlefield = Battlefield::Instance();
    if (!linked || battlefield == nullptr || !WeaponHandle()) return;
    if (auto* battleship =
            dynamic_cast<BattleshipStateForFight*>(battlefield->GetBattleship(linked->Team()))) {
        battleshipDefeated =
            battleship->OnDefeated.Subscribe([this](BattleshipStateForFight&) { OnBattleshipDefeated(); });
    }
}

void WeaponViz::UnregisterThings() {
    if (!hasRegisteredThings) return;
    // A dock that is already gone needs no unregistering; everything else is dropped either way.
    if (const std::shared_ptr<Dock> linked = dock.lock(); linked && registeredWithDock)
        linked->UnRegisterFromStateMachineProvider(*this, false);
    registeredWithDock = false;
    fireStarted.Reset();
    firingCanceled.Reset();
    battleshipDefeated.Reset();
    deployableWeapon.reset();
    playerState.Reset();
    followMouse = false;
    hasRegisteredThings = false;
    auto& live = LiveVisuals();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

void WeaponViz::OnBattleshipDefeated() {
    // Hiding does not unbind: the registrations stay until OnDestroy or the next
    // InitUponWeaponLoad.
    gameObject().SetActive(false);
}

// --- Aiming

void WeaponViz::OnPlayerStateChangedCb(PlayerControllerState _state) {
    const std::shared_ptr<DeployableWeapon> weapon = deployableWeapon.lock();
    // Worked out anew on each state change, so leaving target selection stops the turning.
    followMouse =
        weapon != nullptr && weapon->Selected() && _state == PlayerControllerState::WeaponTargetSelecting;
}

void WeaponViz::Update() {
    // Fight setup may show the turret before the battlefield knows its battleship: the visual
    // listens for that battleship's defeat as soon as it is there.
    if (hasRegisteredThings) ListenToBattleshipDefeat();
    if (followMouse) Aim(Engine::Time::DeltaTime());
}

void WeaponViz::Aim(float _deltaTime) {
    const std::shared_ptr<Dock> linked = dock.lock();
    if (linked && linked->Team() == Team::player) {
        PlayerController* controller = PlayerController::Instance();
        auto* gabarit = controller != nullptr
                            ? dynamic_cast<HexGabaritUI*>(controller->BattleshipWeaponGabarit())
                            : nullptr;
        if (gabarit != nullptr) {
            gabarit->Show();
            const Engine::Vector3 from = Position();
            const Engine::Vector3 to = gabarit->GabaritCenterPosition();
            const float dx = to.x - from.x;
            const float dy = to.y - from.y;
            // A target exactly at the turret has no direction, so the former target orientation is
            // kept.
            if (dx != 0.0f || dy != 0.0f) {
                // Zero degrees points along +y and positive angles turn counterclockwise, hence
                // the minus: dx 1, dy 0 gives -90, and dx 0, dy 1 gives 0.
                const float degrees = std::atan2(-dx, dy) * 180.0f / std::numbers::pi_v<float>;
                targetOrientation = Engine::Quaternion::AngleAxis(degrees, {0.0f, 0.0f, 1.0f});
            }
        }
    }
    const float angle = Engine::Quaternion::Angle(currentOrientation, targetOrientation);
    // The step shrinks with the angle left, but not below 70 degrees per second, so the end does
    // not crawl. In a frame of 0.02 seconds, 90 degrees left give a step of 7.2, while 10 left
    // would give 0.8 and get 1.4 instead. The minimum takes over below 17.5 degrees.
    const float step =
        std::max(MINIMUM_DEGREE_PER_SEC * _deltaTime, angle * _deltaTime / KIND_OF_ROTATION_DURATION);
    // When the step covers the rest, the turret snaps to the target. This prevents overshoot and
    // keeps the divisor below above zero; a step of 7.2 out of 90 is a Slerp fraction of 0.08.
    if (angle <= step || angle <= 0.0f) {
        currentOrientation = targetOrientation;
    } else {
        currentOrientation = Engine::Quaternion::Slerp(currentOrientation, targetOrientation, step / angle);
    }
    transform().SetLocalRotation(currentOrientation);
}

// --- Firing

void WeaponViz::OnFireStartedCb() {
    SendEvent("fire");
}

void WeaponViz::PlayAnimation(const char* _state, float _normalizedTime) {
    // The time is a fraction of the animation: 0 is its start and 1 its end. Without an animator
    // or controller nothing plays.
    if (animator != nullptr && animator->Controller() != nullptr) animator->Play(_state, 0, _normalizedTime);
}

void WeaponViz::OnWeaponFiringEntered(Phase, std::string_view, std::string_view) {
    // Cleared on each entry, or TryFireProjectile would refuse every shot after the first.
    projectileTriggered = false;
    PlayAnimation("Firing", 0.0f);
    if (const std::shared_ptr<Weapon> weapon = WeaponHandle()) {
        firingCanceled = weapon->OnFiringCanceled.Subscribe([this](Weapon&) { OnFiringCanceledCb(); });
    }
}

void WeaponViz::OnAnimationTriggeredProjectileFireCb() {
    // A repeated event is reported, but TryFireProjectile lets no second shot out. Without a
    // battlefield the animation plays and nothing is fired.
    if (projectileTriggered) Engine::PlatformLog::Assert("WeaponViz tried to fire twice :" + Describe(*this));
    if (Battlefield::Instance() != nullptr) TryFireProjectile();
}

void WeaponViz::TryFireProjectile() {
    if (projectileTriggered) return;
    // Set before firing, so a call made from within FireProjectile cannot release another shot.
    projectileTriggered = true;
    if (const std::shared_ptr<Weapon> weapon = WeaponHandle()) weapon->FireProjectile();
}

void WeaponViz::OnFiringAnimationEndedCb(bool _isCancel) {
    if (!_isCancel) {
        const std::shared_ptr<Weapon> weapon = WeaponHandle();
        // A weapon that still has a source and a target at the natural end is taken as not having
        // fired. The flag in TryFireProjectile still rules out a second shot.
        if (weapon && weapon->Source() && weapon->CurrentTarget()) {
            Engine::PlatformLog::Assert("Projectile was not triggered by animation for " + Describe(*this));
            TryFireProjectile();
        }
    }
    SendEvent("fireAnimationComplete");
}

void WeaponViz::OnWeaponFiringExited(Phase, std::string_view, std::string_view) {
    // A cancel matters only during firing; at another time its handler would make the turret jump
    // to the deployed pose.
    if (WeaponHandle()) firingCanceled.Reset();
}

void WeaponViz::OnFiringCanceledCb() {
    SendEvent("fireAnimationComplete");
    // This jump leaves the animator's firing state without a transition, which WeaponVizFiringExit
    // reports as a cancel, so no late shot is released.
    PlayAnimation("Deployed", 1.0f);
}

// --- The other states

void WeaponViz::OnWeaponDeployedEntered(Phase, std::string_view, std::string_view) {
    const std::shared_ptr<Weapon> weapon = WeaponHandle();
    if (!weapon) return;
    PlayAnimation("Deployed", 1.0f);
    // Made once and handed over again on later entries. The late release in
    // OnFiringAnimationEndedCb needs the weapon to have a source.
    if (!anchorPosition) anchorPosition = std::make_shared<AnchorPosition>(*projectileAnchor);
    weapon->SetSource(anchorPosition);
}

void WeaponViz::OnWeaponDeployingUpdate(Phase, std::string_view, std::string_view) {
    // The dock's timer sets the pose, which keeps turret and dock in step: a timer at 0.25 shows
    // the animation a quarter of the way through.
    if (const std::shared_ptr<Dock> linked = dock.lock()) PlayAnimation("Deploying", linked->TimerPercent());
}

void WeaponViz::OnWeaponUndeployingEntered(Phase, std::string_view, std::string_view) {
    // Firing is called off before the turret folds, and the turn given by Aim is taken back so the
    // animation plays unturned.
    if (const std::shared_ptr<Weapon> weapon = WeaponHandle()) weapon->CancelFiring();
    transform().SetLocalRotation(Engine::Quaternion::Identity());
}

void WeaponViz::OnWeaponUndeployingUpdated(Phase, std::string_view, std::string_view) {
    // Here the time runs backwards: a timer at 0.25 shows the animation at 0.75, and a timer at 1
    // shows its start.
    if (const std::shared_ptr<Dock> linked = dock.lock())
        PlayAnimation("Undeploying", 1.0f - linked->TimerPercent());
}

void WeaponViz::OnWeaponUndeployedEntered(Phase, std::string_view, std::string_view) {
    PlayAnimation("Undeployed", 0.0f);
}

}  // namespace Velmora::Fight
