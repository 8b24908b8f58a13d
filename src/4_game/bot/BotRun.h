#pragma once

#include "1_foundation/definitions/Difficulty.h"

#include <string>
#include <vector>

namespace Velmora::Bot {

// How a headless run is started and bounded.
struct BotRunSettings {
    int seed = 1;
    std::string battleshipId = "player-empire";
    Difficulty difficulty = Difficulty::Normal;
    int chapter = 1;
    int maxSteps = 400;              // jumps, events, fights and purchases together
    float fightCapSeconds = 600.0f;  // fight clock allowed to each fight
};

// The battleship's state when the fleet enters a sector.
struct BotRunSectorStart {
    int sector = 0;
    float hull = 0.0f;
    int scrap = 0;
    int fuel = 0;
};

// One fight of a headless run.
struct BotRunFight {
    int sector = 0;
    std::string enemyId;
    bool boss = false;
    std::string outcome;  // as BotFightRecord's
    float clock = 0.0f;
};

// What a headless run left.
struct BotRunRecord {
    std::string end;  // "chapter end", "defeat", "stranded" (no fuel, no way on) or "cap"
    int sectorReached = 0;
    int steps = 0;
    std::vector<BotRunSectorStart> sectors;
    std::vector<BotRunFight> fights;
    int dialogs = 0;
    std::vector<std::string> noChoiceAt;        // events whose dialog offered nothing to take
    std::vector<std::string> unfinishedEvents;  // events whose dialog neither ended nor led to a fight
    int purchases = 0;
    int upgrades = 0;
    int forged = 0;
    int expeditions = 0;
    int refuels = 0;
    std::string journal;
};

// Plays a whole chapter headless from a new run of the seed, as a player would on the model's rules:
// the profile's own run start on the settings' battleship, difficulty and chapter, with two officers
// drawn from the customization roster's filter; in each system every point in turn (the sun's
// refuel, the omni-forge, the shop by a seeded simple policy, the event through BotDialog and its
// fight through BotFight, the fight's result applied to the run as the fight's end applies it, then
// upgrades from the scrap left); then a jump, paid in fuel, to a connected system on a shortest way
// to the sector's exit (a seeded pick among them); the exit's boss, then the next sector, up to the
// chapter's end. Expeditions are left alone. Needs a loaded game and a profile (the current
// save state); leaves the run it played as the current run.
class BotRun {
public:
    static BotRunRecord Play(const BotRunSettings& _settings);
};

}  // namespace Velmora::Bot
