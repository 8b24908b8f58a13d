#pragma once

#include "1_foundation/definitions/ITeamed.h"
#include "1_foundation/definitions/SquadronFormationType.h"
#include "1_foundation/definitions/WeaponShotCosmetics.h"
#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Quaternion.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/engine/Vector3.h"
#include "1_foundation/tools/Bezier.h"
#include "2_rules/fight/model/IWithPosition.h"
#include "4_game/fight/admirals/player/IHcoSquadronShipViz.h"
#include "6_screens/fight/view/HcoSquadronViz.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Engine {
class Animator;
class VectorShapeRenderer;
}  // namespace Velmora::Engine

namespace Velmora::Fight {

class HcoSquadron;
class HcoSquadronViz;
class PositionTransform;
class ProjectileViz;
class ShipVizDestructionParams;
class SquadronSpriteChanger;
class VisualPool;

enum class HcoSquadronShipVizState { Idle = 0, Stabilizing = 1, Moving = 2, Delayed = 3, Orienting = 4 };

// One ship of a squadron visual: a hull tinted by its team that steers itself along a short curve
// to its place in the formation (or, in a skirmish, around its own and the enemy's cells), fires
// cosmetic shots at the enemy's ships in bursts, fades with its squadron's stealth and, when the
// squadron loses it, glides away tumbling and fading before it goes back to the pool it came from.
// A dying ship no longer belongs to its squadron visual.
class HcoSquadronShipViz : public Engine::ComponentOf<HcoSquadronShipViz>,
                           public IHcoSquadronShipViz,
                           public IWithPosition,
                           public PlayerStatus::ITeamed {
public:
    static constexpr float MIN_DELAY_BETWEEN_ASSERT = 10.0f;
    static constexpr int TRAIL_POINTS = 8;
    // The turret of a capturable battery: folded until its squadron is captured, then deploying,
    // then ready to fire.
    static constexpr std::string_view CAPTURABLE_ANIMATOR_PATH = "animations/CapturableTurret";
    static constexpr std::string_view READY_TO_FIRE_STATE = "turret_readyToFire";
    static constexpr std::string_view DEPLOY_TRIGGER = "Deploy";

    HcoSquadronShipViz() = default;
    HcoSquadronShipViz(const HcoSquadronShipViz& _other);
    ~HcoSquadronShipViz() override;

    // Template values.
    float maxDriftingAmount = 0.1f;
    float driftingDisplacementSpeed = 0.1f;
    float driftingRotationSpeed = 50.0f;
    float startDelayMax = 0.35f;
    float startingSpeedPerSec = 0.02f;
    float accelerationPerSec = 1.5f;
    float maxMovementSpeedFactor = 2.7f;

    // Sets the ship up for its squadron visual; `_pool` is the pool it goes back to.
    virtual void Init(HcoSquadronViz& _squadronViz, Engine::Vector3 _offset,
                      SquadronFormationType _formationType, std::shared_ptr<VisualPool> _pool);
    virtual void Reset();
    // Back to its pool (or destroyed when it came from none).
    virtual void Remove();
    virtual void DestroyShip();

    HcoSquadronViz* SquadronViz() const override { return squadronViz.Get(); }
    HcoSquadron* Squadron() const { return squadron.lock().get(); }
    PlayerStatus::Team Team() const override { return team; }
    Engine::Vector3 Position() const override { return position; }
    void SetPosition(Engine::Vector3 _position);
    Engine::Quaternion Rotation() const;
    bool IsActiveOnBattlefield() const { return isActiveOnBattlefield; }
    bool IsReadyToFire() const;
    bool IsColliderEnabled() const { return colliderEnabled; }
    bool IsDying() const { return dying; }
    HcoSquadronShipVizState State() const { return state; }
    Engine::Vector3 TargetPosition() const { return targetPosition; }
    Engine::Vector3 PreviousTargetPosition() const { return previousTargetPosition; }
    Engine::Quaternion TargetOrientation() const { return targetOrientation; }
    float ShipAlpha() const { return shipAlpha; }
    Engine::Color HullColor() const;
    float FireTimer() const { return fireTimer; }
    float FireDelay() const { return fireDelay; }
    int FireCounter() const { return fireCounter; }
    const std::vector<ProjectileViz*>& SkirmishProjectiles() const { return skirmishProjectiles; }
    float DelayBetweenShot() const { return cosmetics.delayBetweenShot; }
    int ShotByFire() const { return cosmetics.shotByFire; }
    // Where the ship's close-combat shots leave: its anchor at the nose while there is a fight space
    // to place it in, else the ship itself.
    const IWithPosition& CacProjectileAnchor() const;

    // Overrides the next fire delays drawn (tests): each draw takes the next value, then the last.
    void SetFireDelayDraws(std::vector<float> _draws) { fireDelayDraws = std::move(_draws); }

    // A new ship object under `_parent` with a hull of that size.
    static HcoSquadronShipViz& Create(Engine::GameObject& _parent, float _hullSize);

    // Makes the ship's anchors the sources of its squadron's weapons, so that the model's shots
    // leave from them: the ranged weapon from the ranged anchor, the skirmish weapon from the
    // close-combat anchor. Without a fight controller there is no fight space to place an anchor
    // in, and the weapons keep their sources.
    void BindRangedWeaponSource();
    void BindSkirmishWeaponSource();
    // Hands every weapon source that is one of this ship's anchors back to the squadron itself.
    void ReleaseWeaponSources();
    const std::shared_ptr<PositionTransform>& RangedProjectileAnchor() const { return rangedSource; }
    const std::shared_ptr<PositionTransform>& CacProjectileAnchorSource() const { return cacSource; }
    // The animator of a capturable battery's turret; none for other ships.
    Engine::Animator* CapturableAnimator() const { return capturableAnimator; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    float RealFireDelay();
    // The wreck's debris from the template the destruction settings name, if the database has it.
    void SpawnDebris(const ShipVizDestructionParams& _params);
    void RefreshColor();
    void RefreshStealth();
    void StartAlphaSequence(float _alpha, float _duration, float _delay);
    void StepAlpha(float _dt);
    void UpdateTarget();
    void UpdateFormationTarget(const HcoSquadron& _squadron, const HcoSquadronViz& _viz);
    void UpdateTargetForSkirmish(const HcoSquadron& _squadron);
    void UpdateCurve(const HcoSquadron& _squadron);
    void UpdateMoving(const HcoSquadron& _squadron, float _dt);
    void MoveAlongCurve(float _dt);
    void OrientFromDisplacement(const HcoSquadron& _squadron, float _dt);
    void UpdateFakeFire(const HcoSquadron& _squadron, float _dt);
    void FireOneShot(const HcoSquadron& _squadron);
    void StepDeath(float _dt);
    void PushTrail(bool _moving, float _dt);
    void SetRotation(Engine::Quaternion _rotation);
    void TeleportedCb(Engine::Vector3 _end);

    Engine::ObjectHandle<HcoSquadronViz> squadronViz;
    std::weak_ptr<HcoSquadron> squadron;
    std::shared_ptr<VisualPool> pool;
    PlayerStatus::Team team = PlayerStatus::Team::none;
    WeaponShotCosmetics cosmetics;
    Engine::Vector3 formationOffset;
    SquadronFormationType formationType = SquadronFormationType::allAtCenter;
    Engine::Vector3 position;
    Engine::Vector3 previousPosition;
    Engine::Vector3 previousTargetPosition;
    Engine::Vector3 targetPosition;
    Engine::Quaternion targetOrientation;
    Engine::Quaternion rotation;
    Tools::Bezier bezierPath;
    bool hasCurve = false;
    float bezierAmountAlreadyMoved = 0.0f;
    float speedPerSec = 0.02f;
    bool showMoveFeedback = false;
    bool hasDelayedMovement = false;
    float startDelay = 0.0f;
    float fireTimer = -1.0f;
    float fireDelay = 0.0f;
    int fireCounter = 0;
    std::vector<ProjectileViz*> skirmishProjectiles;
    bool isActiveOnBattlefield = false;
    bool colliderEnabled = true;
    float shipAlpha = -1.0f;
    float alphaFrom = 1.0f;
    float alphaTo = 1.0f;
    float alphaDuration = 0.0f;
    float alphaDelay = 0.0f;
    float alphaElapsed = 0.0f;
    bool alphaRunning = false;
    float currentAlpha = 1.0f;
    Engine::Vector3 lastOffsetFromHcoSquadronViz;
    bool dontUpdateTarget = false;
    float lastUpdateTargetForSkirmishAssertAt = -1000.0f;
    HcoSquadronShipVizState state = HcoSquadronShipVizState::Idle;
    Engine::Color baseColor{1.0f, 1.0f, 1.0f, 1.0f};
    bool deadColor = false;
    // The glide of a destroyed ship.
    bool dying = false;
    float deathElapsed = 0.0f;
    float deathDuration = 0.0f;
    Engine::Vector3 deathStart;
    Engine::Vector3 deathEnd;
    Engine::Quaternion deathStartRotation;
    Engine::Quaternion deathEndRotation;
    float trailWidthMultiplier = 1.0f;
    std::array<Engine::Vector3, TRAIL_POINTS> trailPoints{};
    Engine::VectorShapeRenderer* hull = nullptr;
    Engine::VectorShapeRenderer* trail = nullptr;
    float trailBaseWidth = 0.03f;
    std::vector<float> fireDelayDraws;
    std::vector<Engine::Subscription> subscriptions;
    // The projectile anchors at the hull's nose, as weapon sources.
    std::shared_ptr<PositionTransform> rangedSource;
    std::shared_ptr<PositionTransform> cacSource;
    Engine::Animator* capturableAnimator = nullptr;
    // The link key of the squadron's cosmetic shot sound, made once at set-up.
    std::string skirmishSoundKey;

public:
    // A new ship object of a variant under `_parent`, with a hull of that size.
    template <class T>
    static T& CreateAs(Engine::GameObject& _parent, float _hullSize);
    // Whether the ship holds its own course instead of following its formation.
    bool DontUpdateTarget() const { return dontUpdateTarget; }

protected:
    void SetDontUpdateTarget(bool _dontUpdate) { dontUpdateTarget = _dontUpdate; }
    void SetShipRotation(Engine::Quaternion _rotation) { SetRotation(_rotation); }
    void OnEnable() override;

private:
    // Gives a new ship its hull and trail.
    static void Dress(HcoSquadronShipViz& _ship, float _hullSize);
    // Shows the intact or the wreck pictures of the ship's sprites.
    void ChangeSprites(bool _intact);
    std::vector<SquadronSpriteChanger*> spriteChangers;
};

template <class T>
T& HcoSquadronShipViz::CreateAs(Engine::GameObject& _parent, float _hullSize) {
    Engine::GameObject& object = _parent.CreateChild("Ship");
    T& ship = object.template AddComponent<T>();
    Dress(ship, _hullSize);
    return ship;
}

}  // namespace Velmora::Fight
