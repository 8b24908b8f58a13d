#pragma once

namespace Velmora::UI {

// Whether a single screen runs alone, without the root scene (no saves, no scene flow). The game
// configuration sets it; the toolkit reads it.
class ConfinedMode {
public:
    static bool IsOn();
    static void Set(bool on);
};

}  // namespace Velmora::UI
