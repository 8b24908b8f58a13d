#pragma once

#include "1_foundation/engine/Json.h"

namespace Velmora::App::Testing {

// The profile list of ended story events for a profile made by a test that stands past the first
// sector's opening: the steps through the premises system and the distress beacon, which ends the
// opening. The arrival is left to the test (it plays at the first launch point).
inline Engine::Json StoryOpeningEnded() {
    return Engine::Json::array({"story-c1-star", "story-c1-signal", "story-c1-outpost", "story-c1-raiders",
                                "story-c1-survivors", "story-c1-beacon"});
}

}  // namespace Velmora::App::Testing
