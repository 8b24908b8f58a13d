#pragma once

#include "1_foundation/engine/Subscription.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Velmora::Fight {

class HexCell;
class HexCellObject;
class Projectile;
class Weapon;

// Follows the shots of some weapons as groups: a projectile with the projectiles spread from it.
// Each group keeps the units it already acted on for as long as one of its projectiles lives, so
// that a spread shot acts at most once on each unit.
class ShotGroups {
public:
    // (projectile, cell, whether the hit damaged something)
    using CellHitCb = std::function<void(Projectile&, HexCell&, bool)>;
    enum class HitMoment { BeforeSpawn, AfterSpawn };

    explicit ShotGroups(HitMoment _moment) : moment(_moment) {}

    // Every projectile the weapon creates from now on is followed; its cell hits reach the handler.
    void Follow(Weapon& _weapon, CellHitCb _onCellHit);
    // Whether the projectile's group already acted on the unit; marks it when it had not.
    bool TryMark(const Projectile& _projectile, const HexCellObject& _unit);
    // Stops following every weapon and projectile and forgets every group.
    void Clear();
    std::size_t GroupCount() const { return groups.size(); }

private:
    using GroupKey = std::weak_ptr<const Projectile>;
    struct Group {
        std::vector<const HexCellObject*> units;
        int projectiles = 0;
    };

    static GroupKey KeyOf(const Projectile& _projectile);
    void Register(const Projectile& _projectile, int _count);

    HitMoment moment;
    std::vector<Engine::Subscription> weaponSubscriptions;
    std::unordered_map<const Projectile*, std::array<Engine::Subscription, 2>> projectileSubscriptions;
    std::map<GroupKey, Group, std::owner_less<GroupKey>> groups;
};

}  // namespace Velmora::Fight
