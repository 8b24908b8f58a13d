/*
 * Computes the fight values that need more than a stored number. Some come from the current run,
 * which is asked anew at each call and may be absent. Environment rolls turn a sector into a
 * chance and then draw from the caller's randomizer. Healing per step and the time left to full
 * life share one repair-time helper, so the forecast matches the actual rate.
 */
#include "1_foundation/definitions/FightConfiguration.h"

#include "1_foundation/definitions/CurrentRun.h"
#include "1_foundation/definitions/DifficultyConfiguration.h"

#include "1_foundation/engine/PlatformLog.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Velmora {

namespace {

// Null covers both a missing run and a run without a difficulty record, so callers need a single
// test.
const DifficultyConfiguration* CurrentDifficulty() {
    const ICurrentRun* run = CurrentRun::Get();
    return run == nullptr ? nullptr : run->CurrentDifficultyConfiguration();
}

}  // namespace

float FightConfiguration::AdditionalEnemySquadronLockDuration() const {
    const DifficultyConfiguration* difficulty = CurrentDifficulty();
    return difficulty == nullptr ? 0.0f : difficulty->AdditionalEnemySquadronLockDuration();
}

float FightConfiguration::VisitedSectorPOIForDifficultyIncrease() const {
    const DifficultyConfiguration* difficulty = CurrentDifficulty();
    return difficulty == nullptr ? 0.0f
                                 : static_cast<float>(difficulty->VisitedSectorPOIForDifficultyIncrease());
}

bool FightConfiguration::RollHasEnvironment(Tools::SeededRandomizer& _randomizer) const {
    const ICurrentRun* run = CurrentRun::Get();
    // Drawing with chance 0 keeps the seeded sequence in step with the case inside a run.
    if (run == nullptr) return _randomizer.TestPercent(0.0f);
    return RollHasEnvironmentForSector(run->SectorNumber(), _randomizer);
}

bool FightConfiguration::RollHasEnvironmentForSector(int _sector,
                                                     Tools::SeededRandomizer& _randomizer) const {
    float chance = 0.0f;
    // Sector 1 reads entry 0; sector 0 becomes -1 and fails the range test.
    const int index = _sector - 1;
    if (index >= 0 && index < static_cast<int>(environmentChanceBySector.size())) {
        chance = environmentChanceBySector[static_cast<std::size_t>(index)];
    } else {
        Engine::PlatformLog::Assert("environmentChance not set for sector " + std::to_string(_sector));
    }
    return _randomizer.TestPercent(chance);
}

float FightConfiguration::GetDockedSquadronRepairTime(
    bool _withAuxiliarySystem, bool _withActiveVidizaMutator,
    const AuxiliarySystemConfiguration& _auxiliarySystems) const {
    float repairTime = dockedSquadronRepairTime;
    // The factors multiply, so both flags together stack: factors of 0.5 and 0.8 would turn 80
    // seconds into 32.
    if (_withAuxiliarySystem) repairTime *= _auxiliarySystems.RepairSquadronTimeFactor();
    if (_withActiveVidizaMutator)
        repairTime *= _auxiliarySystems.MutatorEmpireVidizaRepairSquadronTimeFactor();
    return repairTime;
}

float FightConfiguration::GetAmountHealed(float _deltaTime, float _maxLife, float _currentLife,
                                          bool _withAuxiliarySystem, bool _withActiveVidizaMutator,
                                          const AuxiliarySystemConfiguration& _auxiliarySystems) const {
    const float repairTime =
        GetDockedSquadronRepairTime(_withAuxiliarySystem, _withActiveVidizaMutator, _auxiliarySystems);
    const float missing = _maxLife - _currentLife;
    // The rate follows full life, not missing life. With 400 life and 80 seconds it is 5 per
    // second, so a step of 0.5 heals 2.5, or 2 if only 2 are missing.
    const float perSecond = _maxLife / repairTime;
    const float healed = perSecond * _deltaTime;
    return std::min(missing, healed);
}

float FightConfiguration::GetTimeBeforeHealed(float _maxLife, float _currentLife, bool _withAuxiliarySystem,
                                              bool _withActiveVidizaMutator,
                                              const AuxiliarySystemConfiguration& _auxiliarySystems) const {
    const float repairTime =
        GetDockedSquadronRepairTime(_withAuxiliarySystem, _withActiveVidizaMutator, _auxiliarySystems);
    const float missing = _maxLife - _currentLife;
    const float scaled = missing * repairTime;
    // Needs a maximum life above zero. Missing 100 of 400 life with a repair time of 80 gives 20
    // seconds.
    return scaled / _maxLife;
}

float FightConfiguration::GetMeltDownDamage(float _life) const {
    // Single precision, rounded half to even as the default rounding mode does.
    const float share = meltdownDamagePercent * _life;
    // Only the share is rounded: with the defaults, a life of 15 gives 4.5, which rounds to 4, for
    // a damage of 34.
    return meltdownMinDamage + std::nearbyint(share);
}

}  // namespace Velmora
