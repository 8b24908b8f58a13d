/*
 * Sets up a complete fight for HUD tests and takes it down again. SetUp creates the battlefield
 * and its grid, then the two ships, then the engine systems and the canvas; the fight itself
 * begins only when a test calls StartFight. Frames then drives the engine and the fight model in
 * step, while AddSquadron and AddWeapon give a side units to deploy. Much of the state is static,
 * so TearDown resets it to keep one test from leaking into the next.
 */
#pragma once

#include "2_rules/playerstatus/BattleshipTestSupport.h"
#include "support/TestBattleship.h"

#include "5_kit/widgets/WidgetKit.h"
#include "6_screens/fight/hud/HudOrders.h"

#include "2_rules/fight/model/HexCellObject.h"
#include "2_rules/fight/model/HexGrid.h"
#include "4_game/fight/flow/Battlefield.h"
#include "4_game/fight/flow/BattleshipStateForFight.h"
#include "4_game/fight/flow/DeployableOfficer.h"
#include "4_game/fight/flow/DeployableSquadron.h"
#include "4_game/fight/flow/DeployableWeapon.h"
#include "4_game/fight/flow/Dock.h"
#include "4_game/fight/flow/FightSideFactory.h"
#include "6_screens/fight/view/WeaponViz.h"

#include "1_foundation/definitions/BattleshipDefinition.h"
#include "1_foundation/definitions/OfficerDefinition.h"
#include "1_foundation/definitions/SquadronDefinition.h"
#include "1_foundation/engine/AnimationComponents.h"
#include "1_foundation/engine/Canvas.h"
#include "1_foundation/engine/EngineLoop.h"
#include "1_foundation/engine/EngineSystems.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/ManualClock.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/StateMachineComponent.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/engine/UIComponents.h"
#include "2_rules/playerstatus/BattleshipLife.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "4_game/gamestate/GameState.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmora::Fight::TestSupport {

// Two real battleships in a fight on a 14 x 10 battlefield (the shipped content and the real fight
// side), each standing on four parts with two hull bars of 30, two squadron docks, one weapon dock
// and a support dock per room; a running engine on a manual clock and a canvas for the HUD.
class HudFightTest : public PlayerStatus::TestSupport::BattleshipTest {
protected:
    void SetUp() override {
        BattleshipTest::SetUp();
        FightSideFactory::Register();
        HudOrders::Reset();
        log.Allow("Wwise/WwiseEventLinks");
        Battlefield::ResetSpeed();
        HexCellObject::ResetCounter();
        GameState::SetCurrentScene(SceneName::Fight, false);
        // The battlefield has to exist before the ships, because AddBattleship hands this pointer
        // to the ship being built.
        battlefield = &Battlefield::CreateInstance();
        grid = &battlefield->SetGrid(14, 10, 0.5f);
        player = AddBattleship(PlayerStatus::Team::player);
        enemy = AddBattleship(PlayerStatus::Team::enemy);
        systems = Engine::EngineSystems::Install(loop);
        scene = &Engine::SceneManager::CreateScene("Hud");
        canvas = &scene->CreateGameObject("Canvas");
        canvas->UseTransform<Engine::RectTransform>();
        canvas->AddComponent<Engine::Canvas>();
        // The weapon doors make their turrets from the weapons' visual templates.
        Engine::UIComponents::Register();
        Engine::AnimationComponents::Register();
        Engine::StateMachineComponent::Register();
        WeaponViz::Register();
    }
    void TearDown() override {
        // The scene goes first, while the battlefield and both ships still exist, so the widgets
        // are gone before the model they show.
        Engine::SceneManager::Reset();
        systems.clear();
        Engine::Tweens::Reset();
        HudOrders::Reset();
        Battlefield::Clear();
        Battlefield::ResetSpeed();
        DeployableOfficer::ResetActionMakers();
        GameState::SetCurrentScene(SceneName::none, false);
        BattleshipTest::TearDown();
    }

    std::shared_ptr<BattleshipStateForFight> AddBattleship(PlayerStatus::Team _team) {
        using PlayerStatus::UpgradeType;
        Velmora::TestSupport::TestBattleship ship;
        ship.maxSquadronHangarCapacity = 6;
        ship.maxWeaponsHangarCapacity = 3;
        // Each entry pairs a dock type with its count: with the default members a ship gets 2 + 1
        // + 1 + 1 + 1 = 6 docks.
        ship.upgrades = {{UpgradeType::SquadronDock, squadronDocks},
                         {UpgradeType::WeaponDock, weaponDocks},
                         {UpgradeType::HullSupportDock, 1},
                         {UpgradeType::SquadronsSupportDock, 1},
                         {UpgradeType::WeaponsSupportDock, 1}};
        return ship.Build(_team, battlefield, definitions);
    }

    // Kept apart from SetUp so that a test can arrange the ships before the fight is in progress.
    void StartFight() {
        Battlefield::ChangeState(Battlefield::FightState::InProgress);
        Battlefield::SetNormalSpeed();
    }

    // Engine frames of `_step` seconds; the fight model is stepped with the scaled time.
    void Frames(int _count, float _step = 0.1f, bool _model = true) {
        // The step applies to each frame, so Frames(40) covers 4 seconds of clock time, and a step
        // of 0 runs a frame without advancing the clock.
        clock.SetStep(_step);
        for (int i = 0; i < _count; ++i) {
            // The engine steps before the model, so a widget that reads the model during a frame
            // sees it as the previous update left it. A model change made in the last frame may
            // need one more frame to show.
            loop.Step();
            // The static instance is asked because the fixture's own pointer is not nulled when
            // the battlefield is cleared. Passing false for _model runs engine animations while
            // the fight stands still.
            if (!_model || Battlefield::Instance() == nullptr) continue;
            battlefield->Update(Engine::Time::DeltaTime());
        }
    }

    std::shared_ptr<DeployableSquadron> AddSquadron(BattleshipStateForFight& _side,
                                                    std::string_view _id = "fighter-mk1") {
        _side.BattleshipState().AddSquadronState(*ShippedSquadron(_id), false, -1, Engine::Guid());
        // The new unit is taken from the end of the list, which relies on additions being
        // appended. The cast gives null if that last entry is of another type.
        return std::dynamic_pointer_cast<DeployableSquadron>(
            _side.BattleshipState().DeployableSquadrons()->back());
    }
    std::shared_ptr<DeployableWeapon> AddWeapon(BattleshipStateForFight& _side,
                                                std::string_view _id = "laser-mk1") {
        _side.BattleshipState().AddBattleshipWeaponState(_id, -1);
        return std::dynamic_pointer_cast<DeployableWeapon>(
            _side.BattleshipState().DeployableWeapons()->back());
    }

    // SetUp reads both dock counts when it builds the ships, so a derived fixture must change them
    // before calling it; later changes do not reach ships already built.
    int squadronDocks = 2;
    int weaponDocks = 1;
    Velmora::TestSupport::LogCapture log;
    Battlefield* battlefield = nullptr;
    HexGrid* grid = nullptr;
    std::shared_ptr<BattleshipStateForFight> player;
    std::shared_ptr<BattleshipStateForFight> enemy;
    std::vector<std::shared_ptr<BattleshipDefinition>> definitions;
    // Declared before the loop because members are initialised in order and the loop is
    // constructed from the clock.
    Engine::ManualClock clock;
    Engine::EngineLoop loop{clock};
    // Holds the engine systems' subscriptions to the loop; being declared after it, they are also
    // destroyed before it.
    std::vector<Engine::Subscription> systems;
    // Scene and canvas are not owned here: SetUp points them at new objects, and they must not be
    // used after TearDown resets the scene manager.
    Engine::Scene* scene = nullptr;
    Engine::GameObject* canvas = nullptr;
};

}  // namespace Velmora::Fight::TestSupport
