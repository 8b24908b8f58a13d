/*
 * Resolves tuning records through a chain of fallbacks, from the battlefield in progress to the
 * global configuration and last to default-constructed records. Nothing is cached between calls,
 * so a battlefield that starts or ends changes the answer of the next call.
 */
#include "2_rules/fight/model/FightTuning.h"

#include "2_rules/fight/model/BattlefieldGround.h"

#include "1_foundation/definitions/AuxiliarySystemConfiguration.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/FightConfiguration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/OfficerConfiguration.h"
#include "1_foundation/engine/PlatformLog.h"

#include <string>

namespace Velmora::Fight {

namespace {

const Configuration* Loaded() {
    // A battlefield that carries its own configuration takes precedence over the global one; the
    // result may still be null, which callers test.
    if (const IBattlefieldGround* battlefield = BattlefieldGround::Instance()) {
        if (const Configuration* configuration = battlefield->GameConfiguration()) return configuration;
    }
    return GameConfig::Configuration();
}

template <class T>
const T& Missing(const char* _what) {
    Engine::PlatformLog::Assert(std::string("No configuration is loaded: the fight reads the built-in ") +
                                _what);
    // One default record exists per type and lives until the program ends, so the returned
    // reference stays valid. The report above is repeated at each call.
    static const T defaults;
    return defaults;
}

}  // namespace

const FightConfiguration& FightTuning::Fight() {
    if (const IBattlefieldGround* battlefield = BattlefieldGround::Instance()) {
        if (const FightConfiguration* fight = battlefield->FightConfig()) return *fight;
    }
    // Also reached when a battlefield exists but was given no fight settings of its own.
    if (const Configuration* configuration = Loaded()) return configuration->FightConfiguration();
    return Missing<FightConfiguration>("fight tuning");
}

const AuxiliarySystemConfiguration& FightTuning::AuxiliarySystems() {
    if (const Configuration* configuration = Loaded()) return configuration->AuxiliarySystemsConfig();
    return Missing<AuxiliarySystemConfiguration>("auxiliary-system tuning");
}

const OfficerConfiguration& FightTuning::Officers() {
    if (const Configuration* configuration = Loaded()) return configuration->OfficerConfiguration();
    return Missing<OfficerConfiguration>("officer tuning");
}

}  // namespace Velmora::Fight
