// make_fixture: writes a data folder for the scripted legs from a run the headless bot plays, the
// profile and run written by the game's own save code in the development form the committed
// fixtures keep. Not part of the game: scripts/make-fixture builds and runs it.
//
//   make_fixture NAME [--out DIR] [--seeds S1,S2,...] [--difficulties D1,D2,...] [--to-the-end] [--journal]
//
// NAME is one of the recipes below (--list names them); --seeds plays other seeds, one per leg,
// --difficulties other difficulties ("easy", "normal", "hard"), and
// --to-the-end plays every leg to its chapter's end, to see whether a seed would win there too;
// --journal prints each run's journal.
//
// A recipe starts from a committed fixture's documents (its profile, and no run) and plays one
// bot run per chapter in turn: a run that ends its chapter is closed as the game closes a won
// chapter (its badges, the unlock, the profile's next chapter), and the last run may stop one jump
// before its sector's exit, where it is saved as it stands. The same recipe writes the same bytes.

#include "4_game/bot/BotRun.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/ConfigurationHolder.h"
#include "1_foundation/definitions/ConfigurationLoader.h"
#include "1_foundation/definitions/Difficulty.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/DataDirectories.h"
#include "1_foundation/engine/DateTime.h"
#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/GuidSource.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/UnseededRandom.h"
#include "2_rules/playerstatus/BattleshipLife.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/SquadronState.h"
#include "2_rules/profile/SaveState.h"
#include "2_rules/save/SaveFileContainer.h"
#include "2_rules/save/SaveFiles.h"
#include "4_game/fight/flow/FightSideFactory.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/gamestate/RunState.h"
#include "4_game/root/RootScene.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace Velmora;

// One bot run of a recipe: its chapter, seed and difficulty, and the sector whose exit it stops one
// jump before (0: it plays the chapter to its end, which is then closed as the game closes it).
struct Leg {
    int chapter;
    int seed;
    Difficulty difficulty;
    int stopBeforeExitOfSector;
};

struct Recipe {
    const char* name;
    const char* from;  // the committed fixture whose settings and profile it starts from
    std::vector<Leg> legs;
};

// Chapter three's end and chapter four's run are shared by the recipes past chapter three, so the
// fixtures of those chapters follow one another as a player's profile would. The seeds are runs the
// bot wins (chapter two's 20, chapter three's 17 of the first twenty, chapter four's 3); no seed of the first
// forty got through chapter five at Normal, so that chapter is won at Easy (seed 8).
const Leg kChapterThreeWon{3, 17, Difficulty::Normal, 0};
const Leg kChapterFourWon{4, 3, Difficulty::Normal, 0};
const Leg kChapterFiveWon{5, 8, Difficulty::Easy, 0};

// Each stopping run is one the bot also wins when it plays on to the chapter's end (--to-the-end).
const std::vector<Recipe>& Recipes() {
    static const std::vector<Recipe> recipes = {
        {"ChapterTwoLastSector", "ChapterTwoStart", {{2, 20, Difficulty::Normal, 3}}},
        {"ChapterThreeLastSector", "ChapterThreeStart", {{3, 17, Difficulty::Normal, 3}}},
        // Seed 5 reaches the marshal with its squadrons whole and its hull full, as a leg must to beat him.
        {"ChapterFourLastSector", "ChapterThreeStart", {kChapterThreeWon, {4, 5, Difficulty::Normal, 3}}},
        {"ChapterFiveStart", "ChapterThreeStart", {kChapterThreeWon, kChapterFourWon}},
        {"ChapterSixLastSector",
         "ChapterThreeStart",
         {kChapterThreeWon, kChapterFourWon, kChapterFiveWon, {6, 17, Difficulty::Normal, 3}}},
    };
    return recipes;
}

const Recipe* FindRecipe(std::string_view _name) {
    for (const Recipe& recipe : Recipes())
        if (_name == recipe.name) return &recipe;
    return nullptr;
}

std::filesystem::path FixturesDir() {
    return std::filesystem::path(VELMORA_SOURCE_DIR) / "tests" / "8_program" / "app" / "data";
}

// The source fixture's settings and profile copied into an empty `_out` (its run, if any, is left:
// every recipe starts a new run).
bool PrepareFolder(const std::filesystem::path& _from, const std::filesystem::path& _out) {
    std::error_code error;
    std::filesystem::remove_all(_out, error);
    std::filesystem::create_directories(_out / "config");
    std::filesystem::create_directories(_out / "saves" / "save0");
    const std::filesystem::path settings = std::filesystem::path("config") / "settings.json";
    const std::filesystem::path profile =
        std::filesystem::path("saves") / "save0" / "saved_data_unobfuscated";
    for (const std::filesystem::path& file : {settings, profile}) {
        if (!std::filesystem::exists(_from / file)) {
            std::cerr << "make_fixture: " << (_from / file).string() << " is missing\n";
            return false;
        }
        std::filesystem::copy_file(_from / file, _out / file);
    }
    return true;
}

// Keeps the slot's two documents alone, as the committed fixtures hold them.
void KeepOnlyTheDocuments(const std::filesystem::path& _out) {
    const std::filesystem::path slot = _out / "saves" / "save0";
    for (const auto& entry : std::filesystem::directory_iterator(slot)) {
        const std::string name = entry.path().filename().string();
        if (name != "saved_data_unobfuscated" && name != "runstate_data_unobfuscated")
            std::filesystem::remove_all(entry.path());
    }
    for (const auto& entry : std::filesystem::directory_iterator(_out)) {
        const std::string name = entry.path().filename().string();
        if (name != "config" && name != "saves") std::filesystem::remove_all(entry.path());
    }
    for (const auto& entry : std::filesystem::directory_iterator(_out / "saves")) {
        if (entry.path().filename() != "save0") std::filesystem::remove_all(entry.path());
    }
}

float HullLeft() {
    const auto battleship = RunState::PlayerBattleship();
    const PlayerStatus::BattleshipLife* life = battleship != nullptr ? battleship->BattleshipLife() : nullptr;
    return life != nullptr ? life->GetTotalHullLife() : 0.0f;
}

int WreckedSquadrons() {
    const auto battleship = RunState::PlayerBattleship();
    if (battleship == nullptr) return 0;
    int wrecked = 0;
    for (const auto& squadron : battleship->Squadrons())
        if (squadron != nullptr && squadron->Wrecked()) ++wrecked;
    return wrecked;
}

int Make(const Recipe& _recipe, const std::filesystem::path& _out, bool _printJournal) {
    if (!PrepareFolder(FixturesDir() / _recipe.from, _out)) return 1;

    // Every error or assertion line fails the fixture: a leg must start from a clean game.
    int faults = 0;
    Engine::PlatformLog::SetEcho(false);
    auto subscription =
        Engine::PlatformLog::OnMessage().Subscribe([&faults](const Engine::LogMessage& _message) {
            // Headless, no sound bank is loaded, the fight's top view is a HUD component the rules do
            // not know, and a squadron back at its battleship of its own accord finds no undeploy under
            // way: the bot's tests allow these lines too.
            for (const std::string_view known :
                 {"Wwise/WwiseEventLinks", "BattleshipTopVizRig", "has no battleship view",
                  "The undeployment was complete but no event callback is registered"})
                if (_message.text.find(known) != std::string::npos) return;
            const bool problem = _message.type == Engine::LogType::Error ||
                                 _message.type == Engine::LogType::Assert ||
                                 _message.type == Engine::LogType::Exception;
            if (problem) {
                ++faults;
                std::cerr << "make_fixture: " << Engine::PlatformLog::TypeName(_message.type) << ": "
                          << _message.text << "\n";
            }
        });

    // The game as a replay starts it: fixed identifiers, cosmetic picks and calendar.
    Engine::GuidSource::Seed(1);
    Engine::UnseededRandom::Seed(1);
    Engine::DateTime::SetNowOverride(*Engine::DateTime::FromParts({2027, 1, 1, 9, 0, 0, 0}));
    Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
    Engine::DataDirectories::SetOverride(_out);
    SaveFileContainer::SetDevelopmentFormOverride(true);
    Fight::FightSideFactory::Register();
    std::vector<std::string> errors;
    std::shared_ptr<Configuration> configuration = ConfigurationLoader::Load("Configuration", &errors);
    if (configuration == nullptr) {
        for (const std::string& error : errors) std::cerr << "make_fixture: " << error << "\n";
        return 1;
    }
    Engine::SceneManager::CreateScene("Root")
        .CreateGameObject("Configuration")
        .AddComponent<ConfigurationHolder>()
        .SetGameConfig(configuration);
    Engine::Device::SetScreenSize(1920, 1080);
    if (!GameState::LoadFromFiles()) {
        std::cerr << "make_fixture: the profile of " << _recipe.from << " does not load\n";
        return 1;
    }
    Engine::Time::BeginFrame(60.0f, 60.0);

    for (const Leg& leg : _recipe.legs) {
        Bot::BotRunSettings settings;
        settings.seed = leg.seed;
        settings.chapter = leg.chapter;
        settings.difficulty = leg.difficulty;
        settings.stopBeforeExitOfSector = leg.stopBeforeExitOfSector;
        // A whole chapter takes more steps than the bot's default cap.
        settings.maxSteps = 2000;
        const Bot::BotRunRecord record = Bot::BotRun::Play(settings);
        const std::string wanted = leg.stopBeforeExitOfSector > 0 ? "stopped" : "chapter end";
        std::cout << "chapter " << leg.chapter << " seed " << leg.seed << ": " << record.end << " in sector "
                  << record.sectorReached << "\n";
        if (_printJournal) std::cerr << record.journal;
        if (record.end != wanted || !record.unfinishedEvents.empty()) {
            std::cerr << record.journal;
            if (!record.unfinishedEvents.empty())
                std::cerr << "make_fixture: unfinished " << record.unfinishedEvents.front() << "\n";
            std::cerr << "make_fixture: chapter " << leg.chapter << " seed " << leg.seed << " ended \""
                      << record.end << "\", not \"" << wanted << "\"\n";
            return 1;
        }
        // The chapter closed as the system view closes it once the last boss is beaten.
        if (leg.stopBeforeExitOfSector == 0) Root::RootScene::EndCurrentChapter(false);
        // The main menu marks chapter five's first start once it starts that chapter's first run.
        if (SaveState* profile = GameState::CurrentSaveState(); profile != nullptr && leg.chapter == 5)
            profile->firstStartChapter5Done = true;
        // The player's next move, a moment later: the end's own save is not the last.
        Engine::Time::BeginFrame(1.0f, 1.0);
    }
    // The game's save of the profile and of the run where it stands (none after a chapter's end).
    GameState::ImmediateSave();
    SaveFiles::WaitForSaves();
    SaveFiles::DeliverFinishedSaves();
    const int failedSaves = SaveFiles::FailedSaveCount();
    subscription = {};
    Engine::PlatformLog::SetEcho(true);
    if (failedSaves > 0 || faults > 0) {
        std::cerr << "make_fixture: " << faults << " fault lines, " << failedSaves << " failed saves\n";
        return 1;
    }
    KeepOnlyTheDocuments(_out);
    const SaveState* profile = GameState::CurrentSaveState();
    const RunState* run = GameState::CurrentRunState();
    std::cout << "wrote " << _out.string() << ": profile at chapter "
              << (profile != nullptr ? profile->ChapterNumber() : 0);
    if (run != nullptr)
        std::cout << ", run in sector " << run->SectorNumber() << " with " << run->PlayerState().Fuel()
                  << " fuel, " << run->PlayerState().Scrap() << " scrap, " << HullLeft() << " hull and "
                  << WreckedSquadrons() << " wrecked squadrons";
    else
        std::cout << ", no run";
    std::cout << "\n";
    return 0;
}

std::vector<int> ParseSeeds(std::string_view _text) {
    std::vector<int> seeds;
    std::string number;
    for (const char c : std::string(_text) + ",") {
        if (c == ',') {
            if (!number.empty()) seeds.push_back(std::atoi(number.c_str()));
            number.clear();
        } else {
            number += c;
        }
    }
    return seeds;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    if (args.empty() || args[0] == "--help") {
        std::printf(
            "usage: make_fixture NAME [--out DIR] [--seeds S1,S2,...] [--difficulties D1,D2,...] "
            "[--to-the-end] [--journal] | --list\n");
        return args.empty() ? 2 : 0;
    }
    if (args[0] == "--list") {
        for (const Recipe& recipe : Recipes()) std::printf("%s (from %s)\n", recipe.name, recipe.from);
        return 0;
    }
    const Recipe* found = FindRecipe(args[0]);
    if (found == nullptr) {
        std::fprintf(stderr, "make_fixture: no recipe \"%s\" (--list names them)\n",
                     std::string(args[0]).c_str());
        return 2;
    }
    Recipe recipe = *found;
    std::filesystem::path out = FixturesDir() / recipe.name;
    bool journal = false;
    for (std::size_t i = 1; i < args.size(); i += 2) {
        if (args[i] == "--journal") {
            // Each run's journal, as the bot writes it.
            journal = true;
            --i;
            continue;
        }
        if (args[i] == "--to-the-end") {
            // Plays every leg to its chapter's end instead: whether a seed would win there too.
            for (Leg& leg : recipe.legs) leg.stopBeforeExitOfSector = 0;
            --i;
            continue;
        }
        if (i + 1 >= args.size()) {
            std::fprintf(stderr, "make_fixture: %s wants a value\n", std::string(args[i]).c_str());
            return 2;
        }
        if (args[i] == "--out") {
            out = std::filesystem::absolute(args[i + 1]);
        } else if (args[i] == "--seeds") {
            // Tries other seeds, one per leg in order, to find runs that get there.
            const std::vector<int> seeds = ParseSeeds(args[i + 1]);
            for (std::size_t leg = 0; leg < seeds.size() && leg < recipe.legs.size(); ++leg)
                recipe.legs[leg].seed = seeds[leg];
        } else if (args[i] == "--difficulties") {
            // Other difficulties, one per leg in order ("easy", "normal" or "hard").
            std::size_t leg = 0;
            std::string name;
            for (const char c : std::string(args[i + 1]) + ",") {
                if (c != ',') {
                    name += c;
                    continue;
                }
                if (leg < recipe.legs.size())
                    recipe.legs[leg++].difficulty = name == "easy"   ? Difficulty::Easy
                                                    : name == "hard" ? Difficulty::Hard
                                                                     : Difficulty::Normal;
                name.clear();
            }
        } else {
            std::fprintf(stderr, "make_fixture: unknown option %s\n", std::string(args[i]).c_str());
            return 2;
        }
    }
    return Make(recipe, out, journal);
}
