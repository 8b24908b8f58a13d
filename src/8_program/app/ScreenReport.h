#pragma once

#include <string>
#include <vector>

namespace Velmora::App {

// What the player has in front of them, in one line for a run of a fixed number of frames (tests
// and screenshots): the game state's main screen, the screens loaded, then what is open over them,
// as
//   "main Menu, screens Menu; open: options, question"
// The root scene is left out: it is always there. A fight whose clock is stopped reads "fight
// paused" among what is open, and an officer's card on the bridge "officer card <officer id>".
std::string DescribeScreen();

// In a fight, what the player has done in it, in one line (tests read it):
//   "fight squadrons out 1, officers seated 1, orders deploy 1, move 1, fire 1, undeploy 0,
//    waypoints 2, enemy squadrons 3; card shown"
// counting the player's squadrons on the battlefield, the officers sitting in the rooms' seats,
// the player admiral's orders still in its history (a deploy puts a unit in a dock), the
// waypoints still ahead on the player's squadrons' routes, the enemy's squadrons on the
// battlefield (reinforcements included once they are in), and whether a unit's card is up
// (the fight's popups or the command centre's) ("no card" otherwise). Empty outside a fight.
std::string DescribeFight();

// The parts of that line: the main screen's name, the screens loaded (in load order) and what is
// open over them.
std::string MainScreen();
std::vector<std::string> LoadedScreens();
std::vector<std::string> OpenOverScreens();

}  // namespace Velmora::App
