/*
 * Provides a fixture for fights between real battleships with repeatable random numbers. SetUp
 * clears the state that outlives a test, then creates the battlefield and its grid, but adds no
 * ship: a test calls AddBattleship for each side and then StartFight. TearDown clears the shared
 * state again, so that nothing carries over into the next test.
 */
#pragma once

#include "playerstatus/BattleshipTestSupport.h"
#include "support/TestBattleship.h"

#include "fight/admirals/ai/AIController.h"
#include "fight/admirals/ai/CombatLogger.h"
#include "fight/flow/Battlefield.h"
#include "fight/flow/BattleshipStateForFight.h"
#include "fight/flow/DeployableOfficer.h"
#include "fight/flow/FightSideFactory.h"
#include "fight/model/HexCellObject.h"

#include "core/gamestate/GameState.h"
#include "definitions/BattleshipDefinition.h"
#include "definitions/Definitions.h"
#include "definitions/OfficerDefinition.h"
#include "definitions/SquadronDefinition.h"
#include "engine/Time.h"
#include "playerstatus/BattleshipLife.h"
#include "playerstatus/BattleshipState.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmora::Fight::AI::TestSupport {

// The shipped content and a 20 x 12 battlefield holding two real battleships in a fight, each
// standing on four parts in a row from its own corner, with two squadron docks, a weapon dock and a
// support dock per room.
class RealFightTest : public PlayerStatus::TestSupport::BattleshipTest {
protected:
    void SetUp() override {
        BattleshipTest::SetUp();
        FightSideFactory::Register();
        log.Allow("Wwise/WwiseEventLinks");
        Battlefield::ResetSpeed();
        HexCellObject::ResetCounter();
        Engine::Time::Reset();
        CombatLogger::Reset();
        GameState::SetCurrentScene(SceneName::Fight, false);
        battlefield = &Battlefield::CreateInstance();
        // The two generators get neighbouring seeds, 11 and 12 by default. They are seeded here
        // once, so changing seed in a test body has no effect on them.
        battlefield->SetRandomizers(Tools::SeededRandomizer(seed), Tools::SeededRandomizer(seed + 1));
        grid = &battlefield->SetGrid(20, 12, 0.5f);
    }

    void TearDown() override {
        Battlefield::Clear();
        Battlefield::ResetSpeed();
        // SetUp has no matching call, so this alone keeps action makers set by one test out of the
        // next.
        DeployableOfficer::ResetActionMakers();
        CombatLogger::Reset();
        GameState::SetCurrentScene(SceneName::none, false);
        Engine::Time::Reset();
        // The base fixture was set up first and so is taken down last.
        BattleshipTest::TearDown();
    }

    std::shared_ptr<BattleshipStateForFight> AddBattleship(PlayerStatus::Team _team, float _hullBar) {
        using PlayerStatus::UpgradeType;
        Velmora::TestSupport::TestBattleship ship;
        ship.upgrades = {{UpgradeType::SquadronDock, 2},
                         {UpgradeType::WeaponDock, 1},
                         {UpgradeType::HullSupportDock, 1},
                         {UpgradeType::SquadronsSupportDock, 1},
                         {UpgradeType::WeaponsSupportDock, 1}};
        // The hull bar is left to the caller, so the two sides can start with different hulls.
        ship.hullBar = _hullBar;
        return ship.Build(_team, battlefield, definitions);
    }

    void StartFight() {
        Battlefield::ChangeState(Battlefield::FightState::InProgress);
        // SetUp reset the speed, so it has to be set here along with the state.
        Battlefield::SetNormalSpeed();
    }

    Velmora::TestSupport::LogCapture log;
    std::uint32_t seed = 11;
    // Not owned by the fixture; null until SetUp has run.
    Battlefield* battlefield = nullptr;
    HexGrid* grid = nullptr;
    // The same list goes to each Build call, so both ships share it.
    std::vector<std::shared_ptr<BattleshipDefinition>> definitions;
};

}  // namespace Velmora::Fight::AI::TestSupport
