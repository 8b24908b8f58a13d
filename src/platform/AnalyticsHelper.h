#pragma once

#include "engine/Json.h"

#include <string_view>

namespace Velmora::Outcomes {
class OutcomeResult;
}

namespace Velmora::Platform {

// The session's telemetry payload. Applied outcomes are written into it (context, resources, scrap
// worth, items); no service receives it on the desktop, a platform connector may send it. Filling
// it never fails and never changes the game.
class AnalyticsHelper {
public:
    // Makes the payload's "outcome" entry describe the applied outcome.
    static void OutcomeResult(const Outcomes::OutcomeResult& _result);
    // Makes the payload's "runStart" entry describe the run that starts.
    static void Runstart(int _chapterNumber, int _runSeed);
    // Makes the payload's "gameOver" entry name how the run ended.
    static void RunGameOver(std::string_view _gameOverType);

    static const Engine::Json& Payload() { return Data(); }
    // An empty payload (tests).
    static void Reset() { Data() = Engine::Json::object(); }

private:
    static Engine::Json& Data() {
        static Engine::Json payload = Engine::Json::object();
        return payload;
    }
};

}  // namespace Velmora::Platform
