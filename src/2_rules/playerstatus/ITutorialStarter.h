#pragma once

#include <string_view>

namespace Velmora::CommandCenter {

// What starts the one-time tutorials: the command centre's tutorial controller implements it.
class ITutorialStarter {
public:
    virtual ~ITutorialStarter() = default;

    // Starts the tutorial of that key after `_delay` seconds (or queues it behind the one showing)
    // unless the profile has already ended it; `_force` starts it regardless. True when started or
    // queued.
    virtual bool TryStartTutorial(std::string_view _key, float _delay, bool _force) = 0;
};

}  // namespace Velmora::CommandCenter
