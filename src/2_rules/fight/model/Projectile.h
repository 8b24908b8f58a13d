#pragma once

#include "1_foundation/definitions/ProjectileData.h"
#include "2_rules/fight/model/FightObjectClass.h"
#include "2_rules/fight/model/IDamageSource.h"
#include "2_rules/fight/model/IHcoSpawnedSource.h"
#include "2_rules/fight/model/IWithPosition.h"

#include "1_foundation/core/IRemovableUpdatable.h"
#include "1_foundation/definitions/ITeamed.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/engine/Vector3.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace Velmora::Fight {

class HexCell;
class HexCellObject;
class Weapon;

// One shot in flight, stepped by the battlefield. It flies straight at its target (a unit or a
// cell), following a unit that drifts up to two cells from where it stood at launch, and strikes
// either the target unit alone or every cell under its area: a cell strike may melt down one unit of
// the shooter's side, damages or heals the occupants, puts modifiers on them, spawns a hazard,
// chains to neighbouring cells or splits into sub-projectiles. It is the damage source of its hits.
class Projectile : public IRemovableUpdatable,
                   public IDamageSource,
                   public IWithPosition,
                   public IHcoSpawnedSource,
                   public PlayerStatus::ITeamed,
                   public IFightObject,
                   public std::enable_shared_from_this<Projectile> {
public:
    static constexpr int MAX_TARGET_DIST_FROM_INITIAL_CELL = 2;
    static constexpr int SPREAD_ITERATION_MAX = 10;
    static constexpr float SPREAD_PROJECTILE_SPEED_FACTOR = 0.1f;
    using ChainCells = std::vector<HexCell*>;

    Engine::Event<Projectile&, Engine::Vector3> OnImpact;
    Engine::Event<Projectile&, HexCell&, bool> OnCellHit;
    Engine::Event<Projectile&, HexCell&, bool> OnCellHitBeforeSpawn;
    Engine::Event<Projectile&, HexCell&, bool> OnCellHitAfterSpawn;
    Engine::Event<Projectile&, HexCellObject&> OnDamageDealt;

    // A projectile made without a weapon has team none and an effect factor of 1; its data should
    // carry neither chain nor sub-projectiles, which are announced through the weapon.
    Projectile(std::shared_ptr<IWithPosition> _source, std::shared_ptr<IWithPosition> _target,
               const ProjectileData& _data, float _damageFactor, std::weak_ptr<Weapon> _weaponOrigin);
    ~Projectile() override;

    // A shot taken from the fight's spent ones when there is one, else made: a shot that everyone
    // has let go of is kept (its handlers cleared, its references dropped) and started anew here,
    // so firing makes no allocation once a fight is under way. Handles to a spent shot read empty,
    // as to a freed one.
    static std::shared_ptr<Projectile> Create(std::shared_ptr<IWithPosition> _source,
                                              std::shared_ptr<IWithPosition> _target,
                                              const ProjectileData& _data, float _damageFactor,
                                              std::weak_ptr<Weapon> _weaponOrigin);
    // Makes shots in advance, until `_count` wait among the spent ones, each with room for its
    // handlers and its data's names: a fight's fire then takes them instead of allocating as
    // more shots than ever before are in the air at once.
    static void PrepareSpentShots(int _count);
    // Frees the spent shots kept for reuse (tests, the end of a fight).
    static void FreeSpentShots();
    static int SpentShotCount();

    static const FightObjectClass& StaticClass();
    const FightObjectClass& ObjectClass() const override { return StaticClass(); }

    void Update(float _deltaTime) override;
    Engine::Event<IRemovableUpdatable&>& OnRemove() override { return onRemove; }
    bool ShouldBeRemoved() const override { return shouldBeRemoved; }
    void CleanUponRemoval() override;
    void Die() { shouldBeRemoved = true; }
    void SetupSpread(int _spreadIterationLeft, std::shared_ptr<ChainCells> _alreadySpreadCells,
                     std::weak_ptr<Projectile> _firstSpreadProjectile);

    void Impact();
    void UnitImpact();
    void CellImpact();
    void CellImpactAt(HexCell& _cell, bool _willApplyModifiers);
    void SpreadImpactFrom(HexCell& _cell);
    void TryMeltdown(HexCell& _cell);
    void AddProjectileModifiers(HexCellObject& _unit);
    static bool IsCellOccupiedByPropagatingObject(const HexCell& _cell);
    void NotifyOnDamageDealt(HexCellObject& _unit) { OnDamageDealt.Raise(*this, _unit); }

    const std::shared_ptr<IWithPosition>& Target() const { return target; }
    const std::shared_ptr<IWithPosition>& Source() const { return source; }
    Engine::Vector3 Position() const override { return position; }
    float CreatedAt() const { return createdAt; }
    std::shared_ptr<Weapon> WeaponOrigin() const { return weaponOrigin.lock(); }
    bool HasWeaponOrigin() const { return !weaponOrigin.expired(); }
    const ProjectileData& Data() const { return data; }
    float Damages() const { return data.damages * damageFactor; }
    float DamageFactor() const { return damageFactor; }
    float EffectDurationFactor() const { return effectDurationFactor; }
    void SetEffectDurationFactor(float _factor) { effectDurationFactor = _factor; }
    // Set on the sub-projectiles a split makes; they fly at their own speed, -1 meaning at once.
    bool IsSubProjectile() const { return isSubProjectile; }
    void SetSpeed(float _speed) { data.speed = _speed; }
    int SpreadIterationLeft() const { return spreadIterationLeft; }
    // The projectile a spread started from (it may be gone already); empty for one not spread.
    const std::weak_ptr<Projectile>& FirstSpreadProjectile() const { return firstSpreadProjectile; }
    // The weapon's relays of this projectile's events; they end with the projectile's removal.
    std::array<Engine::Subscription, 3>& WeaponRelays() { return weaponRelays; }

    // ITeamed and IDamageSource.
    PlayerStatus::Team Team() const override;
    bool IsAbleToPierceArmor() const override { return data.isAbleToPierceArmour; }
    bool NoFieldDamage() const override { return data.noFieldDamage; }
    bool NoBuffer() const override { return false; }
    float HeatFactor() const override { return data.heatFactor; }
    float HeatAdditional() const override { return data.additionalHeat; }
    bool ForceShieldBlast() const override;
    bool IsProjectileWithModifiers() const override { return data.HasModifiers(); }
    std::uint64_t Serial() const override { return serial; }
    std::string ToString() const override;

private:
    struct Spender;
    // A shot made ahead of its fight, with nothing to fly from or to yet.
    Projectile() = default;
    // What the constructor does, for a new shot or a spent one started again.
    void Start(std::shared_ptr<IWithPosition> _source, std::shared_ptr<IWithPosition> _target,
               const ProjectileData& _data, float _damageFactor, std::weak_ptr<Weapon> _weaponOrigin);
    // Ends every handler and drops every reference, so a spent shot holds nothing of its fight.
    void Spend();
    std::string TargetText() const;
    std::shared_ptr<Projectile> MakeChild(std::shared_ptr<IWithPosition> _target,
                                          const ProjectileData& _data);

    Engine::Event<IRemovableUpdatable&> onRemove;
    ProjectileData data;
    std::shared_ptr<IWithPosition> target;
    std::shared_ptr<IWithPosition> source;
    Engine::Vector3 position;
    bool shouldBeRemoved = false;
    bool isSubProjectile = false;
    float damageFactor = 1.0f;
    // Effects last this much longer; a weapon gives its own factor, a parent projectile its own.
    float effectDurationFactor = 1.0f;
    int spreadIterationLeft = SPREAD_ITERATION_MAX;
    float createdAt = 0.0f;
    std::weak_ptr<HexCell> targetInitialCell;
    std::weak_ptr<Weapon> weaponOrigin;
    std::shared_ptr<ChainCells> alreadySpreadCells;
    std::weak_ptr<Projectile> firstSpreadProjectile;
    std::uint64_t serial = 0;
    std::array<Engine::Subscription, 3> weaponRelays;
};

}  // namespace Velmora::Fight
