/*
 * Forwards run events to one process-wide set of callbacks, testing each before use because
 * calling an empty std::function throws.
 */
#include "3_services/platform/AnalyticsHooks.h"

#include <utility>

namespace Velmora::Platform {

namespace {

// Built on first use, so it exists however early a hook is called.
AnalyticsHooks::Sink& Installed() {
    static AnalyticsHooks::Sink sink;
    return sink;
}

}  // namespace

void AnalyticsHooks::Runstart() {
    if (Installed().runStart) Installed().runStart();
}

void AnalyticsHooks::RunGameOver(std::string_view _gameOverType) {
    if (Installed().runGameOver) Installed().runGameOver(_gameOverType);
}

void AnalyticsHooks::OutcomeResult(const Outcomes::OutcomeResult& _result) {
    if (Installed().outcomeResult) Installed().outcomeResult(_result);
}

void AnalyticsHooks::Install(Sink _sink) {
    Installed() = std::move(_sink);
}

void AnalyticsHooks::Reset() {
    Installed() = Sink{};
}

}  // namespace Velmora::Platform
