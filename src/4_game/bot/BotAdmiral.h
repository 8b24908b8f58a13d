#pragma once

#include "1_foundation/definitions/BattleshipRoom.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "4_game/fight/flow/AbstractAdmiralController.h"

#include <memory>
#include <vector>

namespace Velmora::Fight {
class BattleshipStateForFight;
class Dock;
class HexCell;
class IDock;
}  // namespace Velmora::Fight

namespace Velmora::Bot {

// The player's side of a headless fight, played with what a player has: it launches every
// squadron and weapon a free dock takes, seats every officer in a free support dock (of the room
// its ability serves when one is free), fires every
// ready weapon at the nearest enemy squadron or else at the enemy battleship's part of the room it
// chose (a seeded pick at the start of the fight) and sends idle squadrons after the nearest
// enemy. It looks once a second of fight clock.
class BotAdmiral : public Fight::AbstractAdmiralController {
public:
    BotAdmiral(Fight::BattleshipStateForFight& _own, Fight::BattleshipStateForFight& _enemy,
               Tools::SeededRandomizer _randomizer);
    PlayerStatus::Team Team() const override { return PlayerStatus::Team::player; }

    void Think(float _now);
    // A seeded answer to the enemy's offer to surrender: true to take it.
    bool AcceptsSurrender();
    PlayerStatus::BattleshipRoom FocusRoom() const { return focus; }

private:
    void LaunchAndSeat();
    void FireWeapons();
    void SendSquadrons();
    const Fight::HexCell* OwnHome() const;
    static std::shared_ptr<Fight::Dock> FreeDock(const std::vector<std::shared_ptr<Fight::IDock>>& _docks);

    Fight::BattleshipStateForFight& own;
    Fight::BattleshipStateForFight& enemy;
    Tools::SeededRandomizer randomizer;
    PlayerStatus::BattleshipRoom focus;
    float nextLook = 0.0f;
    int shots = 0;
};

}  // namespace Velmora::Bot
