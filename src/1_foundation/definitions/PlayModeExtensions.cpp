/*
 * Maps each play mode to its last chapter and sector, and derives the largest of each by asking
 * about the modes in kModes. An unlisted value is reported and answered with 0.
 */
#include "1_foundation/definitions/PlayModeExtensions.h"

#include "1_foundation/engine/PlatformLog.h"

#include <algorithm>
#include <array>
#include <string>

namespace Velmora {
namespace {

// A new mode must be added here too, or the two maxima leave it out.
constexpr std::array<PlayMode, 3> kModes = {PlayMode::Normal, PlayMode::Demo, PlayMode::Beta};

void ReportUnhandled(PlayMode _mode) {
    Engine::PlatformLog::Assert("Unhandled play mode value " + std::to_string(static_cast<int>(_mode)));
}

}  // namespace

int PlayModeExtensions::GetLastChapterNumber(PlayMode _mode) {
    // Without a default case, a compiler with switch warnings on can point out a mode that has no
    // answer.
    switch (_mode) {
        case PlayMode::Normal:
            return 6;
        case PlayMode::Demo:
            return 1;
        case PlayMode::Beta:
            return 6;
    }
    ReportUnhandled(_mode);
    return 0;
}

int PlayModeExtensions::GetLastSectorNumber(PlayMode _mode) {
    switch (_mode) {
        case PlayMode::Normal:
            return 3;
        case PlayMode::Demo:
            return 2;
        case PlayMode::Beta:
            return 3;
    }
    ReportUnhandled(_mode);
    return 0;
}

int PlayModeExtensions::GetMaxChapterNumber() {
    int most = 0;
    for (PlayMode mode : kModes) most = std::max(most, GetLastChapterNumber(mode));
    return most;
}

int PlayModeExtensions::GetMaxSectorNumber() {
    // Normal 3, Demo 2 and Beta 3 give 3.
    int most = 0;
    for (PlayMode mode : kModes) most = std::max(most, GetLastSectorNumber(mode));
    return most;
}

}  // namespace Velmora
