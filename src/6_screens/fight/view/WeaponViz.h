#pragma once

#include "1_foundation/core/FsmListenerBehaviour.h"
#include "1_foundation/engine/Quaternion.h"
#include "1_foundation/engine/Subscription.h"
#include "2_rules/fight/model/IWithPosition.h"
#include "4_game/fight/flow/PlayerControllerState.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmora::Engine {
class Animator;
class GameObject;
}  // namespace Velmora::Engine

namespace Velmora::Fight {

class DeployableWeapon;
class Dock;
class Weapon;

// The animated turret of one battleship weapon in a weapon dock. The dock's state is mirrored into
// the visual's own state machine (content/fsm/WeaponViz), whose states "Undeployed", "Deploying",
// "Deployed", "Firing" and "Undeploying" play the matching animations. It also releases the shot:
// a battleship weapon that starts firing waits for its visual, whose firing animation calls
// `Weapon::FireProjectile` from its fire event (or, late, when the animation ends without one).
// The turret is hidden when its battleship is defeated, which ends its firing with the fight.
// While the player picks a target for this weapon, the turret turns toward the aimed cell.
class WeaponViz : public Core::FsmListenerBehaviour, public IWithPosition {
public:
    static constexpr float MINIMUM_DEGREE_PER_SEC = 70.0f;
    static constexpr float KIND_OF_ROTATION_DURATION = 0.25f;
    static constexpr const char* STATE_MACHINE_PATH = "fsm/WeaponViz";
    static constexpr const char* ANIMATOR_PATH = "animations/WeaponViz";
    static constexpr const char* FIRING_EXIT_BEHAVIOUR = "WeaponVizFiringExit";
    static constexpr const char* FIRING_EXIT_BEHAVIOUR_SCENE_NAME = "StateMachineWeaponFireExit";
    static constexpr const char* FIRE_EVENT_METHOD = "OnAnimationTriggeredProjectileFireCb";

    // Makes `_object` a weapon visual: its state machine, its animator and the visual. The
    // animations move the children "Turret" and "Turret/Barrel" when they exist; shots leave from
    // the child "Turret/Barrel/ProjectileAnchor", or from the object itself without one. The door
    // that shows it binds it with InitUponWeaponLoad.
    static WeaponViz& AddTo(Engine::GameObject& _object);
    // Lets animators call the visual: the fire event and the firing state's exit behaviour. Safe
    // to call more than once; AddTo calls it.
    static void RegisterAnimationHooks();
    // Makes "WeaponViz" known to scene layouts, with the animation hooks, so a weapon's visual
    // template (content/scenes/prefabs/weapon-viz-*) builds its visual: the template holds the
    // state machine, the animator and the turret's shapes beside it.
    static void Register();
    // The visual bound to that weapon, or null: a weapon without one cannot fire.
    static WeaponViz* FindForWeapon(const Weapon* _weapon);

    WeaponViz() = default;
    WeaponViz(const WeaponViz& _other);
    ~WeaponViz() override;
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<WeaponViz>(*this); }

    // Binds the visual to a weapon dock.
    void InitUponWeaponLoad(std::shared_ptr<Dock> _dock);

    Engine::GameObject* ProjectileAnchor() const { return projectileAnchor; }
    // The fight-space position of the visual.
    Engine::Vector3 Position() const override;
    Weapon* GetWeapon() const;
    Dock* LinkedDock() const { return dock.lock().get(); }
    bool FollowMouse() const { return followMouse; }
    bool ProjectileTriggered() const { return projectileTriggered; }
    bool HasRegisteredThings() const { return hasRegisteredThings; }
    Engine::Quaternion CurrentOrientation() const { return currentOrientation; }
    Engine::Quaternion TargetOrientation() const { return targetOrientation; }
    Engine::Animator* GetAnimator() const { return animator; }

    // Called by the fire event of the firing animation when the shot leaves the barrel.
    void OnAnimationTriggeredProjectileFireCb();
    // Called when the animator leaves its firing state; a cancel is a "FireCanceled" transition or
    // a jump with no transition.
    void OnFiringAnimationEndedCb(bool _isCancel);
    void OnPlayerStateChangedCb(PlayerControllerState _state);

    std::string ListenerTypeName() const override { return "WeaponViz"; }
    bool ShouldSilenceTransition(std::string_view _transition, std::string_view) override {
        return _transition.starts_with("model_leave_");
    }

protected:
    void DeclareFsmListenerMethods(MethodList& _methods) override;
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    using Phase = Core::FsmListenerPhase;

    // The animator beside the visual and the projectile anchor under it.
    void FindParts();
    void TryRegisterThings();
    void UnregisterThings();
    // Subscribes OnBattleshipDefeated to the defeat of the battleship of the visual's side, once the
    // battlefield has that battleship; nothing while already subscribed.
    void ListenToBattleshipDefeat();
    void TryFireProjectile();
    void OnFireStartedCb();
    void OnFiringCanceledCb();
    void OnBattleshipDefeated();
    void Aim(float _deltaTime);
    void PlayAnimation(const char* _state, float _normalizedTime);
    std::shared_ptr<Weapon> WeaponHandle() const;

    void OnWeaponFiringEntered(Phase, std::string_view, std::string_view);
    void OnWeaponFiringExited(Phase, std::string_view, std::string_view);
    void OnWeaponDeployedEntered(Phase, std::string_view, std::string_view);
    void OnWeaponDeployingUpdate(Phase, std::string_view, std::string_view);
    void OnWeaponUndeployingEntered(Phase, std::string_view, std::string_view);
    void OnWeaponUndeployingUpdated(Phase, std::string_view, std::string_view);
    void OnWeaponUndeployedEntered(Phase, std::string_view, std::string_view);

    Engine::Animator* animator = nullptr;
    Engine::GameObject* projectileAnchor = nullptr;
    Engine::Quaternion targetOrientation = Engine::Quaternion::Identity();
    Engine::Quaternion currentOrientation = Engine::Quaternion::Identity();
    bool followMouse = false;
    std::weak_ptr<Dock> dock;
    std::weak_ptr<DeployableWeapon> deployableWeapon;
    bool projectileTriggered = false;
    bool hasRegisteredThings = false;
    bool registeredWithDock = false;
    // The weapon's source while deployed: a point that follows the projectile anchor.
    std::shared_ptr<IWithPosition> anchorPosition;
    Engine::Subscription fireStarted;
    Engine::Subscription firingCanceled;
    Engine::Subscription playerState;
    Engine::Subscription battleshipDefeated;
};

}  // namespace Velmora::Fight
