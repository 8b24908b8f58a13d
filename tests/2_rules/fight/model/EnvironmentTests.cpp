/*
 * Drives an environment over a hex grid and follows a strike from start to end: a wave picks
 * cells, each picked cell gets a danger with a countdown, and landing runs an action or leaves a
 * hazard, then frees the cell. Storm builds the definition from inline JSON, so a test chooses the
 * opening waves, the strikes per wave and the battleship delay. The first and third tests hand
 * their objects to the ground and let its steps drive them, while the second calls the environment
 * directly. The cells belong to the ground, so dangers left on them would carry over between
 * environments that share it.
 */
#include "CombatGround.h"

#include "2_rules/fight/model/Environment.h"
#include "2_rules/fight/model/HcoBattleshipPart.h"
#include "2_rules/fight/model/HcoSpawned.h"
#include "2_rules/fight/model/IncomingDanger.h"

#include "1_foundation/definitions/EnvironmentDefinition.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace Velmora::Fight {
namespace {

using PlayerStatus::BattleshipRoom;
using PlayerStatus::Team;
using TestSupport::CombatGround;
using TestSupport::MakeTarget;

// A storm that strikes `_strikes` times per wave with a centre-and-neighbours shape, dangers landing
// after 2 to 3 s and leaving a "scorch" mine that deals 4 to whatever is there.
std::shared_ptr<const EnvironmentDefinition> Storm(int _initial, int _strikes, float _minTimeBetweenBsHit) {
    // Minimum and maximum are equal for the opening waves and for the strikes, which fixes those
    // counts. The two timers keep a real range, so tests may only check their bounds.
    auto definition = std::make_shared<EnvironmentDefinition>();
    const std::string text =
        R"({"id": "storm", "tags": ["type=Meteor"], "minTimeBetweenBsHit": )" +
        std::to_string(_minTimeBetweenBsHit) + R"(, "initialActionsMin": )" + std::to_string(_initial) +
        R"(, "initialActionsMax": )" + std::to_string(_initial) +
        R"(, "actionTimerMin": 6, "actionTimerMax": 7,
        "amountDangerByActionMin": )" +
        std::to_string(_strikes) + R"(, "amountDangerByActionMax": )" + std::to_string(_strikes) + R"(,
        "dangerGabarit": [{"x": 0, "y": 0}, {"x": 1, "y": 0}, {"x": -1, "y": 0}, {"x": 0, "y": 1}, {"x": 0, "y": -1}],
        "incomingDangerTimerMin": 2, "incomingDangerTimerMax": 3, "incomingDangerPrefab": "warning",
        "impactDangerPrefab": "impact",
        "hcoSpawnedData": {"enabled": true, "spawnedHcoKey": "scorch", "hcoLifeSpan": 0, "damagesUponEntering": 4}})";
    std::string error;
    const auto json = Engine::ParseJson(text, "inline", &error);
    EXPECT_TRUE(json.has_value()) << error;
    std::vector<std::string> errors;
    // An EXPECT failure doesn't stop the function, and ASSERT can't be used in one that returns a
    // value, so this guard keeps an empty result from being dereferenced.
    if (json) {
        EXPECT_TRUE(Engine::JsonRecord::FromJson(*json, *definition, &errors))
            << ::testing::PrintToString(errors);
    }
    return definition;
}

// Takes a snapshot of raw pointers that own nothing. A step can end dangers and drop them from the
// list, so call this again after each step instead of reusing an older result.
std::vector<IncomingDanger*> Dangers(const Environment& _environment) {
    std::vector<IncomingDanger*> dangers;
    const UpdatableList& list = _environment.IncomingDangers();
    for (int i = 0; i < list.Count(); ++i) {
        if (auto* danger = dynamic_cast<IncomingDanger*>(list[i].get())) dangers.push_back(danger);
    }
    return dangers;
}

TEST(Environments, AWaveLaysItsStrikesOnDistinctCellsAndEachDangerDropsItsHazardWhenItLands) {
    Velmora::TestSupport::LogCapture log;
    CombatGround ground(7, 6);
    auto victim = ground.Place(MakeTarget(Team::enemy, 50.0f), 3, 3);
    // An opening of two waves of four crowded strikes: shapes overlap, yet no cell is threatened twice.
    auto environment = std::make_shared<Environment>(EnvironmentType::Meteor, Storm(2, 4, -1.0f));
    int announced = 0;
    // Subscribed before the first step because the opening waves are laid during it; a later
    // subscription would miss their announcements and the count below would fall short.
    auto counted = environment->OnIncomingDangerCreated.Subscribe(
        [&](const std::shared_ptr<IncomingDanger>&, const std::string& _view) {
            ++announced;
            EXPECT_EQ(_view, "warning");
        });
    ground.stepped.push_back(environment);
    ground.Step(1.0f / 60.0f);
    const std::vector<IncomingDanger*> dangers = Dangers(*environment);
    ASSERT_FALSE(dangers.empty());
    EXPECT_EQ(announced, static_cast<int>(dangers.size()));
    std::set<HexCell*> cells;
    int roots = 0;
    for (IncomingDanger* danger : dangers) {
        // The insertion reports false for a cell already seen, so this line is what proves that no
        // two dangers share a cell.
        EXPECT_TRUE(cells.insert(danger->Cell()).second) << danger->Cell()->ToString();
        EXPECT_EQ(danger->Cell()->GetIncomingDanger().get(), danger);
        EXPECT_GE(danger->TotalLifeSpan(), 2.0f);
        EXPECT_LT(danger->TotalLifeSpan(), 3.0f);
        if (danger->IsRootDanger()) {
            ++roots;
        } else {
            // The shape is one level deep: a neighbour's parent is itself a root. Sharing the
            // parent's life span makes the whole shape land together.
            EXPECT_EQ(danger->ParentDanger()->ParentDanger(), nullptr);
            EXPECT_FLOAT_EQ(danger->TotalLifeSpan(), danger->ParentDanger()->TotalLifeSpan());
        }
    }
    // Two waves of four strikes give at most 2 x 4 = 8 roots. Only the bounds are checked, as the
    // exact number isn't fixed here.
    EXPECT_GE(roots, 1);
    EXPECT_LE(roots, 8);
    int withDanger = 0;
    // Counting over the whole grid catches a cell that holds a danger the environment no longer
    // lists.
    for (const auto& cell : ground.grid.Cells()) withDanger += cell && cell->GetIncomingDanger() ? 1 : 0;
    EXPECT_EQ(withDanger, static_cast<int>(dangers.size()));

    // Once every countdown is over, each danger has dropped its mine and left its cell.
    const bool victimThreatened = ground.Cell(3, 3).GetIncomingDanger() != nullptr;
    // Life spans stay below 3 s, so one step of 3.1 s ends them all. The victim's cell has to be
    // read before it, since landing clears the cell.
    ground.Step(3.1f);
    for (const auto& cell : ground.grid.Cells()) {
        if (cell) {
            EXPECT_EQ(cell->GetIncomingDanger(), nullptr) << cell->ToString();
        }
    }
    // Whether the victim's cell is struck depends on the draw, so both outcomes are accepted: 50 -
    // 4 = 46 if threatened, 50 if not. With one danger per cell, the 4 is taken once at most.
    EXPECT_FLOAT_EQ(victim->Life(), victimThreatened ? 46.0f : 50.0f);
    EXPECT_TRUE(Dangers(*environment).empty());
    // The next wave comes 6 s after the opening.
    ground.Step(2.8f);
    EXPECT_TRUE(Dangers(*environment).empty());
    // So far 1/60 + 3.1 + 2.8 is about 5.92 s, just short of the 6 s timer; this step brings it to
    // about 6.12 s.
    ground.Step(0.2f);
    EXPECT_FALSE(Dangers(*environment).empty());
}

TEST(Environments, BattleshipCellsAreSparedAsTheirDefinitionSays) {
    Velmora::TestSupport::LogCapture log;
    CombatGround ground(7, 6);
    auto own = ground.Place(std::make_shared<HcoBattleshipPart>(Team::player, BattleshipRoom::Hull), 0, 2);
    auto theirs = ground.Place(std::make_shared<HcoBattleshipPart>(Team::enemy, BattleshipRoom::Hull), 6, 2);
    {
        SCOPED_TRACE("a negative delay keeps every strike off battleship cells");
        // No opening waves, so the dangers come from the one Act call. Thirty strikes on a 7 x 6
        // grid of 42 cells crowd it enough that an unprotected battleship cell would very likely
        // be hit.
        Environment environment(EnvironmentType::Meteor, Storm(0, 30, -1.0f));
        environment.Act();
        EXPECT_FALSE(environment.IsCellValid(&ground.Cell(0, 2)));
        for (IncomingDanger* danger : Dangers(environment)) {
            EXPECT_FALSE(danger->Cell()->HasBattleshipPart(Team::all)) << danger->Cell()->ToString();
        }
        // Removal has to take the dangers off the cells too, because the next block uses the same
        // grid.
        environment.CleanUponRemoval();
        for (const auto& cell : ground.grid.Cells()) EXPECT_EQ(cell->GetIncomingDanger(), nullptr);
    }
    {
        SCOPED_TRACE("a strike centred on a battleship spares that battleship for the delay only");
        Environment environment(EnvironmentType::Meteor, Storm(0, 1, 10.0f));
        EXPECT_TRUE(environment.IsCellValid(&ground.Cell(0, 2)));
        // Selecting the cell by hand replaces a random strike. The delay then covers the side that
        // was hit: its own cell is refused, while the other battleship and the open ground stay
        // valid.
        environment.SelectedCell(ground.Cell(0, 2));
        EXPECT_FALSE(environment.IsCellValid(&ground.Cell(0, 2)));
        EXPECT_TRUE(environment.IsCellValid(&ground.Cell(6, 2)));
        EXPECT_TRUE(environment.IsCellValid(&ground.Cell(3, 3)));
        environment.Update(1.0f);  // the opening waves: none
        // The first update counts towards the delay: 1 + 8.9 = 9.9 s is still under 10, and the
        // next 0.2 s makes 10.1.
        environment.Update(8.9f);
        EXPECT_FALSE(environment.IsCellValid(&ground.Cell(0, 2)));
        environment.Update(0.2f);
        EXPECT_TRUE(environment.IsCellValid(&ground.Cell(0, 2)));
        environment.CleanUponRemoval();
    }
}

TEST(Environments, ADangerRunsItsActionOrDropsNothingWhenItsSpawnIsDisabledButStillReportsLanding) {
    Velmora::TestSupport::LogCapture log;
    CombatGround ground(4, 4);
    auto unit = ground.Place(MakeTarget(Team::player, 20.0f), 1, 1);
    int applied = 0;
    std::vector<HexCell*> acted;
    auto withAction =
        std::make_shared<IncomingDanger>(ground.Cell(1, 1), [&](HexCell& _cell) { acted.push_back(&_cell); });
    // The enabled flag is left at its default, which the test relies on being off. Key and damage
    // are filled in to show that they don't cause a spawn by themselves.
    HcoSpawnedData disabled;
    disabled.spawnedHcoKey = "scorch";
    disabled.damagesUponEntering = 4.0f;
    auto inert = std::make_shared<IncomingDanger>(ground.Cell(2, 2), disabled, "impact", Team::all);
    std::vector<Engine::Subscription> subscriptions;
    for (const auto& danger : {withAction, inert}) {
        danger->Init(1.0f);
        // No environment is involved here, so the test puts the danger on its cell itself. Without
        // this the null checks after landing would pass without proving anything.
        danger->Cell()->SetIncomingDanger(danger);
        subscriptions.push_back(danger->OnDangerApplied.Subscribe([&](IncomingDanger&) { ++applied; }));
        ground.stepped.push_back(danger);
    }
    ground.Step(0.9f);
    EXPECT_EQ(applied, 0);
    ground.Step(0.2f);
    EXPECT_EQ(applied, 2);
    EXPECT_EQ(acted, std::vector<HexCell*>{&ground.Cell(1, 1)});
    // The unit stands on the very cell that was struck, so its full life shows that the action
    // takes the place of damage.
    EXPECT_FLOAT_EQ(unit->Life(), 20.0f);
    EXPECT_EQ(ground.Cell(1, 1).GetIncomingDanger(), nullptr);
    EXPECT_EQ(ground.Cell(2, 2).GetIncomingDanger(), nullptr);
    const bool spawned = std::any_of(ground.stepped.begin(), ground.stepped.end(), [](const auto& _item) {
        return dynamic_cast<const HcoSpawned*>(_item.get()) != nullptr;
    });
    EXPECT_FALSE(spawned);
}

}  // namespace
}  // namespace Velmora::Fight
