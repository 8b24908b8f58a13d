#pragma once

namespace Velmora::PlayerStatus {

// The auxiliary systems a battleship can carry, faction mutators included. Values are stored in
// saves and content, so they never change; 2 is retired.
enum class AuxiliarySystemType {
    PirateTransponder = 0,
    BattleshipWeaponImmunity = 1,
    NotUsedAnymore1 = 2,
    QuarksCoolingSystem = 3,
    RepairDrones = 4,
    ScrapperDeployer = 5,
    ScrapRecovery = 6,
    PreIgniter = 7,
    RiskyWinner = 8,
    QuickUndeployer = 9,
    Boomer = 10,
    CineticCharger = 11,
    TacticalLogs = 12,
    MutatorHouseas = 13,
    Opportunist = 14,
    Invisibility = 15,
    AsteroidFieldMapper = 16,
    MutatorPirate = 17,
    PoisonedWeapons = 18,
    MutatorChurch = 19,
    MutatorHousekb = 20,
    MutatorScrapper = 21,
    MutatorEmpireVidiza = 22,
    MutatorZavozad = 23,
    MutatorPhalanx = 24,
    InvincibilityOnShieldDown = 25,
    DamagesOnShieldDown = 26,
    BattleshipDamagesBlanket = 27,
    IgnoreFleeSlowDown = 28,
    AdvanceHcoAbility = 29,
};

}  // namespace Velmora::PlayerStatus
