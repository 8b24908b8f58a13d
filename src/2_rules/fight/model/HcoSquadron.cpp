/*
 * Builds a squadron's unit from its definition, scales its life by the battlefield's factors for
 * its team, and handles jamming and docking. Move, TeleportTo and CheckDockReached all ask
 * ShouldEffectivelyUndeploy and end in DockReached, which starts the removal and tells listeners.
 */
#include "2_rules/fight/model/HcoSquadron.h"

#include "2_rules/fight/model/BattlefieldGround.h"
#include "2_rules/fight/model/HexCell.h"

#include "1_foundation/definitions/SquadronDefinition.h"

#include <cmath>

namespace Velmora::Fight {

HcoSquadron::HcoSquadron(std::string_view _name, PlayerStatus::Team _team,
                         std::shared_ptr<const SquadronDefinition> _definition, bool _isWrecked, float _life)
    : HexCellObject(_team, _definition ? std::string_view(_definition->Id()) : std::string_view()),
      squadronDefinition(std::move(_definition)) {
    if (!_name.empty()) SetDebugName(std::string(_name));
    canStealth = true;
    isTakingSpace = true;
    isBlocking = true;
    SetHasAbilityToMove(true);
    FromDef(squadronDefinition);
    // Must follow FromDef, which loads the definition's values. The result is a whole number with
    // halves going to the even side: 25 at a factor of 0.5 is 12.5 and becomes 12.
    SetLifeMax(std::nearbyint(LifeMax() * PercentLifeMax()));
    wrecked = _isWrecked;
    if (_life > 0.0f) {
        SetLife(_life);
    } else if (_isWrecked) {
        SetLife(WreckedLife());
    } else {
        SetLife(LifeMax());
    }
    isJammed = false;
    SetWeaponOwner(this);
    // Subscribed last, so setting the starting life above does not raise OnSquadronLifeChanged.
    lifeRelay = OnLifeChanged.Subscribe(
        [this](HexCellObject&, float _delta) { OnSquadronLifeChanged.Raise(*this, _delta); });
}

const FightObjectClass& HcoSquadron::StaticClass() {
    static const FightObjectClass squadronClass{"HcoSquadron", &HexCellObject::StaticClass()};
    return squadronClass;
}

void HcoSquadron::FromDef(std::shared_ptr<const HcoDefinition> _definition) {
    HexCellObject::FromDef(_definition);
    if (HasSkirmishWeapon()) SkirmishWeapon()->SetFireWhenPossible(true);
    if (squadronDefinition) squadronType = squadronDefinition->Type();
}

float HcoSquadron::PercentLifeMax() const {
    IBattlefieldGround* battlefield = BattlefieldGround::Instance();
    return battlefield != nullptr ? battlefield->BattleshipSquadronMaxLifeFactor(Team()) : 1.0f;
}

float HcoSquadron::WreckedLife() const {
    if (!squadronDefinition) return 0.0f;
    float value = squadronDefinition->WreckedLife();
    if (IBattlefieldGround* battlefield = BattlefieldGround::Instance()) {
        value *= battlefield->BattleshipWreckedLifeFactor(Team());
    }
    // Both factors apply to a wreck: a wrecked life of 40 with factors 1.5 and 0.5 gives 30.
    return std::nearbyint(value * PercentLifeMax());
}

float HcoSquadron::Speed() const {
    return HexCellObject::Speed() * (isJammed ? JAM_SPEED_FACTOR : 1.0f);
}

// Sets the damage factor instead of multiplying it, so jamming twice still leaves half damage.
// Weapons with no fire rate are skipped.
void HcoSquadron::Jam() {
    for (Weapon* weapon : {SkirmishWeapon(), RangedWeapon()}) {
        if (weapon != nullptr && weapon->FireBySecond() != 0.0f) weapon->SetDamageFactor(JAM_DAMAGE_FACTOR);
    }
    isJammed = true;
    OnBeingJammed.Raise();
}

void HcoSquadron::UnJam() {
    isJammed = false;
    for (Weapon* weapon : {SkirmishWeapon(), RangedWeapon()}) {
        if (weapon != nullptr && weapon->FireBySecond() != 0.0f) weapon->SetDamageFactor(1.0f);
    }
    OnBeingUnjammed.Raise();
}

// False without a battlefield or a deploy cell for the team, and for a squadron already due for
// removal.
bool HcoSquadron::ShouldEffectivelyUndeploy() const {
    if (ShouldBeRemoved()) return false;
    IBattlefieldGround* battlefield = BattlefieldGround::Instance();
    HexCell* deploy = battlefield != nullptr ? battlefield->GetDeployCell(Team()) : nullptr;
    return deploy != nullptr && MainCell() == deploy;
}

void HcoSquadron::DockReached() {
    StopMovement(true, false, false);
    // The state changes before the event, so listeners already see the squadron as leaving.
    ChangeState(HcoState::beingRemoved);
    OnDockReached.Raise();
}

void HcoSquadron::CheckDockReached() {
    if (ShouldEffectivelyUndeploy()) DockReached();
}

void HcoSquadron::Move(float _deltaTime) {
    const bool had = HasAPathToFollow();
    HexCellObject::Move(_deltaTime);
    // Docks only when the path ended in this very step. A squadron that crosses its deploy cell or
    // stands there without a path is left alone.
    if (had && !HasAPathToFollow() && ShouldEffectivelyUndeploy()) DockReached();
}

void HcoSquadron::TeleportTo(HexCell& _cell, bool _fromMyself) {
    HexCellObject::TeleportTo(_cell, _fromMyself);
    // No path is needed here: landing on the deploy cell docks at once.
    if (ShouldEffectivelyUndeploy()) DockReached();
}

void HcoSquadron::SetWeaponOwner(IFleetMember* _owner) {
    for (Weapon* weapon : {SkirmishWeapon(), RangedWeapon()}) {
        if (weapon != nullptr && weapon->FireBySecond() != 0.0f) weapon->SetOwner(_owner);
    }
}

}  // namespace Velmora::Fight
