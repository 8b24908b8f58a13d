#pragma once

namespace Velmora::Outcomes {

// The kinds of change an outcome makes to the run. Stored as the integer value.
enum class OutcomeItemType {
    Fuel = 0,
    Scrap = 1,
    Commando = 2,
    Fight = 3,
    Event = 4,
    BattleshipWeapon = 5,
    Officer = 6,
    Squadron = 7,
    WreckSquadron = 8,
    HurtOfficer = 9,
    KillOfficer = 10,
    HullChange = 11,
    AuxiliarySystem = 12,
    HealOfficer = 13,
    HealSquadron = 14,
    Upgrade = 15,
    AlertChange = 16,
    ScrapStolen = 17,
    Quest = 18,
    ScrapScrapper = 19,
    InhibitedFight = 20,
};

}  // namespace Velmora::Outcomes
