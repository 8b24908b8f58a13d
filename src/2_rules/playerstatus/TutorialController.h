#pragma once

#include "2_rules/playerstatus/ITutorialStarter.h"

#include "1_foundation/engine/Event.h"

#include <string_view>

namespace Velmora::CommandCenter {

// The way in to the tutorials from model code. The command centre registers its starter while it
// exists; without one no tutorial starts and the answer is false. The starter must outlive its
// registration. Whoever shows a lesson raises OnTutorialShowing, so the model (a fight in progress)
// can react to it without knowing the screen.
class TutorialController {
public:
    static bool TryStartTutorial(std::string_view _key, float _delay, bool _force) {
        ITutorialStarter* starter = Slot();
        return starter != nullptr && starter->TryStartTutorial(_key, _delay, _force);
    }
    static void SetStarter(ITutorialStarter* _starter) { Slot() = _starter; }
    static void Reset() { Slot() = nullptr; }

    // Raised each time a lesson shows on screen.
    static Engine::Event<>& OnTutorialShowing() {
        static Engine::Event<> showing;
        return showing;
    }

private:
    static ITutorialStarter*& Slot() {
        static ITutorialStarter* starter = nullptr;
        return starter;
    }
};

}  // namespace Velmora::CommandCenter
