#pragma once

#include <cstdint>

namespace Velmora::Fight {

// What put a modifier on a unit or a weapon. A modifier's key is the value's name, spelled as here.
enum class HcoAttributeModifierName : std::int32_t {
    None = 0,
    DamageOnDeath = 1,
    Stun = 2,
    Stasis = 3,
    Invincible = 4,
    Stealth = 5,
    StealthNoIcon = 6,
    SquadronCritical = 7,
    SquadronCriticalRecovery = 8,
    AsteroidField = 9,
    AbilityBull = 10,
    AbilityDecoy = 11,
    AbilityGuerilla = 12,
    SquadronFleeing = 13,
    OfficerBoostRateOfFire = 14,
    OfficerMintKiller = 15,
    OfficerBoostSpeed = 16,
    OfficerBoostStealthSpeedGeneric = 17,
    OfficerBoostStealthSpeed = 18,
    AuxSysQuickUndeploy = 19,
    AuxSysStealthEngine = 20,
    AuxSysOpportunist = 21,
    Krafted = 22,
    Nano = 23,
    MutatorHouseas = 24,
    AsteroidFieldMapper = 25,
    Regen = 26,
    Poison = 27,
    GenericSlow = 28,
    MutatorChurch = 29,
    MutatorHousekb = 30,
    AbilityFreeMove = 31,
    AbilityRam = 32,
    AuroraDamages = 33,
    MutatorPhalanx = 34,
    OfficerSergentInstructorBonus = 35,
    OfficerHcoAbilitySpeedImprove = 36,
    AuxSysBattleshipDamagesBlanket = 37,
    AuxSysIgnoreFleeSlowDown = 38,
    AuxSysShieldDownInvImmunity = 39,
    AuxSysShieldDownDamageImmunity = 40,
};

// A refinement of a modifier's name: the kind of stun, the bonus or malus side of a mutator.
enum class HcoAttributeModifierSubName : std::int32_t {
    None = 0,
    DefaultBuff = 1,
    DefaultDebuff = 2,
    Freeze = 3,
    Emp = 4,
    AsteroidFieldMapperRecover = 5,
    MutatorChurchBonus = 6,
    MutatorChurchMalus = 7,
    AbilityDecoyAdd = 8,
    AbilityDecoyImmobilize = 9,
    MutatorKbBonus = 10,
    MutatorPhalanxSnake = 11,
    MutatorPhalanxTortoise = 12,
    OfficerSergentInstructorBonusFighter = 13,
    OfficerSergentInstructorBonusDrone = 14,
    OfficerSergentInstructorBonusFrigate = 15,
    AuxSysBattleshipDamagesBlanketDamagesReduction = 16,
    AuxSysBattleshipDamagesBlanketDamagesBattleship = 17,
};

}  // namespace Velmora::Fight
