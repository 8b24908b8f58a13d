#pragma once

#include "2_rules/playerstatus/IAuxiliarySystemFightRules.h"

#include "1_foundation/definitions/Team.h"

#include <functional>
#include <memory>

namespace Velmora {
class AuxiliarySystemConfiguration;
class FightConfiguration;
}  // namespace Velmora

namespace Velmora::PlayerStatus {
class AuxiliarySystem;
}

namespace Velmora::Fight {

class Battlefield;
class BattleshipStateForFight;
class HexCellObject;

// Base of the battlefield half of an auxiliary system or faction mutator: it keeps the system (as
// the source of every mark it puts on units), its side and its battleship's fight wrapper, starts
// once, steps only while a battlefield exists, and ends once. Ending never reads the battleship's
// state, so it also runs safely while the system or its battleship goes away.
class AuxiliarySystemFightRules : public PlayerStatus::IAuxiliarySystemFightRules {
public:
    AuxiliarySystemFightRules(PlayerStatus::AuxiliarySystem& _system, BattleshipStateForFight& _battleship);

    // The rules of the system's kind, or null for a kind that acts off the battlefield.
    static std::unique_ptr<PlayerStatus::IAuxiliarySystemFightRules> Create(
        PlayerStatus::AuxiliarySystem& _system, BattleshipStateForFight& _battleship);

    void InitForFight() final;
    void Update(float _deltaTime) final;
    void CleanAfterFight() final;

protected:
    virtual void OnInitForFight() = 0;
    virtual void OnUpdate(float /*_deltaTime*/) {}
    virtual void OnCleanAfterFight() = 0;

    // The system itself, the source of the marks; valid from start to end.
    PlayerStatus::AuxiliarySystem& System() const { return system; }
    const void* Source() const { return &system; }
    PlayerStatus::Team Team() const { return team; }
    // The battleship's fight wrapper while it exists.
    std::shared_ptr<BattleshipStateForFight> Battleship() const { return battleshipForFight.lock(); }
    static Battlefield* CurrentBattlefield();
    static const AuxiliarySystemConfiguration& Tuning();
    static const FightConfiguration& FightTuning();
    // Every registered unit of that side (battleship parts included), or only its squadrons.
    static void ForEachUnit(PlayerStatus::Team _team, const std::function<void(HexCellObject&)>& _action);
    static void ForEachSquadron(PlayerStatus::Team _team, const std::function<void(HexCellObject&)>& _action);

private:
    PlayerStatus::AuxiliarySystem& system;
    PlayerStatus::Team team;
    std::weak_ptr<BattleshipStateForFight> battleshipForFight;
    bool started = false;
    bool ended = false;
};

}  // namespace Velmora::Fight
