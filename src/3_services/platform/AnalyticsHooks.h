#pragma once

#include <functional>
#include <string_view>

namespace Velmora::Outcomes {
class OutcomeResult;
}

namespace Velmora::Platform {

// Where the run state tells telemetry about a run that starts, a run that ends and an applied
// outcome. The payloads read the run, so their builder sits above the run state and installs
// itself here at start-up; with nothing installed the calls do nothing. Calling never fails and
// never changes the game.
class AnalyticsHooks {
public:
    struct Sink {
        std::function<void()> runStart;
        std::function<void(std::string_view)> runGameOver;
        std::function<void(const Outcomes::OutcomeResult&)> outcomeResult;
    };

    static void Runstart();
    // `_gameOverType`: victory, defeat, restart or returnToMenu.
    static void RunGameOver(std::string_view _gameOverType);
    static void OutcomeResult(const Outcomes::OutcomeResult& _result);

    static void Install(Sink _sink);
    // Nothing installed (tests).
    static void Reset();
};

}  // namespace Velmora::Platform
