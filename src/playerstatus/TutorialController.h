#pragma once

#include "playerstatus/ITutorialStarter.h"

#include <string_view>

namespace Velmora::CommandCenter {

// The way in to the tutorials from model code. The command centre registers its starter while it
// exists; without one no tutorial starts and the answer is false. The starter must outlive its
// registration.
class TutorialController {
public:
    static bool TryStartTutorial(std::string_view _key, float _delay, bool _force) {
        ITutorialStarter* starter = Slot();
        return starter != nullptr && starter->TryStartTutorial(_key, _delay, _force);
    }
    static void SetStarter(ITutorialStarter* _starter) { Slot() = _starter; }
    static void Reset() { Slot() = nullptr; }

private:
    static ITutorialStarter*& Slot() {
        static ITutorialStarter* starter = nullptr;
        return starter;
    }
};

}  // namespace Velmora::CommandCenter
