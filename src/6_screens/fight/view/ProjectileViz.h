#pragma once

#include "1_foundation/definitions/ITeamed.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/engine/Vector3.h"
#include "2_rules/fight/model/IWithPosition.h"

#include <array>
#include <memory>
#include <string_view>
#include <vector>

namespace Velmora::Engine {
class VectorShapeRenderer;
}

namespace Velmora::Fight {

class HexCell;
class Projectile;
class VisualPool;

// One shot across the battlefield: a bright dot with a fading trail in its side's colour, drawn in
// the look of the class of weapon that fired it (see Look). A real
// shot follows a projectile of the fight model and marks its impacts and cell hits with rings; a
// fake one (a squadron's skirmish fire) flies on its own to a point scattered near its target, a
// hit ending there with an explosion sound and a miss flying on past it while it fades. Motion runs
// on scaled time. A shot whose projectile the model has dropped keeps its last place, never reads
// the dropped projectile, and goes once its hit effect has ended.
class ProjectileViz : public Engine::ComponentOf<ProjectileViz>,
                      public PlayerStatus::ITeamed,
                      public IWithPosition {
public:
    static constexpr float FADE_OUT_DURATION = 0.5f;
    static constexpr int TRAIL_POINTS = 6;

    // How a shot is drawn, by the class of the battleship weapon that fired it: a plain bolt
    // (squadrons' shots and any other), a laser's long thin beam, a missile's dart in a wide smoke
    // trail, flak's scattered pellets on a short trail, a tesla coil's jagged arc, a mine layer's
    // ringed mine.
    enum class Look { Basic, Laser, Missile, Flak, Tesla, Mine };
    // The look of a battleship weapon's shots from the id of its weapon's visual; Basic for others.
    static Look LookOfWeaponViz(std::string_view _weaponVizId);
    Look ShotLook() const { return look; }
    void SetLook(Look _look);

    ProjectileViz() = default;
    ProjectileViz(const ProjectileViz& _other);
    ~ProjectileViz() override;

    Engine::Event<ProjectileViz&> OnProjectileDestruction;

    // Binds a real shot; `_pool` takes it back at its end (none: it is destroyed).
    void Init(const std::shared_ptr<Projectile>& _projectile, std::shared_ptr<VisualPool> _pool);
    // Starts a fake shot from `_source` to near `_target`.
    void FakeInit(const IWithPosition& _source, std::shared_ptr<VisualPool> _pool,
                  const IWithPosition& _target, float _speed, bool _hit, PlayerStatus::Team _team);

    Engine::Vector3 Position() const override { return position; }
    void SetPosition(Engine::Vector3 _position);
    PlayerStatus::Team Team() const override { return team; }
    Projectile* GetProjectile() const { return projectile.lock().get(); }
    bool IsFake() const { return isFake; }
    float DistanceToFakeTarget() const;
    bool IsReusable() const { return isReusable; }
    void SetIsReusable(bool _reusable) { isReusable = _reusable; }
    bool IsDying() const { return isDying; }
    bool IsDeadAndWaitingForRemoval() const { return isDeadAndWaitingForRemoval; }
    bool WillHit() const { return willHit; }
    Engine::Vector3 FakeTargetPosition() const { return fakeTargetPosition; }
    float SpriteAlpha() const { return spriteAlpha; }
    bool HasPendingHitEffect() const;
    // A reusable shot at rest: kept active with its drawing off, so taking it again costs nothing.
    bool IsParked() const { return parked; }
    void Park(bool _parked);

    // A new shot object under `_parent`: dot and trail.
    static ProjectileViz& Create(Engine::GameObject& _parent);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Tint();
    void StartDying();
    void Die();
    void ReallyRemoveProjectileViz();
    void CleanUp();
    void ImpactCb(Engine::Vector3 _position);
    void CellHitCb(HexCell& _cell, bool _hitSomething);
    void SpawnHit(Engine::Vector3 _fightPosition);
    void SetAlpha(float _alpha);
    void PushTrail();
    void FillTrailTowards(Engine::Vector3 _destination);
    // Lays the trail and the shot's oriented parts out from the trail's points, in the look's way.
    void DrawTrail();

    std::weak_ptr<Projectile> projectile;
    bool isFake = false;
    PlayerStatus::Team team = PlayerStatus::Team::none;
    Engine::Vector3 position;
    Engine::Vector3 previousPosition;
    Engine::Vector3 fakeSourcePosition;
    Engine::Vector3 fakeTargetPosition;
    bool willHit = true;
    bool isDying = false;
    bool isDeadAndWaitingForRemoval = false;
    float fakeSpeed = 0.0f;
    bool fading = false;
    float fadeElapsed = 0.0f;
    float spriteAlpha = 1.0f;
    bool isReusable = false;
    bool parked = false;
    bool oneCentralVizOnly = false;
    bool damageUnitOnly = false;
    bool noFieldDamage = false;
    float heatAdditional = 0.0f;
    Engine::ObjectHandle<Engine::GameObject> instantiatedHitEffect;
    std::shared_ptr<VisualPool> pool;
    std::vector<Engine::Subscription> subscriptions;
    Engine::VectorShapeRenderer* dot = nullptr;
    Engine::VectorShapeRenderer* trail = nullptr;
    std::array<Engine::Vector3, TRAIL_POINTS> trailPoints{};
    Look look = Look::Basic;
    // Where the shot last headed (a unit vector), for its oriented parts while it stands still.
    Engine::Vector3 heading{1.0f, 0.0f, 0.0f};
};

}  // namespace Velmora::Fight
