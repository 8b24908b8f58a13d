#pragma once

namespace Velmora::Outcomes {

// Where an outcome comes from; shown by the outcome panel and read by the run's bookkeeping.
enum class OutcomeContext {
    Unknown = 0,
    ExpeditionSuccess = 1,
    ExpeditionFailure = 2,
    EventOutcome = 3,
    FightDefeat = 4,
    FightVictory = 5,
    FightVictoryInHostilePOI = 6,
    PrepareToFight = 7,
    ExpeditionRetreatWithoutScrap = 8,
    ExpeditionRetreatWithoutInjured = 9,
    ShopBuy = 10,
    Upgrade = 11,
    MoveBetweenPoi = 12,
    MoveBetweenSystem = 13,
    WaitAndRefuel = 14,
    SunRefuel = 15,
    ShopSell = 16,
    ExpeditionSkillBuy = 17,
};

}  // namespace Velmora::Outcomes
