#pragma once

#include "4_game/fight/admirals/ScriptedPlayerAdmiral.h"
#include "4_game/gamestate/RunTestSupport.h"

#include "2_rules/fight/model/HcoBattleshipPart.h"
#include "2_rules/fight/model/HcoSquadron.h"
#include "2_rules/fight/model/HcoSquadronFactory.h"
#include "2_rules/fight/model/HexCell.h"
#include "2_rules/fight/model/HexCellObject.h"
#include "2_rules/fight/model/Weapon.h"
#include "4_game/fight/admirals/ai/AICombatLibrary.h"
#include "4_game/fight/admirals/ai/AIController.h"
#include "4_game/fight/admirals/ai/CombatLogger.h"
#include "4_game/fight/admirals/ai/actions/AbstractCombatAction.h"
#include "4_game/fight/admirals/ai/situations/AICombatBehaviour.h"
#include "4_game/fight/admirals/ai/situations/AbstractCombatSituation.h"
#include "4_game/fight/admirals/ai/situations/CombatSituationResult.h"
#include "4_game/fight/flow/ActionDescriptor.h"
#include "4_game/fight/flow/Battlefield.h"
#include "4_game/fight/flow/BattleshipStateForFight.h"
#include "4_game/fight/flow/BossSuperPower.h"
#include "4_game/fight/flow/CriticalEffect.h"
#include "4_game/fight/flow/DeployableOfficer.h"
#include "4_game/fight/flow/DeployableWeapon.h"
#include "4_game/fight/flow/FightBuilder.h"
#include "4_game/fight/flow/FightSideFactory.h"
#include "4_game/fight/flow/IEnemyAdmiral.h"

#include "1_foundation/definitions/BattleshipDefinition.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/DatabaseType.h"
#include "1_foundation/definitions/FightConfiguration.h"
#include "1_foundation/definitions/FightDefinition.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "1_foundation/tools/Tag.h"
#include "2_rules/player/PlayerState.h"
#include "2_rules/playerstatus/BattleshipLife.h"
#include "2_rules/playerstatus/BattleshipRoomExtensions.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/FightDescriptor.h"
#include "2_rules/playerstatus/IDeployableOfficer.h"
#include "2_rules/playerstatus/TeamExtensions.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/gamestate/RunState.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace Velmora::Fight::AI::TestSupport {

// The enemy admiral the fight builder asks for, kept at hand to step it.
class SteppedEnemyAdmiral : public IEnemyAdmiral {
public:
    void SetConfigId(std::string _configId) override { controller.SetConfigId(std::move(_configId)); }
    void Init() override { controller.Init(); }
    void MakeMultipleActionChoices(int _count) override { controller.MakeMultipleActionChoices(_count); }
    void Update() override { controller.Update(); }
    void StopThinking() override { controller.StopThinking(); }

    AIController controller;
};

// What one played fight left: its journal (every decision of the enemy admiral, every order of
// both sides, every unit that appeared, every critical effect, the end) and a few counts.
struct PlayedFightRecord {
    std::string journal;
    std::string outcome;  // "victory", "defeat", "unfinished" or "not set up"
    float clock = 0.0f;
    std::string enemyId;
    bool enemyIsBoss = false;
    int strikes = 0;              // boss super power strikes
    int criticals = 0;            // critical effects added on either battleship
    int enemyCriticals = 0;       // of them, on the enemy's
    int officerDecisions = 0;     // the enemy admiral seated, moved or took back an officer
    int enemyOfficersSeated = 0;  // an enemy officer reached a support dock
    int enemyRepairs = 0;         // an enemy officer repaired a critical effect during the fight
    std::vector<std::string> squadronsOnParts;  // squadrons that appeared on a battleship part's cell
    struct AddedCritical {
        float at = 0.0f;
        PlayerStatus::Team team{};
        PlayerStatus::BattleshipRoom room{};
        CriticalEffectType type{};
    };
    std::vector<AddedCritical> opening;  // the critical effects each side holds when the fight starts
    std::vector<AddedCritical> added;    // every critical effect added during the fight, in order
};

// A new run's player battleship against a fight of the shipped content, laid out by the fight
// builder from a seeded fight descriptor, the enemy played by its admiral and the player by a
// script, stepped at a fixed step.
class PlayedFightTest {
public:
    PlayedFightTest() {
        FightSideFactory::Register();
        Battlefield::ResetSpeed();
        HexCellObject::ResetCounter();
        Engine::Time::Reset();
        CombatLogger::Reset();
        log.Allow("Wwise/WwiseEventLinks").Allow("StartNewRun");
        // The top-view rig is a HUD component, not known at this level: the fight goes on without it.
        log.Allow("unknown component type \"BattleshipTopVizRig\"").Allow("has no battleship view");
        // A squadron back at its battleship of its own accord finds no undeploy under way.
        log.Allow("The undeployment was complete but no event callback is registered");
        FightBuilder::SetEnemyAdmiralMaker([this] {
            admiral = std::make_shared<SteppedEnemyAdmiral>();
            return admiral;
        });
        GameState::SetCurrentScene(SceneName::Fight, false);
    }

    ~PlayedFightTest() {
        Battlefield::Clear();
        Battlefield::ResetSpeed();
        FightBuilder::ResetEnemyAdmiralMaker();
        DeployableOfficer::ResetActionMakers();
        HcoSquadronFactory::Reset();
        AICombatLibrary::Reset();
        CombatLogger::Reset();
        GameState::SetCurrentScene(SceneName::none, false);
        Engine::Time::Reset();
    }

    PlayedFightTest(const PlayedFightTest&) = delete;
    PlayedFightTest& operator=(const PlayedFightTest&) = delete;

    // Starts a new run of the seed with the shipped player battleship, given `_extraBars` more hull bars.
    void StartRun(int _runSeed, int _extraBars) {
        GameState::StartNewRun(_runSeed, true);
        GameState::CurrentRunState()->SetBattleShip("player-empire", {});
        PlayerStatus::BattleshipLife& hull = *RunState::PlayerBattleship()->BattleshipLife();
        const float bar = hull.GetTotalHullLife();
        for (int extra = 0; extra < _extraBars; ++extra) hull.AddLifeBar(bar);
    }

    static std::string CellText(const HexCell* _cell) {
        return _cell != nullptr ? "(" + std::to_string(_cell->X()) + "," + std::to_string(_cell->Y()) + ")"
                                : "-";
    }

    static bool OnAPart(const HexCell* _cell) {
        if (_cell == nullptr) return false;
        for (const HexCell::Occupant& occupant : _cell->Occupants()) {
            if (dynamic_cast<const HcoBattleshipPart*>(occupant.get()) != nullptr) return true;
        }
        return false;
    }

    // Builds the fight from a descriptor of the seed (narrowed to `_faction` when given), then
    // plays it in steps of `_step` seconds for at most `_seconds` of fight time.
    PlayedFightRecord Play(const FightDefinition& _fight, const std::string& _faction, int _seed, float _step,
                           float _seconds) {
        PlayedFightRecord record;
        std::ostringstream journal;
        Tools::SeededRandomizer randomizer(_seed);
        GameState::PlayerState()->SetCurrentFightDescriptor(std::make_shared<PlayerStatus::FightDescriptor>(
            randomizer, &_fight, _faction, false, false, playerCriticals.empty() ? nullptr : &playerCriticals,
            enemyCriticals.empty() ? nullptr : &enemyCriticals));
        // The fight scene gives the battlefield the game's fight tuning, which lives as long as the game.
        Battlefield& battlefield = Battlefield::CreateInstance(std::shared_ptr<const FightConfiguration>(
            std::shared_ptr<void>(), &GameConfig::Configuration()->FightConfiguration()));
        const std::shared_ptr<Battlefield> keep = battlefield.shared_from_this();
        std::vector<Engine::Subscription> subscriptions;
        subscriptions.push_back(
            battlefield.OnHcoCreated.Subscribe([&](const std::shared_ptr<HexCellObject>& _unit) {
                if (!_unit || dynamic_cast<const HcoBattleshipPart*>(_unit.get()) != nullptr) return;
                journal << Engine::Time::TimeSinceStart() << " appears " << _unit->DebugName() << " "
                        << CellText(_unit->MainCell()) << "\n";
                if (dynamic_cast<const HcoSquadron*>(_unit.get()) != nullptr && OnAPart(_unit->MainCell())) {
                    record.squadronsOnParts.push_back(_unit->DebugName() + " " + CellText(_unit->MainCell()));
                }
            }));
        FightBuilder builder;
        builder.SetupNewFight();
        const std::shared_ptr<BattleshipStateForFight> player = builder.PlayerBattleship();
        const std::shared_ptr<BattleshipStateForFight> enemy = builder.EnemyBattleship();
        if (!player || !enemy || !admiral) {
            record.outcome = "not set up";
            return record;
        }
        for (auto* side : {player.get(), enemy.get()}) {
            for (const auto& effect : side->CriticalEffects())
                record.opening.push_back({0.0f, side->Team(), effect->Room(), effect->Type()});
        }
        if (const BattleshipDefinition* definition = enemy->BattleshipState().BattleshipDef()) {
            record.enemyId = definition->Id();
            record.enemyIsBoss = definition->HasTag(Tools::Tag("boss"));
        }
        journal << "enemy " << record.enemyId << "\n";
        // Every battleship weapon's shot leaves as soon as its firing starts, as its view would let it.
        std::vector<Weapon*> pending;
        for (auto* side : {player.get(), enemy.get()}) {
            for (const auto& weapon : *side->BattleshipState().DeployableWeapons()) {
                auto* deployable = dynamic_cast<DeployableWeapon*>(weapon.get());
                subscriptions.push_back(deployable->GetWeapon().OnFireStarted.Subscribe(
                    [&pending](Weapon& _weapon) { pending.push_back(&_weapon); }));
            }
            subscriptions.push_back(side->OnCriticalRemoved.Subscribe([&](BattleshipStateForFight& _ship,
                                                                          CriticalEffect& _effect) {
                // Only officers repair a damages or breach effect while the fight goes on.
                if (_ship.Team() != PlayerStatus::Team::enemy || _effect.Type() == CriticalEffectType::fire)
                    return;
                if (Battlefield::Instance() == nullptr ||
                    keep->CurrentFightState() != Battlefield::FightState::InProgress)
                    return;
                ++record.enemyRepairs;
                journal << Engine::Time::TimeSinceStart() << " repaired enemy "
                        << PlayerStatus::BattleshipRoomExtensions::Name(_effect.Room()) << "\n";
            }));
            subscriptions.push_back(
                side->OnCriticalAdded.Subscribe([&](BattleshipStateForFight& _ship, CriticalEffect& _effect) {
                    ++record.criticals;
                    if (_ship.Team() == PlayerStatus::Team::enemy) ++record.enemyCriticals;
                    record.added.push_back({static_cast<float>(Engine::Time::TimeSinceStart()), _ship.Team(),
                                            _effect.Room(), _effect.Type()});
                    journal << Engine::Time::TimeSinceStart() << " critical "
                            << PlayerStatus::TeamExtensions::Name(_ship.Team()) << " "
                            << PlayerStatus::BattleshipRoomExtensions::Name(_effect.Room()) << " "
                            << static_cast<int>(_effect.Type()) << "\n";
                }));
        }
        subscriptions.push_back(
            battlefield.OnSquadronFinishDeploying.Subscribe([&](IDeployableSquadron& _squadron) {
                const auto* deployable = dynamic_cast<const DeployableSquadron*>(&_squadron);
                const HcoSquadron* unit = deployable != nullptr ? deployable->Unit().get() : nullptr;
                if (unit == nullptr) return;
                journal << Engine::Time::TimeSinceStart() << " launched " << unit->DebugName() << " "
                        << CellText(unit->MainCell()) << "\n";
                if (OnAPart(unit->MainCell()))
                    record.squadronsOnParts.push_back(unit->DebugName() + " " + CellText(unit->MainCell()));
            }));
        if (BossSuperPower* power = enemy->GetBossSuperPower()) {
            subscriptions.push_back(power->OnSuperPowerApplied.Subscribe([&] {
                ++record.strikes;
                journal << Engine::Time::TimeSinceStart() << " strike\n";
            }));
        }
        subscriptions.push_back(admiral->controller.OnActionTaken.Subscribe(
            [&](AIController&, const Situations::CombatSituationResult& _result,
                Actions::AbstractCombatAction& _action) {
                const IFleetMember* member = _result.RelatedFleetMember();
                const std::string& behaviour = _result.Situation().Parameters().Name();
                using Actions::AICombatActionType;
                const AICombatActionType type = _action.ActionType();
                if (type == AICombatActionType::DeploySupportOfficer ||
                    type == AICombatActionType::UnDeploySupportOfficer ||
                    type == AICombatActionType::MoveSupportOfficerForCriticRepair)
                    ++record.officerDecisions;
                journal << Engine::Time::TimeSinceStart() << " decide " << behaviour << ":"
                        << _action.ToString() << " -> "
                        << (member != nullptr ? member->FleetDebugName() : "none") << "\n";
            }));
        Battlefield::ChangeState(Battlefield::FightState::InProgress);
        Battlefield::SetNormalSpeed();
        player->InitForFight();
        enemy->InitForFight();
        ScriptedPlayerAdmiral script(*player, *enemy);
        script.FocusFireOn(focusFire);
        script.Init();
        std::vector<const void*> seated;
        float recordedUpTo = -1.0f;
        const auto recordOrders = [&](const char* _side, const AbstractAdmiralController& _admiral) {
            for (const ActionDescriptor& action : _admiral.ActionHistory()) {
                if (action.ExecutedAt() <= recordedUpTo) continue;
                journal << action.ExecutedAt() << " " << _side << " " << static_cast<int>(action.ActionType())
                        << " " << CellText(action.TargetedCell());
                if (const auto target = action.TargetedHco()) journal << " at " << target->DebugName();
                journal << "\n";
            }
        };
        for (int frame = 0; frame * _step < _seconds && Battlefield::Instance() == keep.get(); ++frame) {
            Engine::Time::BeginFrame(_step, _step);
            const float delta = Engine::Time::DeltaTime();
            keep->Update(delta);
            if (Battlefield::Instance() != keep.get()) break;
            player->BattleshipState().Update(delta);
            enemy->BattleshipState().Update(delta);
            admiral->Update();
            script.Update();
            script.Think(static_cast<float>(Engine::Time::TimeSinceStart()));
            for (Weapon* weapon : std::exchange(pending, {})) weapon->FireProjectile();
            if (everyFrame) everyFrame(*player, *enemy);
            if (Battlefield::Instance() != keep.get()) break;
            recordOrders("enemy", admiral->controller);
            recordOrders("player", script);
            recordedUpTo = static_cast<float>(Engine::Time::TimeSinceStart());
            if (const auto* officers = enemy->BattleshipState().DeployableOfficers()) {
                for (const auto& officer : *officers) {
                    if (!officer || officer->LinkedDock() == nullptr) continue;
                    if (std::find(seated.begin(), seated.end(), officer.get()) != seated.end()) continue;
                    seated.push_back(officer.get());
                    ++record.enemyOfficersSeated;
                    journal << Engine::Time::TimeSinceStart() << " seated enemy officer\n";
                }
            }
        }
        record.clock = static_cast<float>(Engine::Time::TimeSinceStart());
        admiral->StopThinking();
        switch (keep->CurrentFightState()) {
            case Battlefield::FightState::PlayerWon:
                record.outcome = "victory";
                break;
            case Battlefield::FightState::EnemyWon:
                record.outcome = "defeat";
                break;
            default:
                record.outcome = "unfinished";
                break;
        }
        journal << "end " << record.outcome << " at " << record.clock << " hulls "
                << player->BattleshipState().BattleshipLife()->GetTotalHullLife() << " / "
                << enemy->BattleshipState().BattleshipLife()->GetTotalHullLife() << "\n";
        record.journal = journal.str();
        return record;
    }

    Velmora::TestSupport::RunGame game;
    Velmora::TestSupport::LogCapture log;
    // Critical effects each side opens the fight with, as a fight descriptor's tags give them.
    std::vector<CriticalEffectType> playerCriticals;
    std::vector<CriticalEffectType> enemyCriticals;
    // The enemy room the player's weapons aim at; none: every part in turn.
    std::optional<PlayerStatus::BattleshipRoom> focusFire;
    // Run after every frame's orders, while the fight lasts.
    std::function<void(BattleshipStateForFight& _player, BattleshipStateForFight& _enemy)> everyFrame;
    std::shared_ptr<SteppedEnemyAdmiral> admiral;
};

}  // namespace Velmora::Fight::AI::TestSupport
