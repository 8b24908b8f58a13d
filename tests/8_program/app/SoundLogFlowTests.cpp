#include "8_program/app/ScriptedPlay.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace Velmora::App::Testing {
namespace {

using ::testing::IsEmpty;

// What the sound log of a replay says, over the committed defeat script (ScriptedDefeatRun.json
// from "FreshProfileSeed29": the main menu, a new run, the star map and the system map, the
// beacon's fight lost as its three hull parts break, and back to the main menu).
class SoundLogFlowTest : public ScriptedPlayTest {
protected:
    SoundLogFlowTest() : ScriptedPlayTest("velmora-soundlog-") {}
};

std::vector<std::string> Lines(const std::string& _text) {
    std::vector<std::string> lines;
    std::istringstream in(_text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

bool Has(const std::string& _line, const std::string& _part) {
    return _line.find(_part) != std::string::npos;
}

// The value after "\t<name> " on a line, up to the next tab.
std::string FieldOf(const std::string& _line, const std::string& _name) {
    const std::string tag = "\t" + _name + " ";
    const std::size_t start = _line.find(tag);
    if (start == std::string::npos) return {};
    const std::size_t from = start + tag.size();
    return _line.substr(from, _line.find('\t', from) - from);
}

std::string LinkOf(const std::string& _line) {
    return FieldOf(_line, "link");
}

TEST_F(SoundLogFlowTest, AReplayedFightLogsItsMusicShotsHitsAndTheMenusClicks) {
    CopyFixture("FreshProfileSeed29");
    const std::filesystem::path log = folder / "sound.log";
    const RunResult run = PlayWith(
        11674, {.script = TestDataPath("ScriptedDefeatRun.json"), .args = {"--sound-log", log.string()}});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(UnexplainedFaults(run), IsEmpty());
    const std::vector<std::string> lines = Lines(ReadWhole(log));
    ASSERT_FALSE(lines.empty());

    const auto count = [&lines](auto _match) { return std::count_if(lines.begin(), lines.end(), _match); };
    // Every line names its frame and its moment.
    EXPECT_EQ(count([](const std::string& _l) { return _l.starts_with("frame ") && Has(_l, "\tlink "); }),
              static_cast<long>(lines.size()));
    // The fight's own music (its deployment, then the battle), and the defeat's.
    const auto music = [&count](const std::string& _link, const std::string& _track) {
        return count([&](const std::string& _l) {
            return Has(_l, "\tlink " + _link + "\t") && Has(_l, "\tmusic " + _track + "\t");
        });
    };
    EXPECT_GT(music("FightDeploy", "music/deploy.ogg"), 0);
    EXPECT_GT(music("FightRegular", "music/battle.ogg"), 0);
    EXPECT_GT(music("Music_GameOver", "music/gameover.ogg"), 0);
    // What played in each category: shots, hits, explosions, the interface's clicks and hovers.
    const auto played = [&count](const std::string& _category) {
        return count([&](const std::string& _l) {
            return Has(_l, "\tplayed ") && Has(_l, "\tcategory " + _category + "\t");
        });
    };
    for (const char* category : {"weapons", "impacts", "explosions", "ui"})
        EXPECT_GT(played(category), 0) << category;
    // The battleship's weapon is heard by its class, from its side of the screen.
    EXPECT_GT(count([](const std::string& _l) {
                  return Has(_l, "\tlink asset=weapons/missile|weapon\t") && Has(_l, "\tplayed ") &&
                         !Has(_l, "\tpan 0.00");
              }),
              0);
    // The player's battleship blows up on the left of the screen, module by module, and is heard
    // from there.
    const auto blasts = [&lines](bool _left) {
        return std::count_if(lines.begin(), lines.end(), [_left](const std::string& _l) {
            if (LinkOf(_l) != "Battleship_Dying_Explosion" || !Has(_l, "\tplayed ")) return false;
            return (std::stof(FieldOf(_l, "pan")) < 0.0f) == _left;
        });
    };
    EXPECT_GT(blasts(true), 0);
    EXPECT_EQ(blasts(false), 0);
    // Nothing is dropped for want of an object, a row or an entry.
    for (const std::string& line : lines) {
        EXPECT_FALSE(Has(line, "\tsilent no object")) << line;
        EXPECT_FALSE(Has(line, "\tsilent no row")) << line;
        EXPECT_FALSE(Has(line, "\tsilent no entry")) << line;
    }
}

// The chapter script's first fight (ScriptedChapterRun.json from "FreshProfile", up to the raider
// scout beaten at frame 8242): between its deployment and its victory the fight is heard whole,
// with its own music and its stinger, and nothing is dropped for want of an object.
TEST_F(SoundLogFlowTest, TheChapterScriptsFirstVictoryIsHeardWhole) {
    CopyFixture("FreshProfile");
    // The chapter script up to the scout's fight won, its included opening read from its folder.
    std::ifstream in(TestDataPath("ScriptedChapterRun.json"));
    const Engine::Json whole = Engine::Json::parse(in, nullptr, false);
    ASSERT_TRUE(whole.is_object() && whole.contains("events"));
    Engine::Json firstFight = {{"events", Engine::Json::array()}};
    for (Engine::Json entry : whole["events"]) {
        if (entry.contains("include"))
            entry["include"] = (TestDataPath("") / entry["include"].get<std::string>()).string();
        const bool won = entry.value("step", "") == "the raider scout is beaten";
        firstFight["events"].push_back(std::move(entry));
        if (won) break;
    }
    const std::filesystem::path script = folder / "FirstFight.json";
    std::ofstream(script) << firstFight.dump(1);
    const std::filesystem::path log = folder / "sound.log";
    const RunResult run = PlayWith(8300, {.script = script, .args = {"--sound-log", log.string()}});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(UnexplainedFaults(run), IsEmpty());
    const std::vector<std::string> lines = Lines(ReadWhole(log));
    const auto deployed = std::find_if(lines.begin(), lines.end(), [](const std::string& _l) {
        return Has(_l, "\tlink Sfx_Fight_Squadron_Deploy_Player\t");
    });
    const auto won = std::find_if(lines.begin(), lines.end(), [](const std::string& _l) {
        return Has(_l, "\tlink FightVictory\t") && Has(_l, "\tmusic music/victory.ogg\t");
    });
    ASSERT_NE(deployed, lines.end()) << "no squadron deployed";
    ASSERT_NE(won, lines.end()) << "no victory stinger";
    ASSERT_LT(deployed, won);
    const auto heard = [&](const std::string& _part) {
        return std::count_if(lines.begin(), lines.end(),
                             [&](const std::string& _l) { return Has(_l, _part); });
    };
    EXPECT_GT(heard("\tlink Sfx_Fight_Squadron_Deploy_Enemy\t"), 0);
    EXPECT_GT(heard("\tlink FightRegular\tevent FightRegular\tmusic music/battle.ogg\t"), 0);
    const auto inTheFight = [&](const std::string& _category) {
        return std::count_if(deployed, won, [&](const std::string& _l) {
            return Has(_l, "\tplayed ") && Has(_l, "\tcategory " + _category + "\t");
        });
    };
    for (const char* category : {"weapons", "impacts", "explosions"})
        EXPECT_GT(inTheFight(category), 0) << category;
    // The squadrons fight on both sides of the hex field: their shots, their arrivals and the
    // blasts of their shots are heard from where they happen, to the left and to the right, and
    // none of them is heard from the centre. A link is matched by its start and its end, so the
    // shots of every squadron class count together.
    const auto sides = [&](const std::string& _start, const std::string& _end) {
        std::array<int, 3> heardOn{};  // left, centre, right
        std::for_each(lines.begin(), won, [&](const std::string& _l) {
            const std::size_t pan = _l.rfind("\tpan ");
            if (!Has(_l, "\tplayed ") || pan == std::string::npos) return;
            const std::string link = LinkOf(_l);
            if (!link.starts_with(_start) || !link.ends_with(_end)) return;
            const float value = std::stof(_l.substr(pan + 5));
            ++heardOn[value < 0.0f ? 0 : value > 0.0f ? 2 : 1];
        });
        return heardOn;
    };
    for (const auto& [start, end] :
         {std::pair{"asset=squadrons/", "|skirmishWeapon"}, std::pair{"asset=squadrons/", "|rangedWeapon"},
          std::pair{"Sfx_Fight_Explosion", ""}}) {
        const std::array<int, 3> heardOn = sides(start, end);
        EXPECT_GT(heardOn[0], 0) << start << end;
        EXPECT_EQ(heardOn[1], 0) << start << end;
        EXPECT_GT(heardOn[2], 0) << start << end;
    }
    for (const char* link : {"Sfx_Fight_Squadron_Deploy_Player", "Sfx_Fight_Squadron_Deploy_Enemy"})
        EXPECT_EQ(sides(link, "")[1], 0) << link;
    // The battleships are heard from their own side, whatever a hit struck: the player's on the
    // left, the enemy's on the right.
    struct Side {
        std::array<const char*, 4> links;
        int heardOn;  // 0 left, 2 right
    };
    for (const Side& side : {Side{{"FightBattleshipHullPartTakeDamagePlayer", "hull=shield|damage_player",
                                   "hull=armour|damage_player", "FightBattleshipHullPartDestroyedPlayer"},
                                  0},
                             Side{{"FightBattleshipHullPartTakeDamageEnemy", "hull=shield|damage_enemy",
                                   "hull=armour|damage_enemy", "FightBattleshipHullPartDestroyedEnemy"},
                                  2}}) {
        std::array<int, 3> heardOn{};
        for (const char* link : side.links) {
            const std::array<int, 3> one = sides(link, link);
            for (std::size_t i = 0; i < 3; ++i) heardOn[i] += one[i];
        }
        EXPECT_GT(heardOn[static_cast<std::size_t>(side.heardOn)], 0) << side.links[0];
        EXPECT_EQ(heardOn[0] + heardOn[1] + heardOn[2], heardOn[static_cast<std::size_t>(side.heardOn)])
            << side.links[0];
    }
    // Each class of squadron fires a sound of its own: the fight's shots play more than one file.
    std::set<std::string> shotFiles;
    std::for_each(deployed, won, [&](const std::string& _l) {
        const std::string link = LinkOf(_l);
        if (link.starts_with("asset=squadrons/") && link.ends_with("Weapon") && Has(_l, "\tplayed "))
            shotFiles.insert(FieldOf(_l, "played"));
    });
    EXPECT_GE(shotFiles.size(), 2u);
    for (const std::string& line : lines) {
        EXPECT_FALSE(Has(line, "\tsilent no object")) << line;
        EXPECT_FALSE(Has(line, "\tsilent no row")) << line;
        EXPECT_FALSE(Has(line, "\tsilent no entry")) << line;
    }
}

}  // namespace
}  // namespace Velmora::App::Testing
