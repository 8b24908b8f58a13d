/*
 * Checks the neutral structures of a battlefield: the capturable batteries, the EMP tower and the
 * turret. SetUp builds small definitions from JSON, and Ground then creates a CombatGround and
 * points HcoSquadronFactory at them, so a test makes its ground before it builds a unit. The tests
 * place units on cells, put the structures into the ground's stepped list, let Step advance time,
 * and read back progress, side, stuns and recorded sounds. The factory, the readiness query, the
 * sound links and the engine services hold static state, which is why it is reset around each
 * test. The last test replaces the small definitions with the shipped configuration.
 */
#include "CombatGround.h"

#include "2_rules/fight/model/BattlegroundItemFactory.h"
#include "2_rules/fight/model/DamageSource.h"
#include "2_rules/fight/model/HcoAbstractBattlefieldCapturable.h"
#include "2_rules/fight/model/HcoEmpTower.h"
#include "2_rules/fight/model/HcoSquadron.h"
#include "2_rules/fight/model/HcoSquadronFactory.h"
#include "2_rules/fight/model/HcoTurret.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/ConfigurationLoader.h"
#include "1_foundation/definitions/FightConfiguration.h"
#include "1_foundation/definitions/SquadronDatabase.h"
#include "1_foundation/engine/Assets.h"
#include "1_foundation/engine/NullSoundEngine.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/SoundEngine.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "1_foundation/tools/i18n.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

namespace Velmora::Fight {
namespace {

using PlayerStatus::Team;
using TestSupport::CombatGround;
using TestSupport::MakeTarget;
using TestSupport::SquadronFromJson;
using Tools::Audio::WwiseEventLinks;

// The neutral structures' squadron definitions, found by id as in a fight; sounds are recorded on a
// scene object standing in for the root scene's.
class BattlegroundItemTest : public ::testing::Test {
protected:
    // Resets before filling anything in, so that static state left by another test in the same
    // process cannot answer for this one.
    void SetUp() override {
        ResetAll();
        for (const char* id : {"battleground-anti-battleship-tower", "battleground-anti-squadron-tower",
                               "battleground-capturable-heal", "battleground-turret"}) {
            definitions[id] =
                SquadronFromJson(R"({"id": ")" + std::string(id) + R"(", "life": 80, "type": 5})");
        }
        // The pulse test depends on this specialRange of 2: a unit two cells from the tower is
        // stunned and one three cells away is not.
        definitions["battleground-emp-tower"] =
            SquadronFromJson(R"({"id": "battleground-emp-tower", "life": 80, "type": 5, "specialRange": 2})");
        definitions["scout"] = SquadronFromJson(R"({"id": "scout", "life": 30, "speed": 1.6, "type": 2})");
        Engine::GameObject& listener = Engine::SceneManager::CreateScene("Root").CreateGameObject("Root");
        // The lambda holds a reference to an object that belongs to the scene, so it must not be
        // called once the scene is gone.
        WwiseEventLinks::SetDefaultObjectSources([&listener] { return &listener; }, nullptr);
    }
    void TearDown() override { ResetAll(); }
    // A fight on a grid of that size, which finds the definitions above.
    std::unique_ptr<CombatGround> Ground(int _x, int _y) {
        // The lookup is installed anew for each ground because the destructor of CombatGround
        // resets the factory. A test that loops over several fights would otherwise have no
        // definitions after its first case.
        auto ground = std::make_unique<CombatGround>(_x, _y);
        HcoSquadronFactory::SetDefinitionLookup(
            [this](std::string_view _id) -> std::shared_ptr<const SquadronDefinition> {
                // The map is searched at each call, so an entry erased later in a test is no
                // longer found. Its keys are std::string with the default comparison, which is why
                // the view is copied before the search. An unknown id gives null.
                const auto found = definitions.find(std::string(_id));
                return found != definitions.end() ? found->second : nullptr;
            });
        return ground;
    }
    static void ResetAll() {
        HcoSquadronFactory::Reset();
        HcoAbstractBattlefieldCapturable::SetViewReadinessQuery(nullptr);
        // The sound links go before the scene manager, since their source lambda refers to a game
        // object of the scene.
        WwiseEventLinks::Reset();
        Engine::SceneManager::Reset();
        Engine::SoundEngine::Reset();
        Engine::Assets::Reset();
    }
    // The sound events posted since the last call, by name.
    static std::vector<std::uint32_t> TakeSounds() {
        // Reading also empties the recorder, so a call whose result is ignored discards the
        // earlier sounds and the next call sees just what came after it.
        std::vector<std::uint32_t> posted;
        for (const auto& event : Engine::SoundEngine::Recorder()->Posted()) posted.push_back(event.eventId);
        Engine::SoundEngine::Recorder()->Clear();
        return posted;
    }
    static std::uint32_t Sound(std::string_view _name) { return Engine::SoundEngine::IdFromName(_name); }

    std::shared_ptr<HcoSquadron> Squadron(CombatGround& _ground, Team _team, int _x, int _y) {
        auto unit = HcoSquadronFactory::CreateFromDefinition(_team, _ground.Cell(_x, _y), "scout");
        EXPECT_TRUE(unit);
        return unit;
    }

    std::map<std::string, std::shared_ptr<const SquadronDefinition>> definitions;
};

// Each case runs a whole capture in a fight of its own and looks at it 0.1 s before and 0.1 s
// after the expected moment. That brackets the capture time from both sides without depending on
// the exact frame.
TEST_F(BattlegroundItemTest, AnIdleSquadronNextToABatteryCapturesItInTheCaptureTime) {
    Velmora::TestSupport::LogCapture log;
    struct Case {
        const char* name;
        Team side;
        bool pirate;
        float hitAt;       // a hit after that many seconds, none when negative
        float capturedAt;  // seconds from the squadron's arrival
    };
    // Expected times follow from the 15 s duration. The pirate mutator doubles the speed, so 15 /
    // 2 = 7.5 s. A hit at 5 s throws the progress away, so the capture ends at 5 + 15 = 20 s.
    const Case cases[] = {
        {"a player squadron undisturbed", Team::player, false, -1.0f, 15.0f},
        {"an enemy squadron undisturbed", Team::enemy, false, -1.0f, 15.0f},
        {"with the pirate mutator on its battleship", Team::player, true, -1.0f, 7.5f},
        {"hit once, it starts again from the hit", Team::enemy, false, 5.0f, 20.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto fight = Ground(8, 6);
        CombatGround& ground = *fight;
        if (c.pirate) {
            // Both entries are needed: BattleshipHasAuxiliarySystem answers true only for a side
            // that is listed in battleships.
            ground.battleships.push_back(c.side);
            ground.systems.push_back(PlayerStatus::AuxiliarySystemType::MutatorPirate);
        }
        auto battery = std::dynamic_pointer_cast<HcoAbstractBattlefieldCapturable>(
            BattlegroundItemFactory::CreateHco(BattlegroundItemType::AntiSquadronCapturable));
        ASSERT_TRUE(battery);
        // The duration is 15 s in the pirate case too. The mutator makes progress run faster and
        // leaves the duration as it is.
        EXPECT_FLOAT_EQ(battery->CaptureDuration(), 15.0f);
        battery->SetPosition(ground.Cell(3, 2));
        ground.stepped.push_back(battery);
        // Drops the sounds posted so far, so the check below sees just what the squadron's arrival
        // triggers.
        TakeSounds();
        auto squadron = Squadron(ground, c.side, 4, 2);
        EXPECT_EQ(TakeSounds(), std::vector{Sound("Sfx_Capturable_Activation")});
        int captured = 0;
        auto counted = battery->OnCaptured.Subscribe([&](HcoAbstractBattlefieldCapturable&) { ++captured; });
        // The address of the counter serves only as the identity of the source; its value plays no
        // part in the hit.
        const DamageSource blow(&captured, true);
        if (c.hitAt >= 0.0f) {
            ground.Step(c.hitAt);
            // Remaining time is counted in seconds of progress, not of the clock, hence the factor
            // of 2 for a pirate. For the hit case at 5 s this is 15 - 5 * 1 = 10.
            EXPECT_NEAR(battery->GetCaptureRemainingTime(squadron.get()),
                        15.0f - c.hitAt * (c.pirate ? 2.0f : 1.0f), 0.05f);
            squadron->TryReceiveDirectDamages(1.0f, &blow);
            // The hit ends the capture at once, before another step. The squadron stays where it
            // is and begins again during the following steps, as the checks after them show.
            EXPECT_FALSE(battery->IsHcoCapturing(squadron.get()));
            ground.Step(c.capturedAt - c.hitAt - 0.1f);
        } else {
            ground.Step(c.capturedAt - 0.1f);
        }
        EXPECT_EQ(battery->Team(), Team::none);
        EXPECT_TRUE(battery->IsHcoCapturing(squadron.get()));
        EXPECT_TRUE(squadron->IsCapturingCapturable()) << "what holds the squadron's ability timers";
        // With 0.1 s of clock time to go, a normal squadron has 0.1 s of progress left and a
        // pirate 0.2 s. Of 15 s that is about 99.3 % and 98.7 % done, both above the 0.98 asked
        // for next.
        EXPECT_NEAR(battery->GetCaptureRemainingTime(squadron.get()), 0.1f * (c.pirate ? 2.0f : 1.0f), 0.03f);
        EXPECT_GT(battery->GetCapturePercentFor(squadron.get()), 0.98f);
        // Goes from 0.1 s before the expected moment to 0.1 s after it.
        ground.Step(0.2f);
        EXPECT_EQ(battery->Team(), c.side);
        EXPECT_TRUE(battery->IsFlagCaptured());
        EXPECT_EQ(captured, 1);
        EXPECT_FALSE(battery->IsHcoCapturing(squadron.get()));
        EXPECT_FALSE(squadron->IsCapturingCapturable());
        EXPECT_TRUE(ground.Shown(Tools::Internationalization::i18n::t("velx.fight.capturable.captured")));
        EXPECT_EQ(TakeSounds(), std::vector{Sound(c.side == Team::enemy ? "Sfx_Capturable_Capture_Enemy"
                                                                        : "Sfx_Capturable_Capture_Player")});
        // Once taken, it is not taken back by capture.
        ground.Step(20.0f, 0.1f);
        // The 20 s just stepped are longer than a full capture of 15 s, so a second one would have
        // had time to finish. The coarse frame of 0.1 s only keeps the number of updates low.
        EXPECT_EQ(captured, 1);
    }
    // The battery of a case is held by the local pointer and by its ground, and both end with the
    // loop body.
    EXPECT_FALSE(HcoAbstractBattlefieldCapturable::AnyExists()) << "every battery of the cases is gone";
}

// Two squadrons of opposite sides capture the same structure at once, each with its own progress.
// The test follows both through a stun and a departure.
TEST_F(BattlegroundItemTest, CaptureProgressPausesWhileStunnedIsLostOnLeavingAndIsRankedBetweenSides) {
    Velmora::TestSupport::LogCapture log;
    const auto fight = Ground(8, 6);
    CombatGround& ground = *fight;
    auto battery = std::make_shared<HcoSquadronHealCapturable>();
    battery->SetPosition(ground.Cell(3, 2));
    ground.stepped.push_back(battery);
    auto first = Squadron(ground, Team::player, 4, 2);
    ground.Step(4.0f);
    auto second = Squadron(ground, Team::enemy, 2, 2);
    ground.Step(2.0f);
    // The first squadron has been there for 4 + 2 = 6 s and the second for 2 s, which leaves 9 and
    // 13 of the 15 s. The one with more progress ranks first.
    EXPECT_NEAR(battery->GetCaptureRemainingTime(first.get()), 9.0f, 0.05f);
    EXPECT_NEAR(battery->GetCaptureRemainingTime(second.get()), 13.0f, 0.05f);
    EXPECT_EQ(battery->GetCapturePosition(first.get()), 1);
    EXPECT_EQ(battery->GetCapturePosition(second.get()), 2);
    EXPECT_EQ(battery->GetCapturePosition(nullptr), 1);

    // A stunned squadron keeps its progress without adding to it.
    const int marker = 0;
    first->Stun(&marker, 3.0f);
    ground.Step(2.0f);
    EXPECT_TRUE(first->IsDeactivated());
    // The 2 s step lies within the 3 s stun, so the first squadron stays at 9 while the second
    // goes from 13 to 11. With 6 s against 4 s of progress, the first still leads.
    EXPECT_NEAR(battery->GetCaptureRemainingTime(first.get()), 9.0f, 0.05f);
    EXPECT_NEAR(battery->GetCaptureRemainingTime(second.get()), 11.0f, 0.05f);
    EXPECT_EQ(battery->GetCapturePosition(first.get()), 1);

    // One that leaves loses it once the cell it left no longer lists it, and starts from nothing
    // when it comes back.
    second->TeleportTo(ground.Cell(7, 5), false);
    // The short step gives the battery frames in which to notice the departure, which the teleport
    // alone does not settle.
    ground.Step(0.25f);
    EXPECT_FALSE(battery->IsHcoCapturing(second.get()));
    // A squadron that is not capturing reads 0 as well, so 0 does not mean that a capture is
    // complete. Ask IsHcoCapturing first.
    EXPECT_FLOAT_EQ(battery->GetCaptureRemainingTime(second.get()), 0.0f);
    second->TeleportTo(ground.Cell(2, 2), false);
    ground.Step(1.0f);
    // After one second back, 15 - 1 = 14 remain. Had the earlier 4 s been kept, about 10 would.
    EXPECT_NEAR(battery->GetCaptureRemainingTime(second.get()), 14.0f, 0.05f);
    EXPECT_EQ(battery->Team(), Team::none);
}

TEST_F(BattlegroundItemTest, TheEmpTowerStunsEveryEnemyInItsRangeOncePerPulse) {
    Velmora::TestSupport::LogCapture log;
    const auto fight = Ground(9, 7);
    CombatGround& ground = *fight;
    auto tower = std::dynamic_pointer_cast<HcoEmpTower>(
        BattlegroundItemFactory::CreateHco(BattlegroundItemType::EmpTower));
    ASSERT_TRUE(tower);
    EXPECT_EQ(tower->Team(), Team::all);
    // The delay is known only as a range that excludes its upper end, so the steps below are
    // derived from EmpDelay() and not from a fixed number.
    EXPECT_GE(tower->EmpDelay(), HcoEmpTower::EMP_DELAY_MIN);
    EXPECT_LT(tower->EmpDelay(), HcoEmpTower::EMP_DELAY_MAX);
    tower->SetPosition(ground.Cell(4, 3));
    ground.stepped.push_back(tower);
    struct Placed {
        const char* name;
        Team team;
        Coords at;
        bool stunned;
    };
    // All the units that stay unstunned, except the one three cells away, stand within range, so
    // it is their side that spares them: neither Team::all nor Team::none counts as an enemy of
    // the tower.
    const Placed placed[] = {
        {"an enemy on the tower's own cell", Team::enemy, {4, 3}, true},
        {"a player unit next to it", Team::player, {5, 3}, true},
        {"an enemy two cells away", Team::enemy, {6, 3}, true},
        {"a player unit three cells away", Team::player, {7, 3}, false},
        {"another neutral structure", Team::all, {3, 3}, false},
        {"a unit of no side", Team::none, {4, 4}, false},
    };
    std::vector<std::shared_ptr<HexCellObject>> units;
    for (const Placed& p : placed) {
        units.push_back(ground.Place(MakeTarget(p.team, 10.0f), p.at.x, p.at.y));
        // Step updates only what is in this list; standing on the grid is not enough.
        ground.stepped.push_back(units.back());
    }
    int pulses = 0;
    auto counted = tower->OnEmpBlasted.Subscribe([&] { ++pulses; });
    // Step runs whole frames of 1/60 s and can overshoot by up to one frame, about 0.017 s. The
    // margin of 0.05 s keeps this check before the pulse.
    ground.Step(tower->EmpDelay() - 0.05f);
    EXPECT_EQ(pulses, 0);
    EXPECT_NEAR(tower->ChargingPercent(), 1.0f, 0.02f);
    ground.Step(0.1f);
    EXPECT_EQ(pulses, 1);
    for (std::size_t i = 0; i < units.size(); ++i) {
        SCOPED_TRACE(placed[i].name);
        EXPECT_EQ(units[i]->IsDeactivated(), placed[i].stunned);
    }
    // The tower's own cell is in range, as the first unit shows, yet the tower is not hit by its
    // pulse.
    EXPECT_FALSE(tower->IsDeactivated());
    // The stun lasts 3 s; the next pulse comes a whole delay after the first.
    ground.Step(3.0f);
    for (const auto& unit : units) EXPECT_FALSE(unit->IsDeactivated());
    // The clock stands about 3.05 s after the first pulse. Adding the delay less 3.1 s stops 0.05
    // s short of the second pulse, and the 0.1 s step below crosses it.
    ground.Step(tower->EmpDelay() - 3.1f);
    EXPECT_EQ(pulses, 1);
    ground.Step(0.1f);
    EXPECT_EQ(pulses, 2);
    EXPECT_TRUE(units[0]->IsDeactivated());
}

// Team::all marks the turret, which has a side but cannot be captured, while a capturable starts
// at Team::none until a squadron takes it.
TEST_F(BattlegroundItemTest, EachItemKindBuildsItsUnitAndAMissingDefinitionIsReported) {
    Velmora::TestSupport::LogCapture log;
    const auto fight = Ground(6, 6);
    EXPECT_EQ(BattlegroundItemFactory::CreateHco(BattlegroundItemType::Nothing), nullptr);
    auto turret = std::dynamic_pointer_cast<HcoTurret>(
        BattlegroundItemFactory::CreateHco(BattlegroundItemType::Turret));
    ASSERT_TRUE(turret);
    EXPECT_EQ(turret->Team(), Team::all);
    EXPECT_FALSE(turret->HasAbilityToMove());
    EXPECT_TRUE(turret->IsBlocking());
    EXPECT_FALSE(turret->SkirmishWeapon()->FireWhenPossible());
    EXPECT_FALSE(turret->IsCapturable());
    const std::pair<BattlegroundItemType, std::string_view> capturables[] = {
        {BattlegroundItemType::AntiBattleshipCapturable, HcoAntiBattleshipBatteryCapturable::DEFINITION_ID},
        {BattlegroundItemType::AntiSquadronCapturable, HcoAntiSquadronBatteryCapturable::DEFINITION_ID},
        {BattlegroundItemType::HealCapturable, HcoSquadronHealCapturable::DEFINITION_ID},
    };
    for (const auto& [type, id] : capturables) {
        auto unit = std::dynamic_pointer_cast<HcoAbstractBattlefieldCapturable>(
            BattlegroundItemFactory::CreateHco(type));
        ASSERT_TRUE(unit) << id;
        EXPECT_EQ(unit->HcoTypeKey(), id);
        EXPECT_EQ(unit->Team(), Team::none);
        EXPECT_TRUE(unit->IsCapturable());
        EXPECT_FALSE(HcoAbstractBattlefieldCapturable::HcoCanCapture(*unit));
        EXPECT_FALSE(unit->IsReadyToFire()) << "no view reports it ready";
        // Once a view answers, the battery fires when its view says so.
        for (const bool ready : {true, false}) {
            // The lambda compares addresses, so the query answers true for this unit alone. Going
            // from true to false shows that the answer is asked for each time and not remembered.
            HcoAbstractBattlefieldCapturable::SetViewReadinessQuery(
                [&unit, ready](const HexCellObject& _asked) { return &_asked == unit.get() && ready; });
            EXPECT_EQ(unit->IsReadyToFire(), ready);
        }
        // The query refers to the loop's local unit, so it is removed before that pointer ends.
        // The next kind also needs to start without a query for its first readiness check.
        HcoAbstractBattlefieldCapturable::SetViewReadinessQuery(nullptr);
    }
    // The turret was built from this entry earlier in the test, so a null result now also shows
    // that the factory asks the lookup again for each unit.
    definitions.erase("battleground-turret");
    log.Expect("battleground-turret");
    EXPECT_EQ(BattlegroundItemFactory::CreateHco(BattlegroundItemType::Turret), nullptr);
}

// The structures as the game ships them: read by the game's configuration loader, found in its
// squadron database, and fit for their job.
TEST_F(BattlegroundItemTest, TheShippedStructuresLoadAndDoTheirWork) {
    Velmora::TestSupport::LogCapture log;
    // The fight has no shop catalogue: the shops are left out, and nothing else may fail.
    log.Expect("Shops has no database").Expect("no shop catalogue to read the price list");
    // The ground comes before the loading because its constructor sets the content root to the
    // shipped content.
    const auto fight = Ground(9, 7);
    CombatGround& ground = *fight;
    std::vector<std::string> errors;
    const std::shared_ptr<Configuration> configuration = ConfigurationLoader::Load("Configuration", &errors);
    ASSERT_TRUE(configuration);
    // The two errors are the ones announced to the log above; a third would mean that another part
    // of the configuration failed to load.
    EXPECT_EQ(errors.size(), 2u) << ::testing::PrintToString(errors);
    ASSERT_NE(configuration->GameDefinitions().Squadrons(), nullptr);
    // From here on the factory uses the shipped squadrons in place of the fixture's definitions.
    HcoSquadronFactory::SetDefinitions(*configuration->GameDefinitions().Squadrons());
    // The structures take their capture times from the ground's configuration, so it has to be
    // replaced before they are built and compared below.
    ground.configuration = configuration->FightConfiguration();

    auto turret = std::dynamic_pointer_cast<HcoTurret>(
        BattlegroundItemFactory::CreateHco(BattlegroundItemType::Turret));
    ASSERT_TRUE(turret);
    EXPECT_GT(turret->Life(), 0.0f);
    EXPECT_TRUE(turret->HasRangedWeapon());
    EXPECT_GE(turret->RangedWeapon()->Range(), 2);

    const std::pair<BattlegroundItemType, float> capturables[] = {
        {BattlegroundItemType::AntiBattleshipCapturable,
         configuration->FightConfiguration().AntiBattleshipCaptureTime()},
        {BattlegroundItemType::AntiSquadronCapturable,
         configuration->FightConfiguration().AntiSquadronCaptureTime()},
        {BattlegroundItemType::HealCapturable, configuration->FightConfiguration().HealCaptureTime()},
    };
    for (const auto& [type, captureTime] : capturables) {
        auto unit = std::dynamic_pointer_cast<HcoAbstractBattlefieldCapturable>(
            BattlegroundItemFactory::CreateHco(type));
        ASSERT_TRUE(unit);
        EXPECT_GT(unit->Life(), 0.0f) << unit->HcoTypeKey();
        // Rules out a pass in which the configured time and the unit's duration are both zero.
        EXPECT_GT(captureTime, 0.0f);
        EXPECT_FLOAT_EQ(unit->CaptureDuration(), captureTime);
        EXPECT_FALSE(unit->SquadronDef()->Abilities().empty())
            << unit->HcoTypeKey() << " serves its side through an ability";
    }

    // The tower reaches past its neighbours.
    auto tower = std::dynamic_pointer_cast<HcoEmpTower>(
        BattlegroundItemFactory::CreateHco(BattlegroundItemType::EmpTower));
    ASSERT_TRUE(tower);
    EXPECT_GE(tower->SquadronDef()->SpecialRange(), 2);
    tower->SetPosition(ground.Cell(4, 3));
    auto near = ground.Place(MakeTarget(Team::enemy, 10.0f), 6, 3);
    // Fires the pulse directly, so no time has to be stepped. The target at (6, 3) is two cells
    // from the tower at (4, 3), the least range accepted above.
    tower->EmpBlast();
    EXPECT_TRUE(near->IsDeactivated());
}

}  // namespace
}  // namespace Velmora::Fight
