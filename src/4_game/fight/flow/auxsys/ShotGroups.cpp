/*
 * Subscribes to weapons for new projectiles and to each projectile for its cell hits and removal,
 * passing the hits on to the caller's handler. Projectiles are counted per group, and a group is
 * dropped with its list of marked units when its count falls to zero.
 */
#include "4_game/fight/flow/auxsys/ShotGroups.h"

#include "2_rules/fight/model/Projectile.h"
#include "2_rules/fight/model/Weapon.h"

#include <algorithm>

namespace Velmora::Fight {

void ShotGroups::Follow(Weapon& _weapon, CellHitCb _onCellHit) {
    // One shared handler serves the weapon's callback and those of its projectiles, which keep it
    // alive as long as they need it.
    auto onCellHit = std::make_shared<CellHitCb>(std::move(_onCellHit));
    weaponSubscriptions.push_back(_weapon.OnProjectileCreated.Subscribe(
        [this, onCellHit](Weapon&, const std::shared_ptr<Projectile>& _projectile) {
            // A projectile reported twice must not be counted twice, since its single removal
            // would then leave the group alive.
            if (_projectile == nullptr || projectileSubscriptions.count(_projectile.get()) > 0) return;
            Projectile* projectile = _projectile.get();
            auto& hitEvent = moment == HitMoment::BeforeSpawn ? projectile->OnCellHitBeforeSpawn
                                                              : projectile->OnCellHitAfterSpawn;
            auto& subscriptions = projectileSubscriptions[projectile];
            subscriptions[0] =
                hitEvent.Subscribe([onCellHit](Projectile& _shot, HexCell& _cell, bool _damaged) {
                    (*onCellHit)(_shot, _cell, _damaged);
                });
            subscriptions[1] = projectile->OnRemove().Subscribe([this, projectile](IRemovableUpdatable&) {
                Register(*projectile, -1);
                projectileSubscriptions.erase(projectile);
            });
            Register(*projectile, 1);
        }));
}

ShotGroups::GroupKey ShotGroups::KeyOf(const Projectile& _projectile) {
    // Neither pointer ordering before the other means that no first projectile was ever set, so
    // this one keys its own group. An expired pointer does not compare equal to an empty one and
    // still names its group.
    const std::weak_ptr<Projectile>& first = _projectile.FirstSpreadProjectile();
    if (!first.owner_before(std::weak_ptr<Projectile>()) &&
        !std::weak_ptr<Projectile>().owner_before(first)) {
        return _projectile.weak_from_this();
    }
    return first;
}

void ShotGroups::Register(const Projectile& _projectile, int _count) {
    const GroupKey key = KeyOf(_projectile);
    Group& group = groups[key];
    // A first shot with two spread from it counts up to 3; the group goes when the third is
    // removed, in whatever order they end.
    group.projectiles += _count;
    if (group.projectiles < 1) groups.erase(key);
}

bool ShotGroups::TryMark(const Projectile& _projectile, const HexCellObject& _unit) {
    Group& group = groups[KeyOf(_projectile)];
    if (std::find(group.units.begin(), group.units.end(), &_unit) != group.units.end()) return false;
    group.units.push_back(&_unit);
    return true;
}

void ShotGroups::Clear() {
    weaponSubscriptions.clear();
    projectileSubscriptions.clear();
    groups.clear();
}

}  // namespace Velmora::Fight
