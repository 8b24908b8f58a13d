/*
 * Carries out the officer's work for the hull room, with the ability type selecting the case in
 * each method. CanDoRoomAction() tells whether there is something to work on, GetRoomActionDelay()
 * how long one action takes, and DoRoomAutoAction() performs it when the base class finds nothing
 * to repair in the room. The hcoAbilitySpeedImprove ability works differently: the ready and
 * not-ready hooks add and remove a squadron modifier. A change to a case in one method usually
 * needs its counterpart in the others.
 */
#include "4_game/fight/flow/OfficerActionOnHullRoom.h"

#include "2_rules/fight/model/FightTuning.h"
#include "2_rules/fight/model/HcoBattleshipPart.h"
#include "2_rules/fight/model/HcoSquadron.h"
#include "2_rules/fight/model/HexCell.h"
#include "2_rules/fight/model/HexGrid.h"
#include "4_game/fight/flow/Battlefield.h"
#include "4_game/fight/flow/BattleshipStateForFight.h"
#include "4_game/fight/flow/DeployableOfficer.h"

#include "1_foundation/definitions/FightConfiguration.h"
#include "1_foundation/definitions/OfficerConfiguration.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/UnseededRandom.h"
#include "2_rules/playerstatus/TeamExtensions.h"

#include <limits>
#include <string>

namespace Velmora::Fight {

namespace {

using InfoPanels::OfficerAbilityType;

std::string TypeText(OfficerAbilityType _type) {
    return std::to_string(static_cast<int>(_type));
}

bool IsEnemySquadron(const HexCellObject& _unit, PlayerStatus::Team _team) {
    // A unit already being removed is no target, so it neither triggers the defence nor takes its
    // damage.
    return _unit.Kind() == HexCellObjectKind::Squadron && _unit.State() != HcoState::beingRemoved &&
           PlayerStatus::TeamExtensions::IsEnemyOf(_unit.Team(), _team);
}

}  // namespace

bool OfficerActionOnHullRoom::HasAutoAction() const {
    switch (AbilityType()) {
        // True even with nothing to work on at the moment; whether an action has a target is left
        // to CanDoRoomAction().
        case OfficerAbilityType::repairHull:
        case OfficerAbilityType::proximityDefense:
        case OfficerAbilityType::squadronHealer:
            return true;
        case OfficerAbilityType::speedUpCriticalRepair:
        case OfficerAbilityType::battleshipShielder:
            return CanDoRoomAction();
        default:
            // Other abilities have no automatic work of their own here, but the officer still
            // repairs its room.
            return MustRepair();
    }
}

bool OfficerActionOnHullRoom::CanUpdateRoomAction() const {
    const OfficerAbilityType type = AbilityType();
    // These two advance only while there is an effect to remove or an empty shield to refill. By
    // contrast, repairHull may advance even while CanHeal() is false.
    if (Battlefield::Instance() != nullptr && (type == OfficerAbilityType::battleshipShielder ||
                                               type == OfficerAbilityType::speedUpCriticalRepair)) {
        return CanDoRoomAction();
    }
    return HasAutoAction();
}

bool OfficerActionOnHullRoom::CanDoRoomAction() const {
    Battlefield* battlefield = Battlefield::Instance();
    BattleshipStateForFight* battleship = FightBattleship();
    // Null also when the side's battleship is not the full fight one, in which case no ability has
    // anything to act on.
    if (battlefield == nullptr || battleship == nullptr) return false;
    const PlayerStatus::Team team = Officer().DeployableTeam();
    switch (AbilityType()) {
        case OfficerAbilityType::repairHull:
            return battleship->CanHeal();
        case OfficerAbilityType::speedUpCriticalRepair:
            return battleship->HasAnyCriticalEffect();
        case OfficerAbilityType::proximityDefense:
            for (HexCell* cell : battleship->BattleshipPartsNeighbors()) {
                for (const auto& occupant : cell->Occupants()) {
                    // Occupants need not be units, so the cast may give null.
                    const auto* unit = dynamic_cast<const HexCellObject*>(occupant.get());
                    if (unit != nullptr && IsEnemySquadron(*unit, team)) return true;
                }
            }
            return false;
        case OfficerAbilityType::battleshipShielder:
            for (const auto& part : battleship->BattleshipParts()) {
                // Only a shield at exactly zero counts: a part at 0.5 is passed over.
                // DoRoomAutoAction() uses the same test, so a true answer here means it will find
                // a part.
                if (part->CurrentShield() == 0.0f) return true;
            }
            return false;
        case OfficerAbilityType::squadronHealer: {
            HexCell* deploy = battlefield->GetDeployCell(team);
            if (deploy == nullptr) return false;
            return battlefield->Grid().AtLeastOneHcoNeighbour(
                deploy,
                [team](IHexCellObject& _occupant) {
                    const auto* unit = dynamic_cast<const HexCellObject*>(&_occupant);
                    // Battleship parts are left out, or the hull around the deploy cell would
                    // satisfy the test with no allied unit out there.
                    return unit != nullptr && unit->Kind() != HexCellObjectKind::BattleshipPart &&
                           PlayerStatus::TeamExtensions::IsAllyOf(unit->Team(), team);
                },
                1, battleship->GetDeploymentGabaritSize());
        }
        default:
            return false;
    }
}

float OfficerActionOnHullRoom::GetRoomActionDelay() const {
    const OfficerConfiguration& officers = FightTuning::Officers();
    const OfficerAbilityType type = AbilityType();
    switch (type) {
        case OfficerAbilityType::repairHull:
            // Each action heals exactly 1, so the rate per second becomes a delay: 0.5 life per
            // second gives one action every 2 seconds.
            return 1.0f / officers.SupportHullLifePerSeconds();
        case OfficerAbilityType::speedUpCriticalRepair:
            // The factor scales the normal repair time: 10 seconds with a factor of 0.5 would give
            // 5.
            return FightTuning::Fight().CriticalRepairTime() *
                   officers.SpecialistOfficerCriticalRepairTimeFactor();
        case OfficerAbilityType::proximityDefense:
            // Each action deals 1 damage to every squadron it hits, so the rate applies to each of
            // them and is not shared out: a rate of 4 means a hit every 0.25 seconds.
            return 1.0f / officers.ProximityDefenseDPS();
        case OfficerAbilityType::battleshipShielder:
            return officers.SpecialistOfficerBattleshipShielderDelay();
        case OfficerAbilityType::squadronHealer:
            return officers.SquadronHealerDelay();
        default:
            break;
    }
    const int value = static_cast<int>(type);
    // Goes by the enum's numeric values, so renumbering or adding types changes which ones pass
    // quietly with a delay of 0.
    if (value >= 1 && value <= 14) return 0.0f;
    Engine::PlatformLog::Assert("Not implemented: GetRoomActionDelay for OfficerAbilityType " +
                                TypeText(type));
    // An infinite delay can never be filled, so an unknown type does not act.
    return std::numeric_limits<float>::infinity();
}

void OfficerActionOnHullRoom::DoRoomAutoAction() {
    BattleshipStateForFight* battleship = FightBattleship();
    Battlefield* battlefield = Battlefield::Instance();
    if (battleship == nullptr || battlefield == nullptr) return;
    const PlayerStatus::Team team = Officer().DeployableTeam();
    const OfficerAbilityType type = AbilityType();
    switch (type) {
        case OfficerAbilityType::repairHull:
            // Always one point; the healing rate lies entirely in the delay.
            battleship->Heal(1.0f);
            return;
        case OfficerAbilityType::speedUpCriticalRepair:
            // Neither type nor room is given, so this reaches effects anywhere on the battleship,
            // unlike the base class's repair of its own room.
            battleship->RemoveCriticalEffect(std::nullopt, std::nullopt);
            return;
        case OfficerAbilityType::proximityDefense: {
            // The ring and each cell's occupants are copied before any damage is dealt, because a
            // hit may remove a unit and change the lists being walked.
            const std::vector<HexCell*> ring = battleship->BattleshipPartsNeighbors();
            for (HexCell* cell : ring) {
                const std::vector<HexCell::Occupant> occupants = cell->Occupants();
                for (const auto& occupant : occupants) {
                    // Asked before each unit, since the previous hit may have ended the fight.
                    // Comparing the pointers also stops the loop if another battlefield has taken
                    // its place.
                    if (Battlefield::Instance() != battlefield) return;
                    auto* unit = dynamic_cast<HexCellObject*>(occupant.get());
                    // Enemy squadrons that are not visible are spared.
                    if (unit == nullptr || !IsEnemySquadron(*unit, team) || !unit->IsVisible()) continue;
                    unit->TryReceiveDamages(1.0f, nullptr);
                    // A copy, so the random shift of up to 0.25 on each axis moves the impact
                    // effect and not the unit. It keeps repeated hits from landing on one spot.
                    Engine::Vector3 at = unit->Position();
                    at.x += Engine::UnseededRandom::Range(-0.25f, 0.25f);
                    at.y += Engine::UnseededRandom::Range(-0.25f, 0.25f);
                    // Fetched again because the damage just dealt may have taken the battlefield
                    // away.
                    if (Battlefield* still = Battlefield::Instance()) {
                        still->RequireEffect(FightTuning::Officers().ProximityDefenseImpactPrefab(), at);
                    }
                }
            }
            return;
        }
        case OfficerAbilityType::battleshipShielder:
            // Refills one part per action, the first empty one in part order. With shields 1, 0, 0
            // the second part gets 1 now and the third has to wait for the next action.
            for (const auto& part : battleship->BattleshipParts()) {
                if (part->CurrentShield() == 0.0f) {
                    part->SetCurrentShield(1.0f);
                    return;
                }
            }
            Engine::PlatformLog::Assert("SHould never append, CanDoRoomAction should have prevent Action");
            return;
        case OfficerAbilityType::squadronHealer: {
            HexCell* deploy = battlefield->GetDeployCell(team);
            if (deploy == nullptr) return;
            const float duration = FightTuning::Officers().SquadronHealerRegenDuration();
            battlefield->Grid().EveryHcoNeighbors(
                deploy,
                [this, team, duration](IHexCellObject& _occupant) {
                    auto* unit = dynamic_cast<HexCellObject*>(&_occupant);
                    if (unit != nullptr && PlayerStatus::TeamExtensions::IsAllyOf(unit->Team(), team)) {
                        unit->AddLifeRegen(this, duration, false);
                    }
                    return true;
                },
                1, battleship->GetDeploymentGabaritSize());
            return;
        }
        default:
            break;
    }
    const int value = static_cast<int>(type);
    if (value >= 3 && value <= 14) return;
    Engine::PlatformLog::Assert("Not implemented: DoRoomAutoAction for OfficerAbilityType " + TypeText(type));
}

void OfficerActionOnHullRoom::OnOfficerReady() {
    BattleshipStateForFight* battleship = FightBattleship();
    if (battleship == nullptr || AbilityType() != OfficerAbilityType::hcoAbilitySpeedImprove) return;
    const auto key = HcoAttributeModifierName::OfficerHcoAbilitySpeedImprove;
    // This hook runs on every refresh while the officer is ready, so without the check the
    // multiplier would be added again each time. The modifier is identified by name and officer
    // together, which keeps one officer's bonus apart from another's.
    if (battleship->HasSquadronsModifiersFrom(key, &Officer())) return;
    battleship->AddSquadronsModifier(key, &Officer(), HcoAttribute::AbilitySpeedFactor,
                                     Tools::AttributeModifierType::Multiply,
                                     FightTuning::Officers().HcoAbilitySpeedImproveFactor());
}

void OfficerActionOnHullRoom::OnOfficerNotReady() {
    BattleshipStateForFight* battleship = FightBattleship();
    const auto key = HcoAttributeModifierName::OfficerHcoAbilitySpeedImprove;
    // Looks for the modifier itself and not at the current ability, so a bonus is withdrawn even
    // if the officer's effective ability has changed since it was added. Repeated calls find
    // nothing and do nothing.
    if (battleship != nullptr && battleship->HasSquadronsModifiersFrom(key, &Officer())) {
        battleship->RemoveSquadronsModifiersFrom(key, &Officer());
    }
}

}  // namespace Velmora::Fight
