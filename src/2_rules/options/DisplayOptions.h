#pragma once

#include "1_foundation/engine/ScreenResolution.h"

#include <string>
#include <vector>

namespace Velmora::PlayerStatus {

// The desktop's display settings: the frame limit, the aspect ratio, the window size and the
// full-screen mode, kept in the stored settings. At start-up the frame limit is applied and the
// stored size is fitted to the chosen aspect ratio (at least 1280 × 720) and applied with the
// stored mode; the options screen edits the same settings through the list operations, which take
// effect at the next start (the frame limit at once). Mobile and console keep their own branches.
// All arithmetic on ratios is single precision.
class DisplayOptions {
public:
    static constexpr int TARGET_MIN_SCREEN_WIDTH = 1280;
    static constexpr int TARGET_MIN_SCREEN_HEIGHT = 720;
    static constexpr float TARGET_HEIGHT = 720.0f;
    // The fullscreen values of "Screenmanager Fullscreen mode".
    static constexpr int FULL_SCREEN_WINDOW_MODE = 1;
    static constexpr int WINDOWED_MODE = 3;

    // The resolution list keeps sizes below the minimum while set (a developer shortcut).
    static bool AllowAllResolution();
    static void SetAllowAllResolution(bool allow);

    // Consoles: 30 frames a second and -1; mobile and Switch: nothing and -1; elsewhere the desktop
    // rule, giving the index of the applied value in the acceptable values.
    static int FixFrameLimiterIfNeeded();
    // The stored limit, else 30 on an Intel graphics device and 60 otherwise; a value outside the
    // list is 60. Applied to the screen, not stored.
    static int FixFrameLimiterIfNeeded_Standalone();
    static void FixResolutionIfNeeded();
    static void FixResolutionIfNeeded_Mobile();
    static void FixResolutionIfNeeded_Standalone();

    // Width over height: the chosen ratio on desktop, the screen's own on mobile and console.
    static float TargetAspect();
    // The stored "w:h" among the supported ratios; the recommended 16:9 when it is not one.
    static int GetCurrentSupportedAspectRatioIndex();
    static bool MatchTargetAspect(int width, int height, float target);
    // The size cut to the aspect: a too-wide size loses width, a too-tall one loses height (an odd
    // height rising to a multiple of 8, never above the given height). Keeps the screen's refresh rate.
    static Engine::ScreenResolution GetFixedResolution_Standalone(int width, int height, float target);
    static bool IsSetToFullScreen();

    // --- The options screen's lists
    // One label per acceptable frame limit; the selection is FixFrameLimiterIfNeeded (applied).
    static std::vector<std::string> FrameLimiterLabels();
    // One label per supported ratio, the recommended one marked.
    static std::vector<std::string> AspectRatioLabels();

    // The entries of the resolution list and the screen sizes behind them.
    struct ResolutionList {
        std::vector<std::string> labels;
        std::vector<Engine::ScreenResolution> resolutions;
        int selected = 0;
        bool fullScreen = true;
    };
    // The screen's sizes, fitted to the target aspect, too small ones dropped, one entry per label;
    // the selection is the stored option size.
    static ResolutionList BuildResolutionList();

    // Stores the limit of that index and applies it at once.
    static void ChooseFrameLimiter(int index);
    // Stores the ratio of that index.
    static void ChooseAspectRatio(int index);
    // Stores the size as the option and its fitted form for the next start.
    static void ChooseResolution(const Engine::ScreenResolution& option);
    static void ChooseFullScreen(bool fullScreen);

    static void Reset();
};

}  // namespace Velmora::PlayerStatus
