#pragma once

namespace Velmora::Fight {

// Whether an order can be given now, and if not why; shared with the enemy admiral's scoring.
enum class ApplicabilityResult {
    Applicable = 0,
    WeaponDamaged = 1,
    DockDamaged = 2,
    WeaponUndeployed = 3,
    NoSuitableSquadron = 4,
    NoSuitableWeapon = 5,
    NoSuitableTarget = 6,
    ConditionNotMet = 7,
    NoCritical = 8,
    AIMaxExecutionCountReached = 9,
    AICostInefficient = 10,
    FrequencyCriteriaNotMatched = 11,
    ActionNotReadyYet = 12,
    ActionAlreadyInProgress = 13
};

}  // namespace Velmora::Fight
