/*
 * Resolves each tuning record through a chain of fallbacks, so callers get a reference whether or
 * not a fight or a configuration exists. The choice is made afresh on each call, and so may change
 * when a battlefield starts or ends.
 */
#include "fight/flow/FightTuning.h"

#include "fight/flow/Battlefield.h"

#include "definitions/AuxiliarySystemConfiguration.h"
#include "definitions/Configuration.h"
#include "definitions/FightConfiguration.h"
#include "definitions/GameConfig.h"
#include "definitions/OfficerConfiguration.h"

namespace Velmora::Fight {

namespace {

// The battlefield's own configuration wins over the global one; the result is null when neither is
// there.
const Configuration* Loaded() {
    if (Battlefield* battlefield = Battlefield::Instance()) {
        if (const Configuration* configuration = battlefield->GameConfiguration()) return configuration;
    }
    return GameConfig::Configuration();
}

}  // namespace

// Unlike the other two records, this one can be overridden by the battlefield itself, which is
// asked before Loaded.
const FightConfiguration& FightTuning::Fight() {
    if (Battlefield* battlefield = Battlefield::Instance()) {
        if (const FightConfiguration* fight = battlefield->FightConfig()) return *fight;
    }
    if (const Configuration* configuration = Loaded()) return configuration->FightConfiguration();
    // Static, because the caller receives a reference that must outlive this call.
    static const FightConfiguration defaults;
    return defaults;
}

const AuxiliarySystemConfiguration& FightTuning::AuxiliarySystems() {
    if (const Configuration* configuration = Loaded()) return configuration->AuxiliarySystemsConfig();
    static const AuxiliarySystemConfiguration defaults;
    return defaults;
}

const OfficerConfiguration& FightTuning::Officers() {
    if (const Configuration* configuration = Loaded()) return configuration->OfficerConfiguration();
    static const OfficerConfiguration defaults;
    return defaults;
}

}  // namespace Velmora::Fight
