/*
 * Provides a fixture that sets up a repeatable fight on a real battlefield and puts shared state
 * back afterwards. SetUp resets static state, then creates the battlefield with seeded randomizers
 * and its grid. It adds no battleships: a test calls AddBattleship for those it wants and
 * StartFight to set the fight going. Battlefield, speed, scene, time and combat log are static, so
 * both SetUp and TearDown reset them to keep tests apart.
 */
#pragma once

#include "2_rules/playerstatus/BattleshipTestSupport.h"
#include "support/TestBattleship.h"

#include "2_rules/fight/model/HexCellObject.h"
#include "4_game/fight/admirals/ai/AIController.h"
#include "4_game/fight/admirals/ai/CombatLogger.h"
#include "4_game/fight/flow/Battlefield.h"
#include "4_game/fight/flow/BattleshipStateForFight.h"
#include "4_game/fight/flow/DeployableOfficer.h"
#include "4_game/fight/flow/FightSideFactory.h"

#include "1_foundation/definitions/BattleshipDefinition.h"
#include "1_foundation/definitions/Definitions.h"
#include "1_foundation/definitions/OfficerDefinition.h"
#include "1_foundation/definitions/SquadronDefinition.h"
#include "1_foundation/engine/Time.h"
#include "2_rules/playerstatus/BattleshipLife.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "4_game/gamestate/GameState.h"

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
        // The two randomizers get neighbouring seeds, 11 and 12 by default, so they are repeatable
        // without sharing a seed. The seed is read here, so changing it later in a test does not
        // affect them.
        battlefield->SetRandomizers(Tools::SeededRandomizer(seed), Tools::SeededRandomizer(seed + 1));
        grid = &battlefield->SetGrid(20, 12, 0.5f);
    }

    void TearDown() override {
        // The battlefield goes before the base fixture is torn down. The battlefield and grid
        // pointers are not cleared, so they must not be used after this.
        Battlefield::Clear();
        Battlefield::ResetSpeed();
        DeployableOfficer::ResetActionMakers();
        CombatLogger::Reset();
        GameState::SetCurrentScene(SceneName::none, false);
        Engine::Time::Reset();
        BattleshipTest::TearDown();
    }

    // Needs the battlefield from SetUp. The hull bar is passed on unchanged, and the definitions
    // list is shared by all battleships a test builds.
    std::shared_ptr<BattleshipStateForFight> AddBattleship(PlayerStatus::Team _team, float _hullBar) {
        using PlayerStatus::UpgradeType;
        Velmora::TestSupport::TestBattleship ship;
        ship.upgrades = {{UpgradeType::SquadronDock, 2},
                         {UpgradeType::WeaponDock, 1},
                         {UpgradeType::HullSupportDock, 1},
                         {UpgradeType::SquadronsSupportDock, 1},
                         {UpgradeType::WeaponsSupportDock, 1}};
        ship.hullBar = _hullBar;
        return ship.Build(_team, battlefield, definitions);
    }

    // Kept out of SetUp so that a test can place its battleships before the state changes to
    // InProgress.
    void StartFight() {
        Battlefield::ChangeState(Battlefield::FightState::InProgress);
        Battlefield::SetNormalSpeed();
    }

    Velmora::TestSupport::LogCapture log;
    std::uint32_t seed = 11;
    Battlefield* battlefield = nullptr;
    HexGrid* grid = nullptr;
    std::vector<std::shared_ptr<BattleshipDefinition>> definitions;
};

}  // namespace Velmora::Fight::AI::TestSupport
