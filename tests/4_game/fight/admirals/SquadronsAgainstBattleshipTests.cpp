// What the admirals count on when they send a squadron at the opposing battleship: every shipped
// fleet squadron, standing next to a battleship part or within range of its guns, takes hull off
// that battleship. Battleship parts are armoured, so only weapons that pierce armour reach them.
#include "4_game/fight/admirals/RealFightTestSupport.h"

#include "2_rules/fight/model/HcoBattleshipPart.h"
#include "2_rules/fight/model/HcoSquadron.h"
#include "2_rules/fight/model/HexCell.h"
#include "2_rules/fight/model/HexGrid.h"
#include "2_rules/fight/model/Weapon.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/FightConfiguration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/SquadronDatabase.h"
#include "1_foundation/definitions/SquadronDefinition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Velmora::Fight::AI::TestSupport {
namespace {

using PlayerStatus::Team;

class SquadronsAgainstBattleshipTest : public RealFightTest {
protected:
    // The squadrons' abilities read their tuning from the game's fight configuration.
    void SetUp() override {
        RealFightTest::SetUp();
        Battlefield::Clear();
        battlefield = &Battlefield::CreateInstance(std::shared_ptr<const FightConfiguration>(
            std::shared_ptr<void>(), &GameConfig::Configuration()->FightConfiguration()));
        battlefield->SetRandomizers(Tools::SeededRandomizer(seed), Tools::SeededRandomizer(seed + 1));
        grid = &battlefield->SetGrid(20, 12, 0.5f);
    }

    // The free cell nearest the enemy battleship at exactly `_distance` from its nearest part.
    HexCell* CellAtDistanceFromParts(const BattleshipStateForFight& _battleship, int _distance) const {
        for (const std::shared_ptr<HexCell>& shared : grid->Cells()) {
            HexCell* cell = shared.get();
            if (cell == nullptr || !cell->HasSpace()) continue;
            int nearest = 1 << 20;
            for (const auto& part : _battleship.BattleshipParts()) {
                nearest = std::min(nearest, HexGrid::Distance(cell, part->MainCell()));
            }
            if (nearest == _distance) return cell;
        }
        return nullptr;
    }

    // The enemy's hull lost by a player squadron of that definition standing at `_distance` from it
    // for ten seconds of fight.
    float HullTaken(const SquadronDefinition& _definition, int _distance) {
        TearDown();
        SetUp();
        const auto enemy = AddBattleship(Team::enemy, 500.0f);
        StartFight();
        HexCell* cell = CellAtDistanceFromParts(*enemy, _distance);
        if (cell == nullptr) return -1.0f;
        auto squadron = std::make_shared<HcoSquadron>(
            _definition.Id(), Team::player,
            std::shared_ptr<const SquadronDefinition>(std::shared_ptr<void>(), &_definition), false, -1.0f);
        squadron->SetPosition(*cell);
        battlefield->HcoCreated(squadron);
        const float before = enemy->BattleshipState().BattleshipLife()->GetTotalHullLife();
        for (int frame = 0; frame < 100 && Battlefield::Instance() == battlefield; ++frame) {
            Engine::Time::BeginFrame(0.1f, 0.1f);
            battlefield->Update(Engine::Time::DeltaTime());
        }
        return before - enemy->BattleshipState().BattleshipLife()->GetTotalHullLife();
    }
};

TEST_F(SquadronsAgainstBattleshipTest, EveryFleetSquadronHurtsABattleshipInMeleeAndWithinItsGunsRange) {
    const auto* squadrons = GameConfig::GetDatabase<SquadronDatabase>(DatabaseType::Squadrons);
    ASSERT_NE(squadrons, nullptr);
    int checked = 0;
    for (const auto& definition : squadrons->Entries()) {
        const SquadronType type = definition->Type();
        if (type == SquadronType::unknown || type == SquadronType::turret) continue;
        SCOPED_TRACE(definition->Id());
        if (definition->SkirmishWeapon().has_value() &&
            definition->SkirmishWeapon()->projectileData.damages > 0.0f) {
            EXPECT_GT(HullTaken(*definition, 1), 0.0f) << "in melee";
            ++checked;
        }
        if (definition->HasRangedWeapon() && definition->RangedWeapon()->projectileData.damages > 0.0f) {
            EXPECT_GT(HullTaken(*definition, 2), 0.0f) << "from range";
        }
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace Velmora::Fight::AI::TestSupport
