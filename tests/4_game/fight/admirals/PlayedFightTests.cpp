// Fights of the shipped content played headless from their fight descriptors, as a player meets
// them: every boss fight and one ordinary fight per faction and tier replay from their seed, in
// this process and in another one, and a seeded set of ordinary fights shows what a player should
// see in them (no boss, rooms that overheat, enemy officers that sit down, squadrons launched onto
// free cells, an end within ten minutes).
#include "4_game/fight/admirals/PlayedFightSupport.h"

#include "2_rules/fight/model/FightDefinitionAuthoring.h"
#include "4_game/fight/flow/FightBuilder.h"

#include "1_foundation/definitions/BossSuperPowerConfiguration.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace Velmora::Fight::AI::TestSupport {
namespace {

constexpr const char* kFactions[] = {"church",   "houseas", "housekb", "pirate",
                                     "scrapper", "empire",  "pragmah", "phalanx"};

// A coarse fixed step keeps a whole fight to a few thousand frames.
constexpr float kStep = 0.5f;
constexpr float kTenMinutes = 600.0f;
constexpr PlayerStatus::BattleshipRoom kFocusedRooms[] = {PlayerStatus::BattleshipRoom::Hull,
                                                          PlayerStatus::BattleshipRoom::Squadrons,
                                                          PlayerStatus::BattleshipRoom::Weapons};

struct ReplayCase {
    std::string name;
    std::string fight;
    std::string faction;  // empty: the fight's own enemy
};

void PrintTo(const ReplayCase& _case, std::ostream* _out) {
    *_out << _case.name;
}

std::vector<ReplayCase> ReplayCases() {
    std::vector<ReplayCase> cases;
    for (const char* boss :
         {"fight-boss-scrapper", "fight-boss-scrapper-sector-1", "fight-boss-scrapper-sector-2",
          "fight-boss-church-sector-1", "fight-boss-church-sector-2", "fight-boss-church-sector-3",
          "fight-boss-houseas-sector-1", "fight-boss-houseas-sector-2", "fight-boss-houseas-sector-3",
          "fight-boss-housekb-sector-1", "fight-boss-housekb-sector-2", "fight-boss-housekb-sector-3",
          "fight-boss-empire-sector-1", "fight-boss-empire-sector-2", "fight-boss-empire-sector-3",
          "fight-boss-pirate-sector-1", "sector-3-chapter-6-boss-1", "sector-3-chapter-6-boss-2",
          "sector-3-chapter-6-boss-3"}) {
        std::string name = boss;
        std::replace(name.begin(), name.end(), '-', '_');
        cases.push_back({name, boss, ""});
    }
    for (const char* faction : kFactions) {
        for (int tier = 1; tier <= 3; ++tier) {
            cases.push_back({std::string(faction) + "_tier_" + std::to_string(tier),
                             "fight-patrol-t" + std::to_string(tier), faction});
        }
    }
    return cases;
}

const FightDefinition* ShippedFight(const std::string& _id) {
    return GameConfig::GetDefinition<FightDefinition>(DatabaseType::FightConfigurations, _id);
}

// Set in a child process started by the replay test: where that child writes its journal.
constexpr const char* kJournalOut = "VELMORA_FIGHT_JOURNAL_OUT";

class FightReplay : public ::testing::TestWithParam<ReplayCase> {
protected:
    // One fight of the case from seed 77, in a fresh set-up.
    static PlayedFightRecord PlayOnce(const ReplayCase& _case) {
        PlayedFightTest fight;
        fight.StartRun(4242, 3);
        const FightDefinition* definition = ShippedFight(_case.fight);
        EXPECT_NE(definition, nullptr) << _case.fight;
        if (definition == nullptr) return {};
        return fight.Play(*definition, _case.faction, 77, kStep, kTenMinutes);
    }

    // The journal of the same fight played by this test binary in a process of its own.
    static std::string PlayInAnotherProcess(const std::string& _testName) {
        const std::filesystem::path out =
            std::filesystem::temp_directory_path() / ("velmora-journal-" + std::to_string(getpid()) + ".txt");
        std::filesystem::remove(out);
        std::fflush(nullptr);
        const pid_t pid = fork();
        if (pid == 0) {
            setenv(kJournalOut, out.c_str(), 1);
            const std::string filter = "--gtest_filter=" + _testName;
            if (std::freopen("/dev/null", "w", stdout) == nullptr) _exit(126);
            execl("/proc/self/exe", "/proc/self/exe", filter.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other process failed";
        std::ifstream file(out, std::ios::binary);
        std::stringstream journal;
        journal << file.rdbuf();
        std::filesystem::remove(out);
        return journal.str();
    }
};

TEST_P(FightReplay, TheSameSeedGivesTheSameFightJournalInOneProcessAndInTwo) {
    const ReplayCase& c = GetParam();
    const PlayedFightRecord first = PlayOnce(c);
    if (const char* out = std::getenv(kJournalOut)) {
        std::ofstream(out, std::ios::binary) << first.journal;
        return;
    }
    ASSERT_FALSE(first.journal.empty());
    EXPECT_TRUE(first.outcome == "victory" || first.outcome == "defeat")
        << first.outcome << " after " << first.clock << " s";
    if (c.faction.empty()) {
        EXPECT_TRUE(first.enemyIsBoss) << first.enemyId;
    } else {
        EXPECT_FALSE(first.enemyIsBoss) << first.enemyId;
    }
    const PlayedFightRecord second = PlayOnce(c);
    EXPECT_EQ(first.journal, second.journal) << "the same seed replays the same fight in one process";
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string other = PlayInAnotherProcess(std::string(info->test_suite_name()) + "." + info->name());
    EXPECT_EQ(first.journal, other) << "the same seed replays the same fight in another process";
}

INSTANTIATE_TEST_SUITE_P(ShippedFights, FightReplay, ::testing::ValuesIn(ReplayCases()),
                         [](const ::testing::TestParamInfo<ReplayCase>& _info) { return _info.param.name; });

// Every faction's ordinary fight of each tier, from a few seeds, with a battleship of a run's
// later sectors (two more hull bars) so that the fights last as long as a player's, whose
// weapons aim at one enemy room a fight, the hull, squadron and weapon rooms in turn.
TEST(OrdinaryFights,
     ShowNoBossOverheatingRoomsSeatedEnemyOfficersAndLaunchesOntoFreeCellsAndEndInTenMinutes) {
    int criticals = 0;
    int officersSeated = 0;
    int officerActions = 0;
    int played = 0;
    for (const char* faction : kFactions) {
        for (int tier = 1; tier <= 3; ++tier) {
            const std::string id = "fight-skirmish-t" + std::to_string(tier);
            SCOPED_TRACE(std::string(faction) + " " + id);
            PlayedFightTest fight;
            fight.StartRun(900 + tier, 2);
            fight.focusFire = kFocusedRooms[played % 3];
            const FightDefinition* definition = ShippedFight(id);
            ASSERT_NE(definition, nullptr);
            const PlayedFightRecord record =
                fight.Play(*definition, faction, 31 * tier + played, kStep, kTenMinutes);
            ++played;
            EXPECT_FALSE(record.enemyIsBoss) << record.enemyId;
            EXPECT_TRUE(record.outcome == "victory" || record.outcome == "defeat")
                << record.outcome << " after " << record.clock << " s";
            EXPECT_LE(record.clock, kTenMinutes);
            EXPECT_TRUE(record.squadronsOnParts.empty())
                << record.squadronsOnParts.size() << " squadron(s) appeared on a part, first "
                << (record.squadronsOnParts.empty() ? "" : record.squadronsOnParts.front());
            EXPECT_FALSE(fight.log.Contains("Trying to move")) << "a unit without speed tried to move";
            EXPECT_FALSE(fight.log.Contains("Trying to remove a IUpdatable"))
                << "a unit left the registry twice";
            criticals += record.criticals;
            officersSeated += record.enemyOfficersSeated;
            officerActions += record.officerDecisions;
        }
    }
    EXPECT_GE(criticals, 1) << "no room overheated in " << played << " fights";
    EXPECT_GE(officersSeated, 1) << "no enemy officer sat in a support dock in " << played << " fights";
    EXPECT_GE(officerActions, 1) << "the enemy admiral moved no officer during " << played << " fights";
}

// A fight opening on critical effects on both sides, as a fight descriptor's tags give them: each
// lands in a room the fight's seed draws, but a breach is never drawn that way. A breach put on
// the enemy's squadron room during the fight holds its squadron docks until the enemy's officer
// repairs it; the fires spread; the battlefield's clearing takes every effect off at once. The
// fight's seed gives a fight long enough for the enemy admiral, paced by the difficulty, to send its
// officer to the breach before the clearing.
TEST(FightsOpeningOnCriticals, BreachAndFireSpreadRepairsAndClearingRunThroughTheFight) {
    using enum CriticalEffectType;
    using PlayerStatus::BattleshipRoom;
    using PlayerStatus::Team;
    PlayedFightTest fight;
    fight.StartRun(4242, 3);
    fight.playerCriticals = {breach, fire};
    fight.enemyCriticals = {breach, damages, fire};
    fight.focusFire = BattleshipRoom::Weapons;
    constexpr float kBreachAt = 5.0f;
    constexpr float kClearAt = 70.0f;
    Engine::Subscription removals;
    bool clearing = false;
    bool breached = false;
    bool docksHeldByBreach = true;
    bool cleared = false;
    std::vector<CriticalEffectType> repaired;
    int removedByClearing = 0;
    int leftAfterClearing = -1;
    fight.everyFrame = [&](BattleshipStateForFight&, BattleshipStateForFight& _enemy) {
        if (!removals.Active()) {
            removals = _enemy.OnCriticalRemoved.Subscribe([&](BattleshipStateForFight&,
                                                              CriticalEffect& _effect) {
                if (clearing)
                    ++removedByClearing;
                else if (_effect.Type() != fire)
                    repaired.push_back(_effect.Type());  // only an officer takes a damages or a breach away
            });
        }
        const double now = Engine::Time::TimeSinceStart();
        if (!breached && now >= kBreachAt) {
            breached = true;
            _enemy.AddCriticalEffect(BattleshipRoom::Squadrons, breach);
            for (const auto& dock : _enemy.BattleshipState().SquadronDocks())
                docksHeldByBreach = docksHeldByBreach && std::dynamic_pointer_cast<Dock>(dock)->IsBreached();
        }
        if (cleared || now < kClearAt) return;
        cleared = true;
        const int before = _enemy.GetCriticalEffectCount(std::nullopt, std::nullopt);
        clearing = true;
        Battlefield::Instance()->ClearAllCriticalsFor(Team::enemy);
        clearing = false;
        leftAfterClearing = _enemy.GetCriticalEffectCount(std::nullopt, std::nullopt);
        EXPECT_EQ(removedByClearing, before);
    };
    const FightDefinition* definition = ShippedFight("fight-skirmish-t3");
    ASSERT_NE(definition, nullptr);
    const PlayedFightRecord record = fight.Play(*definition, "church", 48, kStep, kTenMinutes);
    ASSERT_TRUE(record.outcome == "victory" || record.outcome == "defeat") << record.outcome;

    // The openings: every effect asked for but the breach, each in a room of the seed's draw.
    const auto opening = [&](Team _team) {
        std::vector<CriticalEffectType> types;
        for (const auto& critical : record.opening) {
            if (critical.team != _team) continue;
            types.push_back(critical.type);
            EXPECT_NE(critical.room, BattleshipRoom::None);
        }
        std::sort(types.begin(), types.end());
        return types;
    };
    EXPECT_EQ(opening(Team::player), (std::vector<CriticalEffectType>{fire}));
    EXPECT_EQ(opening(Team::enemy), (std::vector<CriticalEffectType>{damages, fire}));
    ASSERT_TRUE(cleared) << "the fight ended at " << record.clock << " s, before the clearing";
    EXPECT_TRUE(docksHeldByBreach) << "a breach holds its room's squadron docks";
    // Fires spread during the fight; the enemy's officer repaired the breach before the clearing.
    const auto spread = std::count_if(record.added.begin(), record.added.end(),
                                      [](const auto& _added) { return _added.type == fire; });
    EXPECT_GE(spread, 1) << "no fire spread";
    EXPECT_NE(std::find(repaired.begin(), repaired.end(), breach), repaired.end())
        << "the breach was never repaired";
    EXPECT_GE(removedByClearing, 1);
    EXPECT_EQ(leftAfterClearing, 0);
    EXPECT_FALSE(fight.log.Contains("Trying to move"));
}

// The boss powers' coordinates take the same slot check as the fight's own squadron slots.
TEST(BossPowerCoordinates, LandOnCellsASquadronSlotMayUse) {
    PlayedFightTest fight;
    fight.StartRun(4242, 0);
    const FightDefinition* definition = ShippedFight("fight-boss-scrapper");
    ASSERT_NE(definition, nullptr);
    Tools::SeededRandomizer randomizer(5);
    GameState::PlayerState()->SetCurrentFightDescriptor(std::make_shared<PlayerStatus::FightDescriptor>(
        randomizer, definition, "", false, false, nullptr, nullptr));
    Battlefield::CreateInstance(std::shared_ptr<const FightConfiguration>(
        std::shared_ptr<void>(), &GameConfig::Configuration()->FightConfiguration()));
    FightBuilder builder;
    builder.SetupNewFight();
    ASSERT_TRUE(builder.EnemyBattleship());
    const BossSuperPowerConfiguration& powers =
        GameConfig::Configuration()->FightConfiguration().BossSuperPowerConfiguration();
    const std::vector<SquadronConfiguration> enemies(definition->EnemySquadronsAtStart().begin(),
                                                     definition->EnemySquadronsAtStart().end());
    const std::vector<SquadronConfiguration> players(definition->PlayerSquadronsAtStart().begin(),
                                                     definition->PlayerSquadronsAtStart().end());
    for (const Coords& coords : powers.ScReinforcementsCoords()) {
        EXPECT_TRUE(FightDefinitionAuthoring::CheckCoordsAvailabilibity(coords, &enemies, &players, nullptr))
            << "scrapper reinforcement at " << coords.ToString() << " takes a part's or a slot's cell";
    }
}

}  // namespace
}  // namespace Velmora::Fight::AI::TestSupport
