#pragma once

#include "1_foundation/definitions/PlayMode.h"

#include <optional>

namespace Velmora::FrontEnd {

// The play mode the front-end screens follow: the configuration's (this build always plays
// Normal), unless a test forces demo or beta to try the screens those builds show.
class FrontEndPlayMode {
public:
    static PlayMode Current();
    static void ForceForTests(std::optional<PlayMode> _mode);
};

}  // namespace Velmora::FrontEnd
