/*
 * Supplies the church damage and preload figures as static functions, usable without an instance,
 * and runs the MutatorChurch rules during a fight. InitForFight starts those rules, Update steps
 * them and CleanAfterFight stops them.
 */
#include "2_rules/playerstatus/mutators/MutatorChurch.h"

#include "1_foundation/definitions/AuxiliarySystemConfiguration.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"

#include <cmath>

namespace Velmora::PlayerStatus {

namespace {
// Default settings stand in while there is no configuration, and being static they can be returned
// by reference.
const AuxiliarySystemConfiguration& Tuning() {
    static const AuxiliarySystemConfiguration defaults;
    const Configuration* configuration = GameConfig::Configuration();
    return configuration == nullptr ? defaults : configuration->AuxiliarySystemsConfig();
}
}  // namespace

MutatorChurch::MutatorChurch(PlayerStatus::BattleshipState& _battleshipState)
    : AuxiliarySystem(AuxiliarySystemType::MutatorChurch, _battleshipState, true) {}

// The default rounding mode sends exact halves to the even neighbour.
float MutatorChurch::GetMaxDamage(float _damage) {
    // With a factor of 1.5, damage 3 becomes 4.5 and returns 4, while damage 5 becomes 7.5 and
    // returns 8.
    return std::nearbyint(Tuning().MutatorChurchSquadronDamageFactorBonus() * _damage);
}

float MutatorChurch::GetMinDamage(float _damage) {
    return std::nearbyint(Tuning().MutatorChurchSquadronDamageFactorMalus() * _damage);
}

float MutatorChurch::WeaponPreloadPercent() {
    return Tuning().MutatorChurchPreLoadPercent();
}

void MutatorChurch::InitForFight(const std::shared_ptr<IBattleshipStateForFight>& _battleshipStateForFight) {
    StartFightRules(_battleshipStateForFight);
}

void MutatorChurch::CleanAfterFight(const std::shared_ptr<IBattleshipStateForFight>&) {
    StopFightRules();
}

void MutatorChurch::Update(float _deltaTime) {
    // This override replaces the base Update, so the base step has to be called by hand before the
    // fight rules get theirs.
    AuxiliarySystem::Update(_deltaTime);
    UpdateFightRules(_deltaTime);
}

}  // namespace Velmora::PlayerStatus
