/*
 * Plays the player's side of a fight without a human. The test loop calls Think with the fight
 * clock, and each due look goes through squadron launches, then weapons, then idle squadrons,
 * giving orders through the inherited TryDeployFromDock, TryFireWeaponAt and TryChaseHco. Nothing
 * here draws a random number, so the same fight state leads to the same requests. Between looks it
 * remembers only the time of the next look, the running shot count and the optional room to focus
 * on.
 */
#pragma once

#include "2_rules/fight/model/HcoBattleshipPart.h"
#include "2_rules/fight/model/HcoSquadron.h"
#include "2_rules/fight/model/HexCell.h"
#include "2_rules/fight/model/HexGrid.h"
#include "4_game/fight/flow/AbstractAdmiralController.h"
#include "4_game/fight/flow/Battlefield.h"
#include "4_game/fight/flow/BattleshipStateForFight.h"
#include "4_game/fight/flow/DeployableSquadron.h"
#include "4_game/fight/flow/DeployableWeapon.h"
#include "4_game/fight/flow/Dock.h"
#include "4_game/fight/flow/UnitMovable.h"

#include "2_rules/playerstatus/BattleshipState.h"

#include <memory>
#include <optional>
#include <vector>

namespace Velmora::Fight::AI::TestSupport {

// The player's side as a script: launches every squadron and weapon it can, fires every ready
// weapon at the enemy battleship's parts in turn, sends idle squadrons at the nearest enemy
// squadron or else at the enemy battleship. It looks once a second of fight clock.
class ScriptedPlayerAdmiral : public AbstractAdmiralController {
public:
    // Both battleship states are kept by reference and must outlive this object.
    ScriptedPlayerAdmiral(Fight::BattleshipStateForFight& _own, Fight::BattleshipStateForFight& _enemy)
        : own(_own), enemy(_enemy) {}
    PlayerStatus::Team Team() const override { return PlayerStatus::Team::player; }

    // Every weapon shot goes at the enemy's part of that room, as a player out to overheat it.
    void FocusFireOn(std::optional<PlayerStatus::BattleshipRoom> _room) { focus = _room; }

    // The first call looks at once, since nextLook starts at 0. After that the second is counted
    // from the look that ran: a look at 0.1 makes the next one due at 1.1.
    void Think(float _now) {
        if (_now < nextLook) return;
        nextLook = _now + 1.0f;
        PlayerStatus::BattleshipState& ownState = own.BattleshipState();
        if (const auto* squadrons = ownState.DeployableSquadrons()) {
            for (const auto& candidate : *squadrons) {
                auto squadron = std::dynamic_pointer_cast<DeployableSquadron>(candidate);
                if (!squadron || !squadron->CanDeploy()) continue;
                // A dock is searched for again for each squadron, because the launch just ordered
                // may have taken the previous one.
                if (auto dock = FreeDock(ownState.SquadronDocks())) TryDeployFromDock(squadron, dock, true);
            }
        }
        if (const auto* weapons = ownState.DeployableWeapons()) {
            for (const auto& candidate : *weapons) {
                auto weapon = std::dynamic_pointer_cast<DeployableWeapon>(candidate);
                if (!weapon) continue;
                // A weapon still to be launched is not considered for firing in the same look; a
                // later look picks it up.
                if (weapon->CanDeploy()) {
                    if (auto dock = FreeDock(ownState.WeaponDocks())) TryDeployFromDock(weapon, dock, true);
                    continue;
                }
                if (CanFireWeapon(*weapon) != ApplicabilityResult::Applicable) continue;
                const auto& parts = enemy.BattleshipParts();
                if (parts.empty()) continue;
                // One counter serves all weapons, so shots spread over the parts: with three
                // parts, counts 0, 1, 2, 3 pick parts 0, 1, 2, 0. The empty check above keeps the
                // modulo from dividing by zero.
                HexCell* cell =
                    parts[static_cast<std::size_t>(shots++ % static_cast<int>(parts.size()))]->MainCell();
                // A matching part with a main cell replaces the cell picked in turn, and the last
                // match wins. Without a match the cell picked in turn stays.
                if (focus) {
                    for (const auto& part : parts) {
                        if (part->BattleshipRoom() == *focus && part->MainCell() != nullptr)
                            cell = part->MainCell();
                    }
                }
                if (cell != nullptr) TryFireWeaponAt(weapon, cell);
            }
        }
        Battlefield* battlefield = Battlefield::Instance();
        if (battlefield == nullptr) return;
        const Battlefield::List* mine = battlefield->GetList<HcoSquadron>(PlayerStatus::Team::player);
        const Battlefield::List* theirs = battlefield->GetList<HcoSquadron>(PlayerStatus::Team::enemy);
        if (mine == nullptr) return;
        for (const auto& entry : *mine) {
            auto squadron = std::dynamic_pointer_cast<HcoSquadron>(entry);
            // Only a squadron with nothing to do gets an order, so a chase under way is not
            // redirected at every look.
            if (!squadron || !squadron->IsIdle() || squadron->HasTarget() || squadron->MainCell() == nullptr)
                continue;
            std::shared_ptr<HcoSquadron> nearest;
            int best = 1 << 20;
            if (theirs != nullptr) {
                for (const auto& other : *theirs) {
                    auto prey = std::dynamic_pointer_cast<HcoSquadron>(other);
                    if (!prey || prey->MainCell() == nullptr || !prey->IsVisible()) continue;
                    const int distance = HexGrid::Distance(squadron->MainCell(), prey->MainCell());
                    // The strict comparison keeps the first listed of several equally near
                    // squadrons.
                    if (distance < best) {
                        best = distance;
                        nearest = prey;
                    }
                }
            }
            if (nearest) {
                TryChaseHco(UnitMovable::Of(squadron), nearest);
            } else if (!enemy.BattleshipParts().empty()) {
                TryChaseHco(UnitMovable::Of(squadron), enemy.BattleshipParts().front());
            }
        }
    }

private:
    // Returns the first dock in list order that is both undeployed and able to deploy, or null, on
    // which the callers skip the launch.
    static std::shared_ptr<Dock> FreeDock(const std::vector<std::shared_ptr<IDock>>& _docks) {
        for (const auto& dock : _docks) {
            auto fightDock = std::dynamic_pointer_cast<Dock>(dock);
            if (fightDock && fightDock->GetState() == DockState::undeployed && fightDock->CanDeploy())
                return fightDock;
        }
        return nullptr;
    }

    Fight::BattleshipStateForFight& own;
    Fight::BattleshipStateForFight& enemy;
    float nextLook = 0.0f;
    int shots = 0;
    // Empty means that the parts are targeted in turn.
    std::optional<PlayerStatus::BattleshipRoom> focus;
};

}  // namespace Velmora::Fight::AI::TestSupport
