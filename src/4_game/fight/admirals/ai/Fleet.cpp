/*
 * Rebuilds one side's picture from the current battlefield and then tests combat situations
 * against it. UpdateFleet fills the battleship, squadron list and count that EvaluateSituation and
 * the accessors read, so what they show is as old as the last update. Squadrons are held by shared
 * pointers and stay alive until the next refresh or Clear, whereas the battleship is held weakly
 * and may vanish in between.
 */
#include "4_game/fight/admirals/ai/Fleet.h"

#include "2_rules/fight/model/HcoSquadron.h"
#include "4_game/fight/admirals/ai/situations/AbstractCombatSituation.h"
#include "4_game/fight/admirals/ai/situations/CombatSituationResult.h"
#include "4_game/fight/flow/Battlefield.h"
#include "4_game/fight/flow/IFleetBattleship.h"

#include "1_foundation/engine/PlatformLog.h"
#include "2_rules/playerstatus/AbstractDeployable.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/IDeployableSquadron.h"

namespace Velmora::Fight::AI {

using PlayerStatus::Team;
using Situations::CombatSituationResult;
using Situations::OccurrenceResult;

Fleet::Fleet(PlayerStatus::Team _team, bool _mine) : team(_team) {
    UpdateFleet(_mine);
}

IFleetBattleship* Fleet::Battleship() const {
    // The temporary shared pointer ends with this statement, so the raw pointer does not keep the
    // ship alive; use it at once rather than storing it.
    return battleship.lock().get();
}

IFleetMember* Fleet::BattleshipMember() const {
    IFleetBattleship* ship = Battleship();
    return ship != nullptr ? ship->FleetMember() : nullptr;
}

void Fleet::Clear() {
    battleship.reset();
    squadronsInBattlefield.clear();
    dockedSquadronsCount = 0;
}

void Fleet::UpdateFleet(bool _mine) {
    Battlefield* battlefield = Battlefield::Instance();
    if (battlefield == nullptr) {
        Engine::PlatformLog::Assert("UpdateFleet: Trying to update fleet without a battlefield!");
        // Without a battlefield nothing is touched, and the picture from the previous update stays
        // in place.
        return;
    }
    std::shared_ptr<PlayerStatus::IBattleshipStateForFight> ship;
    if (team == Team::player) ship = battlefield->PlayerBattleship();
    if (team == Team::enemy) ship = battlefield->EnemyBattleship();
    std::shared_ptr<IFleetBattleship> fleetShip = std::dynamic_pointer_cast<IFleetBattleship>(ship);
    // Assigned before the null check, so a missing ship also clears the old reference, while the
    // squadron list and count keep their former values.
    battleship = fleetShip;
    if (!fleetShip) {
        Engine::PlatformLog::Assert("UpdateFleet: Trying to update fleet without a Battleship!");
        return;
    }
    squadronsInBattlefield.clear();
    dockedSquadronsCount = 0;
    if (const Battlefield::List* units = battlefield->GetList<HcoSquadron>(team)) {
        for (const Battlefield::Entry& entry : *units) {
            auto squadron = std::dynamic_pointer_cast<HcoSquadron>(entry);
            if (!squadron) continue;
            // The admiral's own squadrons skip the visibility test. Others must be visible now and
            // have been so for the noticing time: one seen for 2 seconds is left out, and one that
            // is hidden again drops out at the next update.
            if (_mine || (squadron->IsVisible() && squadron->IsVisibleSince(MIN_TIME_BEFORE_NOTICING))) {
                squadronsInBattlefield.push_back(std::move(squadron));
            }
        }
    }
    if (const auto* deployables = fleetShip->BattleshipState().DeployableSquadrons()) {
        for (const auto& deployable : *deployables) {
            if (deployable && deployable->LinkedDock() == nullptr) ++dockedSquadronsCount;
        }
    }
}

void Fleet::EvaluateSituation(Situations::AbstractCombatSituation& _situation,
                              std::vector<CombatSituationResult>& _results) const {
    // The member can be null when the ship is gone, and the situation is asked all the same, so
    // every IsOccurring implementation has to accept null.
    if (IFleetMember* member = BattleshipMember();
        _situation.IsOccurring(member) == OccurrenceResult::IsOccurring) {
        _results.emplace_back(_situation, member, OccurrenceResult::IsOccurring);
    }
    for (const std::shared_ptr<HcoSquadron>& squadron : squadronsInBattlefield) {
        if (_situation.IsOccurring(squadron.get()) == OccurrenceResult::IsOccurring) {
            // The result is given a raw pointer; the squadron list is what keeps the unit alive,
            // so results should not be used past the next UpdateFleet or Clear.
            _results.emplace_back(_situation, squadron.get(), OccurrenceResult::IsOccurring);
        }
    }
}

}  // namespace Velmora::Fight::AI
