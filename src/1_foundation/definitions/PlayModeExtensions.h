#pragma once

#include "1_foundation/definitions/PlayMode.h"

namespace Velmora {

// How many chapters and sectors each kind of build has.
class PlayModeExtensions {
public:
    // 6 for Normal, 1 for Demo, 6 for Beta; 0 with a report for any other value.
    static int GetLastChapterNumber(PlayMode _mode);
    // 3 for Normal, 2 for Demo, 3 for Beta; 0 with a report for any other value.
    static int GetLastSectorNumber(PlayMode _mode);
    static int GetMaxChapterNumber();
    static int GetMaxSectorNumber();
};

}  // namespace Velmora
