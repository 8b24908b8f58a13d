#pragma once

#include "playerstatus/BattleshipTestSupport.h"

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
        battlefield->SetRandomizers(Tools::SeededRandomizer(seed), Tools::SeededRandomizer(seed + 1));
        grid = &battlefield->SetGrid(20, 12, 0.5f);
    }

    void TearDown() override {
        Battlefield::Clear();
        Battlefield::ResetSpeed();
        DeployableOfficer::ResetActionMakers();
        CombatLogger::Reset();
        GameState::SetCurrentScene(SceneName::none, false);
        Engine::Time::Reset();
        BattleshipTest::TearDown();
    }

    std::shared_ptr<BattleshipStateForFight> AddBattleship(PlayerStatus::Team _team, float _hullBar) {
        const std::string tags =
            _team == PlayerStatus::Team::player ? R"("player", "faction=empire")" : R"("enemy", "faction=scrapper")";
        const auto upgrade = [](PlayerStatus::UpgradeType _type, int _level) {
            return R"({"upgradeKey": )" + std::to_string(static_cast<int>(_type)) + R"(, "upgradeLevel": )" +
                   std::to_string(_level) + R"(, "maxUpgradeLevel": -1})";
        };
        using PlayerStatus::UpgradeType;
        auto definition = Velmora::TestSupport::DefinitionFromJson<BattleshipDefinition>(
            R"({"id": "test-ship", "tags": [)" + tags +
            R"(], "structuresLife": 100, "maxAuxiliarySystemCount": 2, "maxSquadronHangarCapacity": 4,
            "maxWeaponsHangarCapacity": 2,
            "gridPositions": [{"x": 0, "y": 0}, {"x": 1, "y": 0}, {"x": 2, "y": 0}, {"x": 3, "y": 0}],
            "upgrades": {"items": [)" +
            upgrade(UpgradeType::SquadronDock, 2) + "," + upgrade(UpgradeType::WeaponDock, 1) + "," +
            upgrade(UpgradeType::HullSupportDock, 1) + "," + upgrade(UpgradeType::SquadronsSupportDock, 1) + "," +
            upgrade(UpgradeType::WeaponsSupportDock, 1) + "]}}");
        definitions.push_back(definition);
        Tools::SeededRandomizer randomizer(42);
        auto state = PlayerStatus::BattleshipState::CreateFromDefinition(definition.get(), _team, randomizer, true,
                                                                         Difficulty::Normal);
        state->BattleshipLife()->Init(_hullBar, _team);
        state->BattleshipLife()->AddLifeBar(_hullBar);
        state->SetRoomsMaxHeat(10);
        auto battleship = BattleshipStateForFight::Create(state);
        battlefield->BattleshipCreated(battleship);
        return battleship;
    }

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
