#pragma once

namespace Velmora::Fight {

// The abilities a battlefield unit can carry. Values are stored in saves and content.
enum class HcoAbilityName {
    Stealth = 0,
    ShieldGenerator = 1,
    Regen = 2,
    Kamikaze = 3,
    Decoy = 4,
    Stasis = 5,
    Nano = 6,
    Guerilla = 7,
    SuperStealth = 8,
    StealthEmp = 9,
    Mago = 10,
    Bull = 11,
    SuperLongRange = 12,
    Replicant = 13,
    BasicTechnology = 14,
    ScrapStealer = 15,
    AutoShield = 16,
    TeleportEmp = 17,
    Recycling = 18,
    AntiBattleshipBattery = 19,
    AntiSquadronBattery = 20,
    HealZone = 21,
    Parasite = 22,
    Poison = 23,
    FreeMove = 24,
    Ram = 25,
    IsolatedSystems = 26,
    Bombardier = 27,
    DamageAura = 28,
    ZavozadBossChargeUp = 29,
    Vanguard = 30,
};

}  // namespace Velmora::Fight
