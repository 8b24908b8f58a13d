/*
 * Provides a fixture that runs the fight model and its view together on an engine loop driven by
 * hand. SetUp builds the engine, the scene, the battlefield and both sides in that order; TearDown
 * removes them in reverse. Time moves only when a test calls StepFrames or StepSeconds, and the
 * fight itself is begun with StartFight. Much of the state is static, hence the many resets at
 * both ends.
 */
#pragma once

#include "playerstatus/BattleshipTestSupport.h"
#include "support/TestBattleship.h"

#include "fight/flow/Battlefield.h"
#include "fight/flow/BattleshipStateForFight.h"
#include "fight/flow/DeployableOfficer.h"
#include "fight/flow/FightSideFactory.h"
#include "fight/model/HcoSquadron.h"
#include "fight/model/HexCell.h"
#include "fight/model/HexCellObject.h"
#include "fight/model/HexGrid.h"
#include "fight/view/BattlefieldUI.h"
#include "fight/view/FightViewStyle.h"
#include "fight/view/HcoSquadronViz.h"
#include "fight/view/HexGridUI.h"

#include "core/gamestate/GameState.h"
#include "definitions/BattleshipDefinition.h"
#include "definitions/OfficerDefinition.h"
#include "definitions/SquadronConfiguration.h"
#include "definitions/SquadronDefinition.h"
#include "engine/EngineLoop.h"
#include "engine/EngineSystems.h"
#include "engine/ManualClock.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/UnseededRandom.h"
#include "playerstatus/BattleshipLife.h"
#include "playerstatus/BattleshipState.h"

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
        // The systems attach to the loop through subscriptions, which must be kept in the member
        // for as long as the loop is to run them.
        systems = Engine::EngineSystems::Install(loop);
        FightSideFactory::Register();
        log.Allow("Wwise/WwiseEventLinks");
        Battlefield::ResetSpeed();
        HexCellObject::ResetCounter();
        FightViewStyle::Reset();
        // A fixed seed makes the otherwise unseeded random numbers repeat from run to run.
        Engine::UnseededRandom::Seed(7);
        GameState::SetCurrentScene(SceneName::Fight, false);
        Engine::Scene& scene = Engine::SceneManager::CreateScene("Fight");
        Engine::GameObject& gridObject = scene.CreateGameObject("HexGrid");
        overlay = &gridObject.AddComponent<HexGridUI>();
        // These counts have to match the SetGrid call below, as the overlay is attached to that
        // grid.
        overlay->nbCellH = 13;
        overlay->nbCellV = 9;
        hub = &scene.CreateGameObject("Battlefield").AddComponent<BattlefieldUI>();
        // The event name is copied into a string, since the view may not outlive the call.
        hub->sendSceneEvent = [this](std::string_view _event) { sceneEvents.emplace_back(_event); };
        battlefield = &Battlefield::CreateInstance();
        grid = &battlefield->SetGrid(13, 9, 0.5f);
        overlay->AttachTo(*grid);
        // Subscribing before the sides are built lets the hub hear what their building raises; the
        // call after them can rely on both ships being there.
        hub->InitBeforeFightBuilt();
        player = AddBattleship(Team::player);
        enemy = AddBattleship(Team::enemy);
        hub->InitAfterFightBuilt();
    }

    void TearDown() override {
        // The model goes while the view's objects still exist, then the scenes, and last the
        // subscriptions and the loop they ran on.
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
        // Empties whatever upgrades the builder starts with, so the ships have none added.
        ship.upgrades.clear();
        return ship.Build(_team, _register ? battlefield : nullptr, definitions);
    }

    std::shared_ptr<HcoSquadron> AddSquadron(Coords _cell, Team _team, std::string _id = "fighter-mk1") {
        // Goes through the battlefield member, so it can be used only once SetUp has created it.
        return battlefield->CreateSquadron(SquadronConfiguration(_cell, std::move(_id), false), _team);
    }

    void StartFight() {
        Battlefield::ChangeState(Battlefield::FightState::InProgress);
        Battlefield::SetNormalSpeed();
    }

    // Frames of `_dt` seconds of real time.
    void StepFrames(int _count, float _dt = 1.0f / 60.0f) {
        // The step stays set on the clock afterwards, but each call sets it anew.
        clock.SetStep(_dt);
        for (int i = 0; i < _count; ++i) loop.Step();
    }
    void StepSeconds(float _seconds, float _dt = 1.0f / 60.0f) {
        // Rounds to the nearest frame: 1 s divided by 1/60 can land just under 60 in float, and
        // plain truncation would then run 59 frames. A time under half a frame runs none, and _dt
        // must be above zero.
        StepFrames(static_cast<int>(_seconds / _dt + 0.5f), _dt);
    }

    static PlayerStatus::BattleshipLife& Life(BattleshipStateForFight& _side) {
        // Expects a side whose battleship has its life object; the reference is not to be kept
        // beyond that object.
        return *_side.BattleshipState().BattleshipLife();
    }

    // The clock must be declared before the loop that is built from it. Members are destroyed in
    // reverse, so the subscriptions go first, then the loop, then the clock.
    Engine::ManualClock clock;
    Engine::EngineLoop loop{clock};
    std::vector<Engine::Subscription> systems;
    Velmora::TestSupport::LogCapture log;
    // The overlay and the hub belong to the scene, so these pointers are no longer valid once
    // TearDown has reset the scenes.
    HexGridUI* overlay = nullptr;
    BattlefieldUI* hub = nullptr;
    Battlefield* battlefield = nullptr;
    HexGrid* grid = nullptr;
    std::shared_ptr<BattleshipStateForFight> player;
    std::shared_ptr<BattleshipStateForFight> enemy;
    std::vector<std::shared_ptr<BattleshipDefinition>> definitions;
    // The hub's scene events in the order they were sent, including any sent during SetUp.
    std::vector<std::string> sceneEvents;
};

}  // namespace Velmora::Fight::TestSupport
