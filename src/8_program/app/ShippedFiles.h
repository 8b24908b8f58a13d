#pragma once

#include <string>
#include <vector>

namespace Velmora::App {

// The files the game ships with beside its configuration and databases, without which a session
// cannot be played: the input configuration (no key or pad button would work), the scene layouts
// (a screen that cannot open), the font table (every text drawn as boxes) and the language packs
// of the interface and of the dialogs (every text a missing key), and every other file the game
// reads as it plays (animations, state machines, icons, fight templates, skeletons, timelines,
// materials, the sound table, the sounds and the pictures). Each is read by its own reader before
// the game starts; a fault keeps the game from starting with that reader's error (file, line and
// column for a text file), before any save is read, so a damaged install never touches the
// player's saves.
class ShippedFiles {
public:
    // The faults found in the content folder in use, in a stable order; empty when all read whole.
    // Loads the input configuration and the font table as a side effect (the game's own first load).
    static std::vector<std::string> Check();
    // The faults of the files read as the game plays (the last kinds above), in the same order:
    // part of Check, and of the content author's check.
    static std::vector<std::string> CheckPlayFiles();
};

}  // namespace Velmora::App
