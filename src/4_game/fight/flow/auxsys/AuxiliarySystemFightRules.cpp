/*
 * Creates the fight rules that match an auxiliary system's type and runs their life cycle. Create
 * picks the class; InitForFight, Update and CleanAfterFight then guard the hooks that derived
 * classes fill in, using the started and ended flags so that each hook runs only in its phase. The
 * static helpers give those classes the current battlefield, the tuning values and a way to act on
 * a side's units.
 */
#include "4_game/fight/flow/auxsys/AuxiliarySystemFightRules.h"

#include "2_rules/fight/model/FightTuning.h"
#include "2_rules/fight/model/HcoSquadron.h"
#include "2_rules/fight/model/HexCellObject.h"
#include "4_game/fight/flow/Battlefield.h"
#include "4_game/fight/flow/BattleshipStateForFight.h"
#include "4_game/fight/flow/auxsys/AdvanceAbilitiesRules.h"
#include "4_game/fight/flow/auxsys/ChurchRules.h"
#include "4_game/fight/flow/auxsys/CineticChargerRules.h"
#include "4_game/fight/flow/auxsys/DamagesBlanketRules.h"
#include "4_game/fight/flow/auxsys/EmpireVidizaRules.h"
#include "4_game/fight/flow/auxsys/HouseasRules.h"
#include "4_game/fight/flow/auxsys/HousekbRules.h"
#include "4_game/fight/flow/auxsys/OpportunistRules.h"
#include "4_game/fight/flow/auxsys/PhalanxRules.h"
#include "4_game/fight/flow/auxsys/PoisonedWeaponsRules.h"
#include "4_game/fight/flow/auxsys/QuickUndeployRules.h"
#include "4_game/fight/flow/auxsys/ShieldDownRules.h"
#include "4_game/fight/flow/auxsys/SquadronsModifierRules.h"
#include "4_game/fight/flow/auxsys/TacticalLogsRules.h"

#include "1_foundation/definitions/AuxiliarySystemConfiguration.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/FightConfiguration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/HcoAttributeModifierName.h"
#include "2_rules/playerstatus/AuxiliarySystem.h"

#include <vector>

namespace Velmora::Fight {

using PlayerStatus::AuxiliarySystemType;
using Type = Tools::AttributeModifierType;

// The battleship is held weakly, so these rules do not keep it alive. It must already be owned by
// a shared pointer here, or the weak pointer would be empty from the start.
AuxiliarySystemFightRules::AuxiliarySystemFightRules(PlayerStatus::AuxiliarySystem& _system,
                                                     BattleshipStateForFight& _battleship)
    : system(_system), team(_battleship.Team()), battleshipForFight(_battleship.weak_from_this()) {}

std::unique_ptr<PlayerStatus::IAuxiliarySystemFightRules> AuxiliarySystemFightRules::Create(
    PlayerStatus::AuxiliarySystem& _system, BattleshipStateForFight& _battleship) {
    using Modifier = SquadronsModifierRules::Modifier;
    // Shared by the systems that amount to a list of attribute modifiers and need no class of
    // their own. Capturing by reference is sound because the lambda is used only within this call.
    const auto modifiers = [&](std::vector<Modifier> _modifiers) {
        return std::make_unique<SquadronsModifierRules>(_system, _battleship, std::move(_modifiers));
    };
    switch (_system.Type()) {
        case AuxiliarySystemType::QuickUndeployer:
            return std::make_unique<QuickUndeployRules>(_system, _battleship);
        case AuxiliarySystemType::Boomer:
            // The tuned damage is added to what the attribute already holds, while the other
            // modifier lists here set theirs to 1.
            return modifiers(
                {{"DamageOnDeath", HcoAttribute::DamageOnDeath, Type::Add, Tuning().FarewellGiftDamage()}});
        case AuxiliarySystemType::CineticCharger:
            return std::make_unique<CineticChargerRules>(_system, _battleship);
        case AuxiliarySystemType::TacticalLogs:
            return std::make_unique<TacticalLogsRules>(_system, _battleship);
        case AuxiliarySystemType::Opportunist:
            return std::make_unique<OpportunistRules>(_system, _battleship);
        case AuxiliarySystemType::AsteroidFieldMapper:
            // One system yields two modifiers under a single key, told apart by their attribute.
            return modifiers({{"AsteroidFieldMapper", HcoAttribute::IgnoreAsteroidSlowdown, Type::Set, 1.0f},
                              {"AsteroidFieldMapper", HcoAttribute::CanStealthInAsteroid, Type::Set, 1.0f}});
        case AuxiliarySystemType::PoisonedWeapons:
            return std::make_unique<PoisonedWeaponsRules>(_system, _battleship);
        case AuxiliarySystemType::InvincibilityOnShieldDown:
            // Both shield-down systems use one class; the effect passed here is what separates
            // them.
            return std::make_unique<ShieldDownRules>(_system, _battleship,
                                                     ShieldDownRules::Effect::Invincibility);
        case AuxiliarySystemType::DamagesOnShieldDown:
            return std::make_unique<ShieldDownRules>(_system, _battleship, ShieldDownRules::Effect::Damages);
        case AuxiliarySystemType::BattleshipDamagesBlanket:
            return std::make_unique<DamagesBlanketRules>(_system, _battleship);
        case AuxiliarySystemType::IgnoreFleeSlowDown:
            return modifiers(
                {{"AuxSysIgnoreFleeSlowDown", HcoAttribute::IgnoreFleeSlowDown, Type::Set, 1.0f}});
        case AuxiliarySystemType::AdvanceHcoAbility:
            return std::make_unique<AdvanceAbilitiesRules>(_system, _battleship);
        case AuxiliarySystemType::MutatorHouseas:
            return std::make_unique<HouseasRules>(_system, _battleship);
        case AuxiliarySystemType::MutatorChurch:
            return std::make_unique<ChurchRules>(_system, _battleship);
        case AuxiliarySystemType::MutatorHousekb:
            return std::make_unique<HousekbRules>(_system, _battleship);
        case AuxiliarySystemType::MutatorEmpireVidiza:
            return std::make_unique<EmpireVidizaRules>(_system, _battleship);
        case AuxiliarySystemType::MutatorPhalanx:
            return std::make_unique<PhalanxRules>(_system, _battleship);
        default:
            // A type without fight rules gives null, so callers must check the result.
            return nullptr;
    }
}

void AuxiliarySystemFightRules::InitForFight() {
    if (started) return;
    // Set before the hook runs, so a nested or repeated call does not initialise twice.
    started = true;
    OnInitForFight();
}

void AuxiliarySystemFightRules::Update(float _deltaTime) {
    // Time reaches the hook only between start and clean-up and while a battlefield exists, so
    // OnUpdate can count on all three.
    if (!started || ended || CurrentBattlefield() == nullptr) return;
    OnUpdate(_deltaTime);
}

void AuxiliarySystemFightRules::CleanAfterFight() {
    // Cleaning before the start does nothing and leaves a later start possible. After a real
    // clean-up both flags stay set, so InitForFight and Update return early and the object serves
    // a single fight.
    if (!started || ended) return;
    ended = true;
    OnCleanAfterFight();
}

Battlefield* AuxiliarySystemFightRules::CurrentBattlefield() {
    return Battlefield::Instance();
}

const AuxiliarySystemConfiguration& AuxiliarySystemFightRules::Tuning() {
    // The namespace prefix makes plain that the tuning class is meant, not this class's member
    // function of the same name.
    return Fight::FightTuning::AuxiliarySystems();
}

const FightConfiguration& AuxiliarySystemFightRules::FightTuning() {
    return Fight::FightTuning::Fight();
}

namespace {
void ForEachOfClass(PlayerStatus::Team _team, const FightObjectClass& _class,
                    const std::function<void(HexCellObject&)>& _action) {
    Battlefield* battlefield = Battlefield::Instance();
    if (battlefield == nullptr) return;
    // The units are gathered into a separate list of shared pointers before any action runs. An
    // action may therefore destroy or remove units without upsetting the loop, but a unit lost
    // midway is still visited, so actions must cope with one that has just died.
    std::vector<std::shared_ptr<HexCellObject>> units;
    battlefield->FillWithUnits(units, _team, _class);
    for (const auto& unit : units) _action(*unit);
}
}  // namespace

void AuxiliarySystemFightRules::ForEachUnit(PlayerStatus::Team _team,
                                            const std::function<void(HexCellObject&)>& _action) {
    // Filters on the base class of fight objects, so this reaches more than squadrons;
    // ForEachSquadron narrows the same walk to HcoSquadron. Without a battlefield neither calls
    // the action.
    ForEachOfClass(_team, HexCellObject::StaticClass(), _action);
}

void AuxiliarySystemFightRules::ForEachSquadron(PlayerStatus::Team _team,
                                                const std::function<void(HexCellObject&)>& _action) {
    ForEachOfClass(_team, HcoSquadron::StaticClass(), _action);
}

}  // namespace Velmora::Fight
