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
    // A run stopped short of the chapter's end, left as it stands (end "stopped"): in this sector
    // (0: none), at the system one jump from its exit with its points met, before the jump there.
    int stopBeforeExitOfSector = 0;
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
    std::string end;  // "chapter end", "defeat", "stranded" (no fuel, no way on), "cap" or "stopped"
    int sectorReached = 0;
    int steps = 0;
    std::vector<BotRunSectorStart> sectors;
    std::vector<BotRunFight> fights;
    int dialogs = 0;
    std::string recap;                          // the awakening dialog the run opened on, if any
    std::vector<std::string> storyEnded;        // the story events the run saw to their end, in order
    std::vector<std::string> cutscenes;         // the cutscene scenes its dialogs played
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
// the chapter chosen as the main menu's chapter choice sets it, the profile's own run start on the
// settings' battleship and difficulty, with two officers drawn from the customization roster's
// filter, and, past the first start, the chapter's recap dialog; the story event due on the star map
// at each arrival; in each system every point in turn (the sun's refuel, the omni-forge, the shop by
// a seeded simple policy, the story event due there or else the point's event through a
// BotDialogSession, each fight through BotFight with its result applied to the run as the fight's end
// applies it and the dialog resumed after it, dialogs chained as the bridge chains them, then
// upgrades from the scrap left); then a jump, paid in fuel, to a connected system on a shortest way
// to the sector's exit (a seeded pick among them); the exit's boss, then the next sector, up to the
// chapter's end, or the settings' stop. Needs a loaded game and a profile (the current save state); leaves
// the run it played as the current run.
class BotRun {
public:
    static BotRunRecord Play(const BotRunSettings& _settings);
};

}  // namespace Velmora::Bot
