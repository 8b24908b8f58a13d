#pragma once

#include "1_foundation/engine/Subscription.h"

namespace Velmora::App {

// Hands the input toolkit what it reads from the game above it: the cursor look and the ring's
// colours from the configuration, the controller icons from the configuration, and whether the
// profile has done its first expedition. Called once the configuration is loaded.
void WireInputToolkit();

// The device options that apply before any menu: the frame limit, and with a window the stored
// window size and mode fitted to the chosen aspect ratio; then the stored volumes go to the sound
// engine. A run without a window has no screen to fit and writes no window size.
void ApplyDeviceOptions(bool hasWindow);

// The battlefield asks whether a fight may offer surrender: not without a run (nobody to accept it),
// else as the dialog in progress allows (a story, boss or local ruler dialog does not), and yes
// when no dialog is in progress.
void WireSurrenderPermission();

// Sound moments fired without an object of their own play on the root scene's object, else on the
// command centre's (a scene that runs alone).
void WireSoundObjects();

// The root keeps the low-life music flag as the player's battleship enters and leaves its low-life
// state in a fight; in confined mode there is no root and nothing is kept. It lasts as long as the
// caller keeps the subscription.
[[nodiscard]] Engine::Subscription WireFightMusicState();

}  // namespace Velmora::App
