#pragma once

#include "2_rules/playerstatus/BattleshipTestSupport.h"
#include "support/TestBattleship.h"

#include "2_rules/fight/model/HcoSquadron.h"
#include "2_rules/fight/model/HexCell.h"
#include "2_rules/fight/model/HexCellObject.h"
#include "2_rules/fight/model/HexGrid.h"
#include "4_game/fight/flow/Battlefield.h"
#include "4_game/fight/flow/BattleshipStateForFight.h"
#include "4_game/fight/flow/DeployableOfficer.h"
#include "4_game/fight/flow/FightSideFactory.h"
#include "6_screens/fight/view/BattlefieldUI.h"
#include "6_screens/fight/view/FightViewStyle.h"
#include "6_screens/fight/view/HcoSquadronViz.h"
#include "6_screens/fight/view/HexGridUI.h"

#include "1_foundation/definitions/BattleshipDefinition.h"
#include "1_foundation/definitions/OfficerDefinition.h"
#include "1_foundation/definitions/SquadronConfiguration.h"
#include "1_foundation/definitions/SquadronDefinition.h"
#include "1_foundation/engine/EngineLoop.h"
#include "1_foundation/engine/EngineSystems.h"
#include "1_foundation/engine/ManualClock.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/UnseededRandom.h"
#include "2_rules/playerstatus/BattleshipLife.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "4_game/gamestate/GameState.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmora::Fight::TestSupport {

using PlayerStatus::Team;

// The shipped content, a running engine on a manual clock, the fight view hub and the grid overlay
// in a scene, and a battlefield of 13 x 9 cells attached to the overlay, with two real battleships
// standing on four parts each (hull, squadrons, weapons, none), built the way fight setup builds a
// fight: the grid, the hub's subscriptions, the sides, then the hub's battleship subscriptions.
class FightViewTest : public PlayerStatus::TestSupport::BattleshipTest {
protected:
    void SetUp() override {
        BattleshipTest::SetUp();
        Engine::Time::Reset();
        Engine::EngineLoop::Reset();
        systems = Engine::EngineSystems::Install(loop);
        FightSideFactory::Register();
        log.Allow("Wwise/WwiseEventLinks");
        Battlefield::ResetSpeed();
        HexCellObject::ResetCounter();
        FightViewStyle::Reset();
        Engine::UnseededRandom::Seed(7);
        GameState::SetCurrentScene(SceneName::Fight, false);
        Engine::Scene& scene = Engine::SceneManager::CreateScene("Fight");
        Engine::GameObject& gridObject = scene.CreateGameObject("HexGrid");
        overlay = &gridObject.AddComponent<HexGridUI>();
        overlay->nbCellH = 13;
        overlay->nbCellV = 9;
        hub = &scene.CreateGameObject("Battlefield").AddComponent<BattlefieldUI>();
        hub->sendSceneEvent = [this](std::string_view _event) { sceneEvents.emplace_back(_event); };
        BuildFight();
    }

    // A new battlefield on the scene's grid and hub, with a battleship on each side (also the
    // next fight, once one has ended).
    void BuildFight() {
        battlefield = &Battlefield::CreateInstance();
        grid = &battlefield->SetGrid(13, 9, 0.5f);
        overlay->AttachTo(*grid);
        hub->InitBeforeFightBuilt();
        player = AddBattleship(Team::player);
        enemy = AddBattleship(Team::enemy);
        hub->InitAfterFightBuilt();
    }

    void TearDown() override {
        Battlefield::Clear();
        Battlefield::ResetSpeed();
        DeployableOfficer::ResetActionMakers();
        Engine::SceneManager::Reset();
        systems.clear();
        Engine::EngineLoop::Reset();
        Engine::Time::Reset();
        Engine::UnseededRandom::Reset();
        FightViewStyle::Reset();
        GameState::SetCurrentScene(SceneName::none, false);
        BattleshipTest::TearDown();
    }

    // A battleship of `_team`, registered with the battlefield unless `_register` is false.
    std::shared_ptr<BattleshipStateForFight> AddBattleship(Team _team, bool _register = true) {
        Velmora::TestSupport::TestBattleship ship;
        ship.upgrades.clear();
        return ship.Build(_team, _register ? battlefield : nullptr, definitions);
    }

    std::shared_ptr<HcoSquadron> AddSquadron(Coords _cell, Team _team, std::string _id = "fighter-mk1") {
        return battlefield->CreateSquadron(SquadronConfiguration(_cell, std::move(_id), false), _team);
    }

    void StartFight() {
        Battlefield::ChangeState(Battlefield::FightState::InProgress);
        Battlefield::SetNormalSpeed();
    }

    // Frames of `_dt` seconds of real time.
    void StepFrames(int _count, float _dt = 1.0f / 60.0f) {
        clock.SetStep(_dt);
        for (int i = 0; i < _count; ++i) loop.Step();
    }
    void StepSeconds(float _seconds, float _dt = 1.0f / 60.0f) {
        StepFrames(static_cast<int>(_seconds / _dt + 0.5f), _dt);
    }

    static PlayerStatus::BattleshipLife& Life(BattleshipStateForFight& _side) {
        return *_side.BattleshipState().BattleshipLife();
    }

    Engine::ManualClock clock;
    Engine::EngineLoop loop{clock};
    std::vector<Engine::Subscription> systems;
    Velmora::TestSupport::LogCapture log;
    HexGridUI* overlay = nullptr;
    BattlefieldUI* hub = nullptr;
    Battlefield* battlefield = nullptr;
    HexGrid* grid = nullptr;
    std::shared_ptr<BattleshipStateForFight> player;
    std::shared_ptr<BattleshipStateForFight> enemy;
    std::vector<std::shared_ptr<BattleshipDefinition>> definitions;
    std::vector<std::string> sceneEvents;
};

}  // namespace Velmora::Fight::TestSupport
