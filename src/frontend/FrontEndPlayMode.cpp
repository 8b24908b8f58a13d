/*
 * Answers which play mode the front end runs in: a forced mode first, then the configuration's,
 * then Normal when there is no configuration.
 */
#include "frontend/FrontEndPlayMode.h"

#include "definitions/Configuration.h"
#include "definitions/GameConfig.h"

namespace Velmora::FrontEnd {

namespace {
std::optional<PlayMode>& Forced() {
    // Built on first use, so it is ready however early a caller asks.
    static std::optional<PlayMode> forced;
    return forced;
}
}  // namespace

PlayMode FrontEndPlayMode::Current() {
    if (Forced()) return *Forced();
    const Configuration* configuration = GameConfig::Configuration();
    return configuration != nullptr ? configuration->PlayMode() : PlayMode::Normal;
}

void FrontEndPlayMode::ForceForTests(std::optional<PlayMode> _mode) {
    // An empty optional ends the forcing.
    Forced() = _mode;
}

}  // namespace Velmora::FrontEnd
