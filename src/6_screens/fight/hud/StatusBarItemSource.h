#pragma once

#include <variant>

namespace Velmora::PlayerStatus {
class AuxiliarySystem;
}

namespace Velmora::Fight {

class DeployableOfficer;
class DeployableWeapon;
class HcoAbility;

// One thing that put a status-bar item's modifiers on a unit: a unit's ability, an auxiliary
// system or mutator, a deployed officer, a battleship weapon, or something the panel does not
// describe. `Identity` is the source the modifiers carry, to pick them out of the unit's.
class StatusBarItemSource {
public:
    using Kind = std::variant<std::monostate, const HcoAbility*, const PlayerStatus::AuxiliarySystem*,
                              const DeployableOfficer*, const DeployableWeapon*>;

    StatusBarItemSource(const HcoAbility& _ability) : kind(&_ability), identity(&_ability) {}
    StatusBarItemSource(const PlayerStatus::AuxiliarySystem& _system) : kind(&_system), identity(&_system) {}
    StatusBarItemSource(const DeployableOfficer& _officer) : kind(&_officer), identity(&_officer) {}
    // A weapon's modifiers carry the weapon itself.
    StatusBarItemSource(const DeployableWeapon& _weapon, const void* _weaponIdentity)
        : kind(&_weapon), identity(_weaponIdentity) {}
    // Anything else, known only by identity.
    explicit StatusBarItemSource(const void* _identity) : identity(_identity) {}

    const Kind& GetKind() const { return kind; }
    const void* Identity() const { return identity; }

private:
    Kind kind;
    const void* identity = nullptr;
};

}  // namespace Velmora::Fight
