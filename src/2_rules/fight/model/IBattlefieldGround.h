#pragma once

#include "2_rules/fight/model/FeedbackColorType.h"

#include "1_foundation/definitions/AuxiliarySystemType.h"
#include "1_foundation/definitions/BattleshipRoom.h"
#include "1_foundation/definitions/Coords.h"
#include "1_foundation/definitions/Team.h"
#include "1_foundation/engine/Vector3.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Velmora::Tools {
class SeededRandomizer;
}

namespace Velmora {
class Configuration;
class FightConfiguration;
class IUpdatable;
}  // namespace Velmora

namespace Velmora::Fight {

class HexCell;
class HexCellObject;
class HexGrid;
class IBossSuperPower;
class IDamageSource;
struct FightObjectClass;

// What the battlefield's cells, area templates, path choosers, units, weapons and projectiles ask
// of the fight in progress: its grid, its seeded randomizer, the fight clock and configuration,
// floating texts, effects and notifications, the registration of what a fight creates, and what
// each side's battleship answers. The battlefield implements it and registers itself with
// BattlefieldGround while it exists; the defaults stand for a fight without battleships.
class IBattlefieldGround {
public:
    virtual ~IBattlefieldGround() = default;

    virtual HexGrid& Grid() = 0;
    // The fight's draws.
    virtual Tools::SeededRandomizer& Randomizer() = 0;
    // Seconds of game time a unit that left a cell is still found there.
    virtual float ActionBufferTime() const = 0;
    virtual void RequireDisapearingText(Engine::Vector3 _position, std::string_view _text,
                                        FeedbackColorType _color) = 0;
    virtual void RequireDisapearingTextAndIcon(Engine::Vector3, std::string_view /*text*/,
                                               std::string_view /*icon*/, FeedbackColorType,
                                               const void* /*source*/) {}
    virtual void RequireEffect(std::string_view /*effectId*/, Engine::Vector3) {}
    // A unit of the player is attacked: a battleship part, or any other kind of unit.
    virtual void NotifyUnderAttack(bool /*battleshipPart*/) {}

    // The fight clock, seconds.
    virtual float Time() const { return 0.0f; }
    // The configuration's fight settings; null leaves the units on the settings' defaults.
    virtual const FightConfiguration* FightConfig() const { return nullptr; }
    // The configuration root (debug switches, colours, icons, auxiliary systems); null for defaults.
    virtual const Configuration* GameConfiguration() const { return nullptr; }
    // The side has a battleship in the fight and its hull is gone.
    virtual bool IsBattleshipDestroyed(PlayerStatus::Team) const { return false; }
    // Where the side's squadrons leave and return, or null.
    virtual HexCell* GetDeployCell(PlayerStatus::Team) { return nullptr; }
    // The first cell the side's deployed squadrons move to, or null.
    virtual HexCell* GetDeployDestCell(PlayerStatus::Team) { return nullptr; }
    // Every cell the side's battleship hull may stand on; nothing without a battleship.
    virtual void FillWithPossibleBattleshipPartsCoords(PlayerStatus::Team, std::vector<Coords>&) const {}

    // Registration of what the fight creates: units, and other stepped objects (projectiles made
    // without a weapon, environments).
    virtual void RegisterHco(const std::shared_ptr<HexCellObject>&) {}
    virtual void RegisterUpdatable(std::shared_ptr<IUpdatable>) {}
    virtual bool TryUnsummonOnCell(HexCell&, bool /*includeBufferedOccupants*/,
                                   const HexCellObject* /*caller*/) {
        return false;
    }
    // The units of a class (and its subclasses) registered for a side, in registration order.
    virtual void FillWithUnits(std::vector<std::shared_ptr<HexCellObject>>&, PlayerStatus::Team,
                               const FightObjectClass&) const {}

    // Each side's battleship.
    virtual bool HasBattleship(PlayerStatus::Team) const { return false; }
    virtual bool BattleshipHasAuxiliarySystem(PlayerStatus::Team, PlayerStatus::AuxiliarySystemType) const {
        return false;
    }
    virtual float BattleshipSquadronMaxLifeFactor(PlayerStatus::Team) const { return 1.0f; }
    virtual float BattleshipWreckedLifeFactor(PlayerStatus::Team) const { return 1.0f; }
    // The battleship takes its share of a unit's hit, the unit as source.
    virtual void BattleshipTakeDamages(PlayerStatus::Team, float, const IDamageSource*) {}
    // Whether the battleship's current hull part is protected against battleship weapons.
    virtual bool IsBattleshipProtectedAgainstWeaponDamage(PlayerStatus::Team) const { return false; }
    // Adds heat to a room of the side's battleship; false when it refuses.
    virtual bool TryAddBattleshipHeat(PlayerStatus::Team, PlayerStatus::BattleshipRoom, float) {
        return false;
    }

    // The fight runs at normal speed or fast forward (not paused); abilities act only then.
    virtual bool IsPlayingOrFastForward() const { return true; }
    // The scrap the player gains (or, below 0, loses) after the fight.
    virtual void AddStolenScrapForPlayer(float) {}
    // The enemy battleship's super power, or null.
    virtual IBossSuperPower* EnemyBossSuperPower() { return nullptr; }
    // A parasite takes a unit back: the parasite leaves its side's dock and the unit's own deployable
    // takes that dock.
    virtual void ReplaceHcoOnDock(PlayerStatus::Team, HexCellObject& /*removed*/,
                                  HexCellObject& /*replacement*/) {}
    // The side's dock that holds the unit lets it go, locked when asked.
    virtual void ForceUndock(PlayerStatus::Team, HexCellObject&, bool /*lockDock*/) {}

    // The current run's difficulty factors on squadron damage.
    virtual float StrongAgainstFactorForPlayer() const { return 1.0f; }
    virtual float EnemySquadronDamageFactor() const { return 1.0f; }
};

}  // namespace Velmora::Fight
