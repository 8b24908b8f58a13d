#pragma once

namespace Velmora {

// The process-wide flags of the intro cutscene, which screens far below it raise: the chapter-four
// ending's dialog trigger (through the dialog host), the defeat screen's restart-and-recap button,
// the main menu's chapter refresh. The intro reads and clears them; the cutscene controller and the
// loading screen read the chapter-four one.
struct IntroCutsceneFlags {
    static inline bool isFromChapterFour = false;
    static inline bool isFromRestartAndRecap = false;
    static inline bool refreshDialog = false;

    // All three cleared (tests).
    static void Reset() {
        isFromChapterFour = false;
        isFromRestartAndRecap = false;
        refreshDialog = false;
    }
};

}  // namespace Velmora
