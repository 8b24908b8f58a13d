// A whole fight run headless: the enemy admiral with the shipped behaviours against a scripted
// player side that gives its orders through the admiral operations. The decisions of the enemy
// admiral and the orders both admirals applied are compared with
// data/golden/seeded-fight.txt; set VELMORA_UPDATE_GOLDEN=1 to rewrite that file on purpose (then
// read its diff: it is what a change did to the enemy's play).
#include "4_game/fight/admirals/RealFightTestSupport.h"
#include "4_game/fight/admirals/ScriptedPlayerAdmiral.h"

#include "2_rules/fight/model/HcoBattleshipPart.h"
#include "2_rules/fight/model/HcoSquadron.h"
#include "2_rules/fight/model/HexCell.h"
#include "2_rules/fight/model/HexGrid.h"
#include "2_rules/fight/model/Weapon.h"
#include "4_game/fight/admirals/ai/AICombatLibrary.h"
#include "4_game/fight/admirals/ai/actions/AbstractCombatAction.h"
#include "4_game/fight/admirals/ai/situations/AICombatBehaviour.h"
#include "4_game/fight/admirals/ai/situations/AbstractCombatSituation.h"
#include "4_game/fight/flow/AbstractAdmiralController.h"
#include "4_game/fight/flow/ActionDescriptor.h"
#include "4_game/fight/flow/DeployableSquadron.h"
#include "4_game/fight/flow/DeployableWeapon.h"
#include "4_game/fight/flow/Dock.h"
#include "4_game/fight/flow/UnitMovable.h"

#include "1_foundation/engine/Guid.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Velmora::Fight::AI::TestSupport {
namespace {

using PlayerStatus::Team;

// A missing cell is written as "-". This text ends up in the golden journal, so a change of format
// changes the comparison.
std::string CellText(const HexCell* _cell) {
    return _cell != nullptr ? "(" + std::to_string(_cell->X()) + "," + std::to_string(_cell->Y()) + ")" : "-";
}

std::string DescriptorText(const ActionDescriptor& _action) {
    // Indexed by the numeric value of the action type, so the order and length of this list must
    // follow that enum.
    static constexpr const char* types[] = {"MoveSquadron", "ChaseSquadron", "FireWeapon", "Deploy",
                                            "UnDeploy"};
    std::string text = types[static_cast<int>(_action.ActionType())];
    // The path's first cell comes before the target and its last cell at the end. A move from
    // (3,4) to (5,4) that targets (5,4) reads "MoveSquadron from (3,4) (5,4) to (5,4)".
    if (_action.GetPath() && !_action.GetPath()->empty())
        text += " from " + CellText(_action.GetPath()->front());
    if (_action.SourceDeployable()) text += " deployable";
    if (_action.SourceDock()) text += " dock";
    if (const auto target = _action.TargetedHco()) text += " at " + target->DebugName();
    text += " " + CellText(_action.TargetedCell());
    if (_action.GetPath() && !_action.GetPath()->empty())
        text += " to " + CellText(_action.GetPath()->back());
    return text;
}

class SeededFightTest : public RealFightTest {
protected:
    // RunFight calls this as well, so the library is also reset between two fights of the same
    // test.
    void TearDown() override {
        AICombatLibrary::Reset();
        RealFightTest::TearDown();
    }

    // Runs the fight with the seed; the journal of the enemy's decisions and of both sides' orders.
    std::string RunFight(std::uint32_t _seed) {
        // The test framework has already run SetUp once by now. That fight is torn down and the
        // seed stored before SetUp runs again, so the new set-up can read it and nothing is
        // carried over from an earlier run.
        TearDown();
        seed = _seed;
        SetUp();
        // A squadron back at its battleship of its own accord finds no undeploy under way.
        log.Allow("The undeployment was complete but no event callback is registered");
        const auto player = AddBattleship(Team::player, 60.0f);
        const auto enemy = AddBattleship(Team::enemy, 60.0f);
        for (auto* side : {player.get(), enemy.get()}) {
            PlayerStatus::BattleshipState& state = side->BattleshipState();
            // Both sides get the same four squadrons, two of them fighters, and the same two
            // weapons, so neither starts with a different fleet.
            for (const char* id : {"fighter-mk1", "fighter-mk1", "cruiser-mk1", "frigate-mk1"}) {
                state.AddSquadronState(*ShippedSquadron(id), false, -1, Engine::Guid());
            }
            state.AddBattleshipWeaponState("missile-mk1", -1);
            state.AddBattleshipWeaponState("laser-mk1", -1);
        }
        // Every battleship weapon's shot leaves as soon as its firing starts, as its view would let it.
        std::vector<Weapon*> pending;
        // Declared after pending and therefore destroyed before it, as the handlers hold pending
        // by reference.
        std::vector<Engine::Subscription> releases;
        for (auto* side : {player.get(), enemy.get()}) {
            for (const auto& weapon : *side->BattleshipState().DeployableWeapons()) {
                auto* deployable = dynamic_cast<DeployableWeapon*>(weapon.get());
                // The handler only queues the weapon. Its projectile is released later in the
                // frame loop, outside the event that started the firing.
                releases.push_back(deployable->GetWeapon().OnFireStarted.Subscribe(
                    [&pending](Weapon& _weapon) { pending.push_back(&_weapon); }));
            }
        }
        StartFight();
        player->InitForFight();
        enemy->InitForFight();

        std::ostringstream journal;
        AIController admiral;
        admiral.SetConfigId("ai-default");
        ScriptedPlayerAdmiral script(*player, *enemy);
        // Decisions are written the moment they are taken, whereas orders are copied from the
        // histories later, so in the journal a frame's decisions stand before its orders.
        const Engine::Subscription decisions = admiral.OnActionTaken.Subscribe(
            [&journal](AIController&, const Situations::CombatSituationResult& _result,
                       Actions::AbstractCombatAction& _action) {
                const IFleetMember* member = _result.RelatedFleetMember();
                journal << Engine::Time::TimeSinceStart() << " decide "
                        << _result.Situation().Parameters().Name() << ":" << _action.ToString() << " -> "
                        << (member != nullptr ? member->FleetDebugName() : "none") << "\n";
            });
        admiral.Init();
        // One choice for each dock of the enemy plus three more; two squadron docks and two weapon
        // docks would give 7. They are all made before the first frame.
        const int opening = static_cast<int>(enemy->BattleshipState().SquadronDocks().size() +
                                             enemy->BattleshipState().WeaponDocks().size()) +
                            3;
        admiral.MakeMultipleActionChoices(opening);

        // Starts below zero so that opening orders executed at time 0 pass the strict comparison
        // in recordOrders.
        float recordedUpTo = -1.0f;
        const auto recordOrders = [&](const char* _side, const AbstractAdmiralController& _admiral,
                                      float _since) {
            // The whole history is read each time, and the time bound is what keeps an order from
            // being written twice.
            for (const ActionDescriptor& action : _admiral.ActionHistory()) {
                if (action.ExecutedAt() > _since) {
                    journal << action.ExecutedAt() << " " << _side << " " << DescriptorText(action) << "\n";
                }
            }
        };
        recordOrders("enemy", admiral, recordedUpTo);
        // The opening orders are now written; with the bound at 0 the first frame does not write
        // them again.
        recordedUpTo = 0.0f;
        const float step = 0.1f;
        // 6000 frames of 0.1 s make the 600 s that the test allows. The fight is decided when the
        // battlefield instance is gone, which ends the loop early.
        for (int frame = 0; frame < 6000 && Battlefield::Instance() != nullptr; ++frame) {
            Engine::Time::BeginFrame(step, step);
            const float delta = Engine::Time::DeltaTime();
            battlefield->Update(delta);
            // The update above can end the fight and remove the battlefield, so the rest of the
            // frame must not run on it.
            if (Battlefield::Instance() == nullptr) break;
            player->BattleshipState().Update(delta);
            enemy->BattleshipState().Update(delta);
            admiral.Update();
            script.Update();
            script.Think(Engine::Time::TimeSinceStart());
            // The exchange empties pending before the loop starts, so a firing that begins during
            // the loop is queued for the next frame instead of growing the list being walked.
            for (Weapon* weapon : std::exchange(pending, {})) weapon->FireProjectile();
            const float now = static_cast<float>(Engine::Time::TimeSinceStart());
            recordOrders("enemy", admiral, recordedUpTo);
            recordOrders("player", script, recordedUpTo);
            // Moved only after both sides are written, so that they share the same lower bound.
            recordedUpTo = now;
        }
        // Without a battlefield the fight is over and the player's battleship decides the result:
        // if it is dead the outcome is "defeat", whatever became of the enemy's.
        outcome = Battlefield::Instance() == nullptr
                      ? (player->BattleshipState().BattleshipLife()->IsAlive() ? "victory" : "defeat")
                      : "unfinished";
        fightClock = static_cast<float>(Engine::Time::TimeSinceStart());
        journal << "end " << outcome << " at " << fightClock << "\n";
        admiral.StopThinking();
        return journal.str();
    }

    std::string outcome;
    float fightClock = 0.0f;
};

// Two runs with one seed must agree before the golden file is consulted, which tells a fight that
// does not replay apart from one whose play has changed.
TEST_F(SeededFightTest, ASeededFightEndsWithinTenMinutesAndReplaysToTheGoldenJournal) {
    const std::string first = RunFight(11);
    EXPECT_NE(outcome, "unfinished") << "no winner after " << fightClock << " s";
    EXPECT_LE(fightClock, 600.0f);
    // These two checks keep a journal without enemy decisions or launches from passing merely
    // because it repeats itself.
    EXPECT_NE(first.find(" decide "), std::string::npos);
    EXPECT_NE(first.find(" enemy Deploy"), std::string::npos) << "the enemy launches";
    const std::string second = RunFight(11);
    EXPECT_EQ(first, second) << "the same seed replays the same fight";

    const std::filesystem::path path =
        std::filesystem::path(VELMORA_TEST_DATA_DIR) / "golden" / "seeded-fight.txt";
    // The rewrite ends in a skip, so such a run is not reported as a comparison that passed.
    if (std::getenv("VELMORA_UPDATE_GOLDEN") != nullptr) {
        std::ofstream out(path, std::ios::binary);
        out << first;
        GTEST_SKIP() << "rewrote " << path;
    }
    // Binary mode here and in the rewrite keeps line endings untouched, as the comparison is
    // exact.
    std::ifstream file(path, std::ios::binary);
    ASSERT_TRUE(file.good()) << path << " is missing; run once with VELMORA_UPDATE_GOLDEN=1";
    std::stringstream golden;
    golden << file.rdbuf();
    EXPECT_EQ(first, golden.str());
}

}  // namespace
}  // namespace Velmora::Fight::AI::TestSupport
