/*
 * Plays one side of a fight by itself, using the ships, docks and units of the battlefield. Think
 * is the entry point: about once a second it fills free docks, then fires the weapons, then gives
 * idle squadrons a target. The bot's own units are listed under Team::player and its opponents
 * under Team::enemy. The room to aim at is drawn once at construction, while `shots` carries over
 * between looks and alternates the targets. The TryDeployFromDock, TryFireWeaponAt and TryChaseHco
 * calls carry out the decisions, and their results are not used here.
 */
#include "4_game/bot/BotAdmiral.h"

#include "1_foundation/definitions/OfficerAbilityExtension.h"
#include "2_rules/fight/model/HcoBattleshipPart.h"
#include "2_rules/fight/model/HcoSquadron.h"
#include "2_rules/fight/model/HexCell.h"
#include "2_rules/fight/model/HexGrid.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "4_game/fight/flow/Battlefield.h"
#include "4_game/fight/flow/BattleshipStateForFight.h"
#include "4_game/fight/flow/DeployableOfficer.h"
#include "4_game/fight/flow/DeployableSquadron.h"
#include "4_game/fight/flow/DeployableWeapon.h"
#include "4_game/fight/flow/Dock.h"
#include "4_game/fight/flow/UnitMovable.h"

#include <array>
#include <vector>

namespace Velmora::Bot {

using PlayerStatus::BattleshipRoom;

namespace {
// Serves both as the pool the focus is drawn from and as the order in which officers try the
// rooms.
constexpr std::array<BattleshipRoom, 3> ROOMS = {BattleshipRoom::Weapons, BattleshipRoom::Squadrons,
                                                 BattleshipRoom::Hull};

// Gives null when there is no battlefield, no starting cell or no visible unit with a cell. On
// equal distances the unit listed first wins, because a later one must be strictly nearer.
std::shared_ptr<Fight::HcoSquadron> NearestVisible(const Fight::HexCell* _from, PlayerStatus::Team _team) {
    Fight::Battlefield* battlefield = Fight::Battlefield::Instance();
    if (battlefield == nullptr || _from == nullptr) return nullptr;
    const Fight::Battlefield::List* units = battlefield->GetList<Fight::HcoSquadron>(_team);
    if (units == nullptr) return nullptr;
    std::shared_ptr<Fight::HcoSquadron> nearest;
    // A starting bound of 1048576 cells, meant to be above any real distance; a unit that far away
    // or farther would not be chosen.
    int best = 1 << 20;
    for (const auto& entry : *units) {
        auto unit = std::dynamic_pointer_cast<Fight::HcoSquadron>(entry);
        if (!unit || unit->MainCell() == nullptr || !unit->IsVisible()) continue;
        const int distance = Fight::HexGrid::Distance(_from, unit->MainCell());
        if (distance < best) {
            best = distance;
            nearest = unit;
        }
    }
    return nearest;
}
}  // namespace

BotAdmiral::BotAdmiral(Fight::BattleshipStateForFight& _own, Fight::BattleshipStateForFight& _enemy,
                       Tools::SeededRandomizer _randomizer)
    : own(_own), enemy(_enemy), randomizer(std::move(_randomizer)) {
    // The focus is not drawn again, so the bot aims at the same room for the whole fight.
    focus = ROOMS[static_cast<std::size_t>(randomizer.Range(0, static_cast<int>(ROOMS.size())))];
}

bool BotAdmiral::AcceptsSurrender() {
    return randomizer.TestPercent(0.75f);
}

void BotAdmiral::Think(float _now) {
    if (_now < nextLook) return;
    // Counted from the current time, so missed looks are not made up: a look at 10.0 allows the
    // next at 11.0, and one that comes late at 13.5 moves it to 14.5.
    nextLook = _now + 1.0f;
    LaunchAndSeat();
    FireWeapons();
    SendSquadrons();
}

void BotAdmiral::LaunchAndSeat() {
    PlayerStatus::BattleshipState& ship = own.BattleshipState();
    if (const auto* squadrons = ship.DeployableSquadrons()) {
        for (const auto& candidate : *squadrons) {
            auto squadron = std::dynamic_pointer_cast<Fight::DeployableSquadron>(candidate);
            if (!squadron || !squadron->CanDeploy()) continue;
            // The dock is looked up again for each squadron, since the previous deployment may
            // have taken the one found before.
            if (auto dock = FreeDock(ship.SquadronDocks())) TryDeployFromDock(squadron, dock, true);
        }
    }
    if (const auto* weapons = ship.DeployableWeapons()) {
        for (const auto& candidate : *weapons) {
            auto weapon = std::dynamic_pointer_cast<Fight::DeployableWeapon>(candidate);
            if (!weapon || !weapon->CanDeploy()) continue;
            if (auto dock = FreeDock(ship.WeaponDocks())) TryDeployFromDock(weapon, dock, true);
        }
    }
    if (const auto* officers = ship.DeployableOfficers()) {
        for (const auto& candidate : *officers) {
            auto officer = std::dynamic_pointer_cast<Fight::DeployableOfficer>(candidate);
            if (!officer || !officer->CanDeploy()) continue;
            // The room the officer's ability serves first, then any room with a free seat: every
            // ability acts on its own from its room's seat, the others at least mend criticals.
            const BattleshipRoom served =
                InfoPanels::OfficerAbilityExtension::GetBoostedRoom(officer->EffectiveOfficerAbilityType());
            std::vector<BattleshipRoom> rooms;
            // None and All name no single room to prefer. An officer serving Hull tries Hull,
            // Weapons, Squadrons; one serving None tries the plain order of ROOMS.
            if (served != BattleshipRoom::None && served != BattleshipRoom::All) rooms.push_back(served);
            for (const BattleshipRoom room : ROOMS)
                if (room != served) rooms.push_back(room);
            for (const BattleshipRoom room : rooms) {
                const auto* docks = ship.GetSupportDocksOfRoom(room);
                if (docks == nullptr) continue;
                if (auto dock = FreeDock(*docks)) {
                    TryDeployFromDock(officer, dock, true);
                    // One deployment attempt per officer and look; without this the same officer
                    // would be sent to a seat in the next room too.
                    break;
                }
            }
        }
    }
}

void BotAdmiral::FireWeapons() {
    const auto* weapons = own.BattleshipState().DeployableWeapons();
    if (weapons == nullptr) return;
    const auto& parts = enemy.BattleshipParts();
    for (const auto& candidate : *weapons) {
        auto weapon = std::dynamic_pointer_cast<Fight::DeployableWeapon>(candidate);
        // A weapon that can still be deployed is not in a dock yet, so it is left to
        // LaunchAndSeat.
        if (!weapon || weapon->CanDeploy() ||
            CanFireWeapon(*weapon) != Fight::ApplicabilityResult::Applicable)
            continue;
        Fight::HexCell* cell = nullptr;
        // Every other shot goes at the enemy squadron nearest the bot's own battleship, when one
        // is out: the squadrons that reach the hull do the most harm.
        if (shots % 2 == 1) {
            if (auto prey = NearestVisible(OwnHome(), PlayerStatus::Team::enemy)) cell = prey->MainCell();
        }
        if (cell == nullptr && !parts.empty()) {
            // Takes the parts in turn as a fallback: with 3 parts, shot 4 picks index 1. The loop
            // below replaces the choice with the focus room's part if that has a cell; of several
            // such parts the last one wins.
            cell = parts[static_cast<std::size_t>(shots % static_cast<int>(parts.size()))]->MainCell();
            for (const auto& part : parts) {
                if (part->BattleshipRoom() == focus && part->MainCell() != nullptr) cell = part->MainCell();
            }
        }
        // Advances even when no cell was found, so the alternation and the turn through the parts
        // move on for the next weapon.
        ++shots;
        if (cell != nullptr) TryFireWeaponAt(weapon, cell);
    }
}

void BotAdmiral::SendSquadrons() {
    Fight::Battlefield* battlefield = Fight::Battlefield::Instance();
    if (battlefield == nullptr) return;
    const Fight::Battlefield::List* mine =
        battlefield->GetList<Fight::HcoSquadron>(PlayerStatus::Team::player);
    if (mine == nullptr) return;
    for (const auto& entry : *mine) {
        auto squadron = std::dynamic_pointer_cast<Fight::HcoSquadron>(entry);
        // Squadrons that are busy, already have a target, stand on no cell or cannot move are
        // passed over, so a running order is not replaced.
        if (!squadron || !squadron->IsIdle() || squadron->HasTarget() || squadron->MainCell() == nullptr ||
            squadron->BaseSpeed() <= 0.0f)
            continue;
        // The enemy squadron nearest the bot's own battleship first: the squadrons screen their
        // hull before they go hunting.
        const Fight::HexCell* from = OwnHome() != nullptr ? OwnHome() : squadron->MainCell();
        if (auto prey = NearestVisible(from, PlayerStatus::Team::enemy)) {
            TryChaseHco(Fight::UnitMovable::Of(squadron), prey);
        } else if (!enemy.BattleshipParts().empty()) {
            // With no visible enemy squadron, the target is the first part of the enemy
            // battleship.
            TryChaseHco(Fight::UnitMovable::Of(squadron), enemy.BattleshipParts().front());
        }
    }
}

const Fight::HexCell* BotAdmiral::OwnHome() const {
    const auto& parts = own.BattleshipParts();
    // The first part stands for the whole ship; the result is null when there are no parts or that
    // part has no cell.
    return parts.empty() ? nullptr : parts.front()->MainCell();
}

std::shared_ptr<Fight::Dock> BotAdmiral::FreeDock(const std::vector<std::shared_ptr<Fight::IDock>>& _docks) {
    for (const auto& dock : _docks) {
        auto fightDock = std::dynamic_pointer_cast<Fight::Dock>(dock);
        // Both tests must pass: the dock is empty and it accepts a deployment now. The first match
        // in list order is taken.
        if (fightDock && fightDock->GetState() == Fight::DockState::undeployed && fightDock->CanDeploy())
            return fightDock;
    }
    return nullptr;
}

}  // namespace Velmora::Bot
