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

// The parts of that line: the main screen's name, the screens loaded (in load order) and what is
// open over them.
std::string MainScreen();
std::vector<std::string> LoadedScreens();
std::vector<std::string> OpenOverScreens();

}  // namespace Velmora::App
