/*
 * Answers which play mode applies: a forced one first, then the configuration's, then Normal when
 * there is no configuration.
 */
#include "7_shell/frontend/FrontEndPlayMode.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"

namespace Velmora::FrontEnd {

namespace {
std::optional<PlayMode>& Forced() {
    static std::optional<PlayMode> forced;
    return forced;
}
}  // namespace

PlayMode FrontEndPlayMode::Current() {
    if (Forced()) return *Forced();
    const Configuration* configuration = GameConfig::Configuration();
    return configuration != nullptr ? configuration->PlayMode() : PlayMode::Normal;
}

// An empty optional lifts the override, so Current reads the configuration again.
void FrontEndPlayMode::ForceForTests(std::optional<PlayMode> _mode) {
    Forced() = _mode;
}

}  // namespace Velmora::FrontEnd
