#pragma once

#include <string>

namespace Velmora::Bot {

// What one headless fight left.
struct BotFightRecord {
    std::string outcome;  // "victory", "surrender", "defeat", "unfinished" or "not set up"
    float clock = 0.0f;   // seconds of fight clock played
    std::string enemyId;
    bool enemyIsBoss = false;
    float playerHull = 0.0f;  // the player battleship's hull left
    float enemyHull = 0.0f;   // the enemy battleship's
    std::string journal;      // every order of the player's side, every unit appearing, the end
};

// Plays the player state's current fight descriptor headless: the fight builder lays it out, the
// enemy admiral plays its side and a BotAdmiral the player's, stepped at a fixed step for at most
// `_capSeconds` of fight clock. The seed drives the player's side only; everything else comes from
// the descriptor. Leaves no fight behind.
class BotFight {
public:
    static BotFightRecord Play(int _seed, float _capSeconds, float _step = 1.0f / 30.0f);
};

}  // namespace Velmora::Bot
