#pragma once

#include "1_foundation/engine/Component.h"

#include <string>

namespace Velmora::Platform {

// The marketing tracker's launch event. This edition sends nothing: the endpoint and the key are
// deployment settings, empty here, and no instance is ever set.
class GameSightTracker : public Engine::ComponentOf<GameSightTracker> {
public:
    std::string apiUri;
    std::string apiKey;

    static GameSightTracker* Instance();
    void SendGameLaunchEventAsync() {}
};

}  // namespace Velmora::Platform
