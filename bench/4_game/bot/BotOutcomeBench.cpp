// The bot's outcome table: for each difficulty, 200 seeds of chapter one's first-sector fights (the
// run's own pick once the tutorial's two fights are behind the profile) and of the first sector's
// boss, played by the bot against the enemy admiral; then 200 whole runs of chapter one (BotRun):
// how they end, the sector they reach, each boss's win rate and the hull, scrap and fuel at each
// sector's start. Written as a table a diff compares (to
// $VELMORA_BOT_TABLE, default bot-outcomes.txt in the working directory), the time it took on the
// last line. $VELMORA_BOT_FIRST_SEED and $VELMORA_BOT_SEEDS pick another seed range;
// $VELMORA_BOT_DIFFICULTIES (names among "easy normal hard", e.g. "normal") plays only those.
// Chapters two to six follow in each difficulty's block, their whole runs started as the main
// menu's chapter choice starts them; $VELMORA_BOT_CHAPTERS (numbers among "1 2 3 4 5 6", e.g. "4 5")
// plays only those chapters (chapter one's first-sector fights come with chapter one).
// $VELMORA_BOT_BATTLESHIP names the player battleship the outcome table plays (the empire's
// player-empire by default).
// The battleship table: for each player battleship, whole runs of chapter one at Normal and the
// fights of those runs (to $VELMORA_BOT_BATTLESHIP_TABLE, default bot-battleships.txt), over
// $VELMORA_BOT_BATTLESHIP_SEEDS seeds (default 50); $VELMORA_BOT_BATTLESHIPS (ids among the eight,
// e.g. "player-empire player-housekb") plays only those.
#include "4_game/gamestate/RunTestSupport.h"

#include "4_game/bot/BotFight.h"
#include "4_game/bot/BotRun.h"

#include "1_foundation/core/RunDefinitionPicks.h"
#include "1_foundation/definitions/FightDefinition.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/DateTime.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "1_foundation/tools/TagFilter.h"
#include "2_rules/player/PlayerState.h"
#include "2_rules/playerstatus/FightDescriptor.h"
#include "2_rules/profile/SaveState.h"
#include "2_rules/save/SaveFileContainer.h"
#include "2_rules/save/SaveFiles.h"
#include "4_game/fight/flow/FightSideFactory.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/gamestate/RunState.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

namespace Velmora::Bot {
namespace {

constexpr int DEFAULT_SEEDS = 200;

int EnvironmentNumber(const char* _name, int _fallback) {
    const char* text = std::getenv(_name);
    if (text == nullptr || *text == '\0') return _fallback;
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < 0 || value > 1000000) {
        std::fprintf(stderr, "%s=\"%s\" is not a number from 0 to 1000000: %d is used\n", _name, text,
                     _fallback);
        return _fallback;
    }
    return static_cast<int>(value);
}
// Whether the variable's list of words names `_name`; every name when it is unset or empty.
bool Chosen(const char* _variable, const std::string& _name) {
    const char* text = std::getenv(_variable);
    if (text == nullptr || *text == '\0') return true;
    std::istringstream names(text);
    std::string name;
    while (names >> name)
        if (name == _name) return true;
    return false;
}
bool DifficultyChosen(const std::string& _name) {
    return Chosen("VELMORA_BOT_DIFFICULTIES", _name);
}
bool ChapterChosen(int _chapter) {
    return Chosen("VELMORA_BOT_CHAPTERS", std::to_string(_chapter));
}
constexpr int LAST_CHAPTER_PLAYED = 6;

// The eight battleships a player may command, in the order of the run set-up's list.
constexpr const char* PLAYER_BATTLESHIPS[] = {"player-empire",  "player-scrapper", "player-church",
                                              "player-houseas", "player-housekb",  "player-pirate",
                                              "player-phalanx", "player-pragmah"};

// The battleship $VELMORA_BOT_BATTLESHIP names, when it is one of the eight; the empire's otherwise.
std::string ChosenBattleship() {
    const char* text = std::getenv("VELMORA_BOT_BATTLESHIP");
    if (text == nullptr || *text == '\0') return "player-empire";
    for (const char* ship : PLAYER_BATTLESHIPS)
        if (std::string(text) == ship) return ship;
    std::fprintf(stderr, "VELMORA_BOT_BATTLESHIP=\"%s\" is not a player battleship: player-empire is used\n",
                 text);
    return "player-empire";
}
// Whether $VELMORA_BOT_BATTLESHIPS names the battleship; every one when it is unset or empty.
bool BattleshipChosen(const std::string& _id) {
    const char* text = std::getenv("VELMORA_BOT_BATTLESHIPS");
    if (text == nullptr || *text == '\0') return true;
    std::istringstream names(text);
    std::string name;
    while (names >> name)
        if (name == _id) return true;
    return false;
}

constexpr float FIGHT_CAP_SECONDS = 600.0f;

struct Tally {
    int tries = 0;
    int wins = 0;
    int surrenders = 0;
    int defeats = 0;
    int unfinished = 0;
    double clock = 0.0;
    double hull = 0.0;
    double enemyHull = 0.0;

    void Add(const BotFightRecord& _record) {
        ++tries;
        if (_record.outcome == "victory")
            ++wins;
        else if (_record.outcome == "surrender")
            ++surrenders;
        else if (_record.outcome == "defeat")
            ++defeats;
        else
            ++unfinished;
        clock += _record.clock;
        hull += _record.playerHull;
        enemyHull += _record.enemyHull;
    }
};

// A new run of the seed at the difficulty, its profile past the tutorial's two fights; its first
// fight, or the first sector's boss, played by the bot.
BotFightRecord Play(int _seed, Difficulty _difficulty, bool _boss, const std::string& _battleshipId) {
    TestSupport::RunGame game;
    Fight::FightSideFactory::Register();
    game.Profile().fightWonCount = 2;
    Engine::Time::BeginFrame(60.0f, 60.0);
    GameState::StartNewRun(_seed, false);
    RunState& run = *GameState::CurrentRunState();
    run.SetDifficulty(_difficulty);
    run.SetBattleShip(_battleshipId, {});
    run.Initialize();
    run.ResetPlayerPosition(true);
    Tools::SeededRandomizer randomizer = run.CurrentRunRandomizer().CreateChild();
    std::shared_ptr<PlayerStatus::FightDescriptor> descriptor;
    if (_boss) {
        auto filter = Tools::TagFilter::FromString(RunDefinitionPicks::GetBossFilter(1, 1, 0));
        const auto* boss = GameConfig::GetDefinitionFromFilter<Fight::FightDefinition>(
            DatabaseType::FightConfigurations, filter.get(), randomizer);
        if (boss == nullptr) {
            BotFightRecord none;
            none.outcome = "not set up";
            return none;
        }
        descriptor = std::make_shared<PlayerStatus::FightDescriptor>(randomizer, boss, "", false, false,
                                                                     nullptr, nullptr);
    } else {
        descriptor = std::make_shared<PlayerStatus::FightDescriptor>(randomizer, "");
    }
    GameState::PlayerState()->SetCurrentFightDescriptor(descriptor);
    return BotFight::Play(_seed, FIGHT_CAP_SECONDS);
}

// Whole runs of the difficulty, over the seeds, summed up.
struct RunTally {
    std::map<std::string, int> ends;
    std::map<int, int> reached;  // runs that reached each sector
    std::map<int, double> hull, scrap, fuel;
    std::map<std::string, Tally> bosses;
    std::map<std::string, Tally> fights;  // the ordinary fights, by sector and enemy
    std::map<std::string, int> story;     // runs that saw each story event to its end
    int runs = 0;
    int upgrades = 0;
    int forged = 0;
    int expeditions = 0;
    int purchases = 0;

    void Add(const BotRunRecord& _record) {
        ++runs;
        upgrades += _record.upgrades;
        forged += _record.forged;
        expeditions += _record.expeditions;
        purchases += _record.purchases;
        ++ends[_record.end];
        for (const std::string& id : _record.storyEnded) ++story[id];
        for (const BotRunSectorStart& start : _record.sectors) {
            ++reached[start.sector];
            hull[start.sector] += start.hull;
            scrap[start.sector] += start.scrap;
            fuel[start.sector] += start.fuel;
        }
        for (const BotRunFight& fight : _record.fights) {
            BotFightRecord as;
            as.outcome = fight.outcome;
            as.clock = fight.clock;
            (fight.boss ? bosses : fights)["sector " + std::to_string(fight.sector) + " " + fight.enemyId]
                .Add(as);
        }
    }

    static void WriteTallies(std::ostringstream& _table, const char* _title,
                             const std::map<std::string, Tally>& _tallies) {
        char line[256];
        std::snprintf(line, sizeof line, "%-36s %5s %5s %7s %9s\n", _title, "tries", "won", "win %",
                      "mean s");
        _table << line;
        for (const auto& [name, tally] : _tallies) {
            const double tries = tally.tries > 0 ? tally.tries : 1;
            std::snprintf(line, sizeof line, "%-36s %5d %5d %7.1f %9.1f\n", name.c_str(), tally.tries,
                          tally.wins + tally.surrenders, 100.0 * (tally.wins + tally.surrenders) / tries,
                          tally.clock / tries);
            _table << line;
        }
    }

    void Write(std::ostringstream& _table) const {
        char line[256];
        _table << "runs:";
        for (const auto& [end, count] : ends) _table << " " << end << " " << count;
        _table << "\n";
        std::snprintf(line, sizeof line, "%-8s %7s %9s %9s %9s\n", "sector", "reached", "hull", "scrap",
                      "fuel");
        _table << line;
        for (const auto& [sector, count] : reached) {
            std::snprintf(line, sizeof line, "%-8d %7d %9.1f %9.1f %9.1f\n", sector, count,
                          hull.at(sector) / count, scrap.at(sector) / count, fuel.at(sector) / count);
            _table << line;
        }
        WriteTallies(_table, "boss", bosses);
        WriteTallies(_table, "fight", fights);
        for (const auto& [id, count] : story) {
            std::snprintf(line, sizeof line, "story %-30s %5d\n", id.c_str(), count);
            _table << line;
        }
        const double count = runs > 0 ? runs : 1;
        std::snprintf(line, sizeof line,
                      "per run: %.1f purchases, %.1f upgrades, %.1f squadrons forged, %.1f expeditions\n",
                      purchases / count, upgrades / count, forged / count, expeditions / count);
        _table << line;
    }
};

// A whole run; past chapter one from a profile past its first start that has reached the chapter,
// as the chapter choice finds it.
BotRunRecord PlayRun(int _seed, Difficulty _difficulty, const std::string& _battleshipId = "player-empire",
                     int _chapter = 1) {
    TestSupport::RunGame game;
    Fight::FightSideFactory::Register();
    game.Profile().fightWonCount = 2;
    if (_chapter > 1) {
        game.Profile().firstStartDone = true;
        game.Profile().SetChapterNumber(_chapter);
    }
    Engine::Time::BeginFrame(60.0f, 60.0);
    BotRunSettings settings;
    settings.seed = _seed;
    settings.chapter = _chapter;
    settings.difficulty = _difficulty;
    settings.battleshipId = _battleshipId;
    settings.fightCapSeconds = FIGHT_CAP_SECONDS;
    return BotRun::Play(settings);
}

void BM_BotOutcomeTable(benchmark::State& _state) {
    Engine::PlatformLog::SetEcho(false);
    SaveFileContainer::SetDevelopmentFormOverride(false);
    Engine::DateTime::SetNowOverride(*Engine::DateTime::FromParts({2026, 3, 1, 20, 0, 0, 0}));
    const auto started = std::chrono::steady_clock::now();
    const int firstSeed = EnvironmentNumber("VELMORA_BOT_FIRST_SEED", 1);
    const int seeds = EnvironmentNumber("VELMORA_BOT_SEEDS", DEFAULT_SEEDS);
    const std::string battleship = ChosenBattleship();
    std::ostringstream table;
    for (auto _ : _state) {
        table.str("");
        table << "chapter 1, sector 1, and whole runs of chapters 1 to " << LAST_CHAPTER_PLAYED << ": seeds "
              << firstSeed << " to " << firstSeed + seeds - 1 << " per difficulty, fights capped at "
              << FIGHT_CAP_SECONDS << " s";
        if (battleship != "player-empire") table << ", battleship " << battleship;
        table << "\n";
        for (const auto& [difficulty, name] :
             {std::pair{Difficulty::Easy, "easy"}, std::pair{Difficulty::Normal, "normal"},
              std::pair{Difficulty::Hard, "hard"}}) {
            if (!DifficultyChosen(name)) continue;
            table << "\n" << name << "\n";
            if (ChapterChosen(1)) {
                std::map<std::string, Tally> tallies;
                for (int seed = firstSeed; seed < firstSeed + seeds; ++seed) {
                    for (const bool boss : {false, true}) {
                        const BotFightRecord record = Play(seed, difficulty, boss, battleship);
                        tallies[std::string(boss ? "boss " : "fight ") + record.enemyId].Add(record);
                    }
                }
                char line[256];
                std::snprintf(line, sizeof line, "%-36s %5s %5s %5s %5s %5s %7s %9s %9s %9s\n", "enemy",
                              "tries", "won", "yield", "lost", "cap", "win %", "mean s", "hull left",
                              "its hull");
                table << line;
                for (const auto& [enemy, tally] : tallies) {
                    const double tries = tally.tries > 0 ? tally.tries : 1;
                    std::snprintf(line, sizeof line, "%-36s %5d %5d %5d %5d %5d %7.1f %9.1f %9.1f %9.1f\n",
                                  enemy.c_str(), tally.tries, tally.wins, tally.surrenders, tally.defeats,
                                  tally.unfinished, 100.0 * (tally.wins + tally.surrenders) / tries,
                                  tally.clock / tries, tally.hull / tries, tally.enemyHull / tries);
                    table << line;
                }
            }
            for (int chapter = 1; chapter <= LAST_CHAPTER_PLAYED; ++chapter) {
                if (!ChapterChosen(chapter)) continue;
                const auto runsStarted = std::chrono::steady_clock::now();
                RunTally runs;
                const char* journals = std::getenv("VELMORA_BOT_JOURNALS");
                for (int seed = firstSeed; seed < firstSeed + seeds; ++seed) {
                    const BotRunRecord record = PlayRun(seed, difficulty, battleship, chapter);
                    if (journals != nullptr && *journals != '\0') {
                        const std::string path = std::string(journals) + "/" + name + "-chapter-" +
                                                 std::to_string(chapter) + "-seed-" + std::to_string(seed) +
                                                 ".txt";
                        std::ofstream journal(path);
                        journal << record.journal;
                        if (!journal) std::fprintf(stderr, "bot_bench: could not write %s\n", path.c_str());
                    }
                    runs.Add(record);
                }
                table << "\n" << name << ", whole runs of chapter " << chapter << "\n";
                runs.Write(table);
                table << "runs took "
                      << static_cast<int>(
                             std::chrono::duration<double>(std::chrono::steady_clock::now() - runsStarted)
                                 .count())
                      << " s\n";
            }
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const char* path = std::getenv("VELMORA_BOT_TABLE");
    std::ofstream out(path != nullptr && *path != '\0' ? path : "bot-outcomes.txt");
    out << table.str() << "\ntook " << static_cast<int>(seconds) << " s\n";
    SaveFiles::Reset();
    SaveFileContainer::Reset();
    Engine::DateTime::Reset();
}
BENCHMARK(BM_BotOutcomeTable)->Iterations(1)->Unit(benchmark::kSecond);

void BM_BotBattleshipTable(benchmark::State& _state) {
    Engine::PlatformLog::SetEcho(false);
    SaveFileContainer::SetDevelopmentFormOverride(false);
    Engine::DateTime::SetNowOverride(*Engine::DateTime::FromParts({2026, 3, 1, 20, 0, 0, 0}));
    const auto started = std::chrono::steady_clock::now();
    const int firstSeed = EnvironmentNumber("VELMORA_BOT_FIRST_SEED", 1);
    const int seeds = EnvironmentNumber("VELMORA_BOT_BATTLESHIP_SEEDS", 50);
    std::ostringstream table;
    for (auto _ : _state) {
        table.str("");
        table << "chapter 1 at normal, whole runs: seeds " << firstSeed << " to " << firstSeed + seeds - 1
              << " per battleship, fights capped at " << FIGHT_CAP_SECONDS << " s\n";
        char line[256];
        std::snprintf(line, sizeof line, "%-16s %5s %7s %7s %9s %9s %9s\n", "battleship", "runs", "won",
                      "win %", "fights", "fight %", "boss %");
        table << line;
        std::ostringstream details;
        for (const char* ship : PLAYER_BATTLESHIPS) {
            if (!BattleshipChosen(ship)) continue;
            RunTally runs;
            for (int seed = firstSeed; seed < firstSeed + seeds; ++seed)
                runs.Add(PlayRun(seed, Difficulty::Normal, ship));
            int fights = 0, fightWins = 0, bosses = 0, bossWins = 0;
            for (const auto& [name, tally] : runs.fights) {
                fights += tally.tries;
                fightWins += tally.wins + tally.surrenders;
            }
            for (const auto& [name, tally] : runs.bosses) {
                bosses += tally.tries;
                bossWins += tally.wins + tally.surrenders;
            }
            const auto ended = runs.ends.find("chapter end");
            const int won = ended != runs.ends.end() ? ended->second : 0;
            std::snprintf(line, sizeof line, "%-16s %5d %7d %7.1f %9d %9.1f %9.1f\n", ship, runs.runs, won,
                          100.0 * won / (runs.runs > 0 ? runs.runs : 1), fights,
                          100.0 * fightWins / (fights > 0 ? fights : 1),
                          100.0 * bossWins / (bosses > 0 ? bosses : 1));
            table << line;
            details << "\n" << ship << "\n";
            runs.Write(details);
        }
        table << details.str();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const char* path = std::getenv("VELMORA_BOT_BATTLESHIP_TABLE");
    std::ofstream out(path != nullptr && *path != '\0' ? path : "bot-battleships.txt");
    out << table.str() << "\ntook " << static_cast<int>(seconds) << " s\n";
    SaveFiles::Reset();
    SaveFileContainer::Reset();
    Engine::DateTime::Reset();
}
BENCHMARK(BM_BotBattleshipTable)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace Velmora::Bot
