#pragma once

#include "7_shell/commandcenter/tutorial/TutorialKey.h"

#include "1_foundation/engine/Json.h"

#include <string>

namespace Velmora::App::Testing {

// The profile list of ended lessons holding every lesson a screen offers: a profile made by a test
// then plays its replay without a lesson in the way.
inline Engine::Json EveryOfferedLessonEnded() {
    Engine::Json keys = Engine::Json::array();
    for (Tutorial::TutorialKey key : Tutorial::TutorialKeys::All()) {
        if (Tutorial::TutorialKeys::IsOffered(key))
            keys.push_back(std::string(Tutorial::TutorialKeys::Name(key)));
    }
    return keys;
}

}  // namespace Velmora::App::Testing
