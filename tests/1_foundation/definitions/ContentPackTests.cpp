/*
 * These tests load the shipped content folder, expect the loader and the content checks to find
 * nothing wrong with it, and pin some of its numbers and ids. The rest work the other way round:
 * they copy the folder to a scratch place, damage one thing in the copy, run the checks on it and
 * look for the message that names the file and the position. The content root, the assets and the
 * served configuration are shared by the whole process, so loading sets the root anew and the
 * fixture resets all three after each test. Many expected messages hold indices into the shipped
 * files, so reordering those files can change what must be written here.
 */
#include "DefinitionsTestSupport.h"

#include "1_foundation/definitions/AuxiliarySystemDatabase.h"
#include "1_foundation/definitions/BattleshipDefinition.h"
#include "1_foundation/definitions/ConfigurationLoader.h"
#include "1_foundation/definitions/DifficultyConfiguration.h"
#include "1_foundation/definitions/EnvironmentDefinition.h"
#include "1_foundation/definitions/FightDatabase.h"
#include "1_foundation/definitions/FightDefinition.h"
#include "1_foundation/definitions/SquadronDefinition.h"
#include "1_foundation/engine/Assets.h"
#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/tools/TagFilter.h"
#include "2_rules/playerstatus/ContentCheck.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace Velmora {
namespace {

using PlayerStatus::ContentCheck;
using ::testing::Contains;
using ::testing::HasSubstr;
using TestSupport::ConfiguredGame;
using TestSupport::LogCapture;

// Loads a content folder's configuration. What the loader asserted on the way (a filter text that
// does not parse) goes to `_errors` with the errors it hands back; every error it logs must be among
// them, since the callers check those.
std::shared_ptr<Configuration> LoadPack(const std::filesystem::path& _root,
                                        std::vector<std::string>& _errors) {
    // Both calls come before the load: the root decides which folder the loader reads, and the
    // reset keeps assets of the folder loaded before out of this one. The fault test depends on
    // it, as it loads one folder after another within a single test.
    Engine::Assets::Reset();
    Engine::ContentPaths::SetRoot(_root);
    LogCapture log;
    auto configuration = ConfigurationLoader::Load("Configuration", &_errors);
    // The asserts join the errors before the loop below, so a logged line may be accounted for by
    // either source.
    for (std::string& line : log.TakeAsserts()) _errors.push_back(std::move(line));
    for (const std::string& line : log.TakeErrors()) {
        // A missing asset is told as the file that could not be read.
        if (line.starts_with("Missing asset ")) continue;
        // A substring is enough, because an error handed back may carry more than the logged line,
        // such as the file and position in front of it. A mismatch is not fatal: the caller still
        // gets its configuration.
        EXPECT_THAT(_errors, Contains(HasSubstr(line)));
    }
    return configuration;
}

// There is no set-up: each test picks its own root, mostly through LoadPack. The tear-down matters
// because a test may leave the root pointing at a scratch folder that has already been deleted.
class ContentPack : public ::testing::Test {
protected:
    void TearDown() override {
        Engine::Assets::Reset();
        Engine::ContentPaths::Reset();
        ConfiguredGame::Reset();
    }
};

// The shipped pack has to pass every stage separately and then the combined check, so a failure
// here tells which stage found the problem.
TEST_F(ContentPack, ShippedPackLoadsCleanAndHoldsTogether) {
    std::vector<std::string> errors;
    const auto configuration = LoadPack(VELMORA_CONTENT_DIR, errors);
    ASSERT_NE(configuration, nullptr);
    EXPECT_THAT(errors, ::testing::IsEmpty());
    // Run takes the loaded configuration, while the layout and folder checks take a path and read
    // the files for themselves.
    EXPECT_THAT(ContentCheck::Run(*configuration), ::testing::IsEmpty());
    // Every layout holds the parts it requires.
    EXPECT_THAT(ContentCheck::CheckLayouts(VELMORA_CONTENT_DIR), ::testing::IsEmpty());
    // And the whole check, as `velmora --check-content` runs it, with nothing to warn of.
    std::vector<std::string> warnings;
    // Warnings come back through the second argument and not in the returned list, so an empty
    // result alone would not show them. That is why both are tested.
    EXPECT_THAT(ContentCheck::CheckFolder(VELMORA_CONTENT_DIR, &warnings), ::testing::IsEmpty());
    EXPECT_THAT(warnings, ::testing::IsEmpty());

    // From here on the test pins tuning values of the pack. A deliberate change to the starting
    // fuel or commandos, the languages or their order, or the number of auxiliary systems has to
    // be made here too.
    EXPECT_EQ(configuration->FuelStart(), 20);
    EXPECT_EQ(configuration->CommandosStart(), 10);
    EXPECT_FALSE(configuration->NavigationConfiguration().HasFixedMapSeed());
    EXPECT_EQ(std::vector<Tools::SupportedLanguages>(configuration->LanguagesInGame().begin(),
                                                     configuration->LanguagesInGame().end()),
              (std::vector<Tools::SupportedLanguages>{
                  Tools::SupportedLanguages::EN, Tools::SupportedLanguages::FR, Tools::SupportedLanguages::DE,
                  Tools::SupportedLanguages::RU, Tools::SupportedLanguages::ZH, Tools::SupportedLanguages::ES,
                  Tools::SupportedLanguages::JA}));
    for (const auto* set :
         {&configuration->EasyDifficultyConfiguration(), &configuration->NormalDifficultyConfiguration(),
          &configuration->HardDifficultyConfiguration()}) {
        // Chapters count from 1, and the six of them must have a record in each of the three sets.
        for (int chapter = 1; chapter <= 6; ++chapter)
            EXPECT_NE(set->GetDifficultyForChapter(chapter), nullptr);
    }
    EXPECT_EQ(configuration->GameDefinitions().AuxiliarySystems()->Count(), 29);
}

// The three difficulties are records of their own in every chapter, and each step up makes the
// enemy no weaker and the player no richer: a set pointed at the wrong record, or two records
// swapped, shows here.
TEST_F(ContentPack, ShippedDifficultiesRiseFromEasyToHard) {
    // The load errors are collected but not examined, since the test of the shipped pack covers
    // them; a pack that gives no configuration still stops the test on the assertion below.
    std::vector<std::string> errors;
    const auto configuration = LoadPack(VELMORA_CONTENT_DIR, errors);
    ASSERT_NE(configuration, nullptr);
    for (int chapter = 1; chapter <= 6; ++chapter) {
        SCOPED_TRACE("chapter " + std::to_string(chapter));
        const DifficultyConfiguration* easy =
            configuration->EasyDifficultyConfiguration().GetDifficultyForChapter(chapter);
        const DifficultyConfiguration* normal =
            configuration->NormalDifficultyConfiguration().GetDifficultyForChapter(chapter);
        const DifficultyConfiguration* hard =
            configuration->HardDifficultyConfiguration().GetDifficultyForChapter(chapter);
        // This has to be fatal: the pointers are dereferenced in the loop below, and a chapter
        // without a record would crash the test instead of failing it.
        ASSERT_TRUE(easy != nullptr && normal != nullptr && hard != nullptr);
        // The comparison is of addresses, not of values: two sets sharing one record fail here,
        // while two separate records with equal numbers pass and are left to the strict check
        // further down.
        EXPECT_TRUE(easy != normal && normal != hard && easy != hard);
        // Comparing neighbours is enough, because the relations carry over: if easy is at most
        // normal and normal at most hard, easy is at most hard.
        for (const auto& [lower, upper] : {std::pair{easy, normal}, std::pair{normal, hard}}) {
            SCOPED_TRACE(lower->Id() + " below " + upper->Id());
            // The direction of each comparison is the rule. Factors that strengthen the enemy may
            // not fall from one level to the next, and what helps the player may not rise. Equal
            // values are accepted by each of these lines, so a setting can stay the same across
            // levels. A new difficulty field belongs here with the direction that suits its
            // meaning.
            EXPECT_LE(lower->EnemyLifeFactor(), upper->EnemyLifeFactor());
            EXPECT_LE(lower->EnemySquadronDamageFactor(), upper->EnemySquadronDamageFactor());
            // The interval factor runs against the others: a harder level must not have a larger
            // one.
            EXPECT_GE(lower->AiIntervalAdjustedFactor(), upper->AiIntervalAdjustedFactor());
            EXPECT_GE(lower->StartingScrap(), upper->StartingScrap());
            EXPECT_GE(lower->StrongAgainstFactorFactorForPlayer(),
                      upper->StrongAgainstFactorFactorForPlayer());
            EXPECT_LE(lower->MaxReinforcements(), upper->MaxReinforcements());
            EXPECT_GE(lower->AdditionaPlayerHullLifeUpgrade(), upper->AdditionaPlayerHullLifeUpgrade());
            EXPECT_LE(lower->LastBossLifePerBar(), upper->LastBossLifePerBar());
            // Fewer docks at a lower difficulty split a boss's squadrons into more waves, each with
            // its whole ones: the share kept whole must not make up for it.
            EXPECT_LE(lower->MintFactor(), upper->MintFactor());
            // And at least one of them really changes.
            EXPECT_TRUE(lower->EnemyLifeFactor() < upper->EnemyLifeFactor() ||
                        lower->EnemySquadronDamageFactor() < upper->EnemySquadronDamageFactor() ||
                        lower->AiIntervalAdjustedFactor() > upper->AiIntervalAdjustedFactor());
        }
    }
}

// This test asks the pack through GameConfig, as the game does, and not through the configuration
// object. The ConfiguredGame comes first because the lookups below are answered from the
// configuration handed to it.
TEST_F(ContentPack, GameConfigServesThePack) {
    std::vector<std::string> errors;
    ConfiguredGame game(LoadPack(VELMORA_CONTENT_DIR, errors));
    const auto* player =
        GameConfig::GetDefinition<Fight::BattleshipDefinition>(DatabaseType::Battleships, "player-empire");
    // The checks below read through this pointer, so a renamed or missing id must end the test
    // here.
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->IsPlayerBattleship());
    EXPECT_EQ(player->InitialSquadronDockCount(), 2);
    EXPECT_EQ(player->MaxSquadronDockCount(), 4);
    ASSERT_NE(player->FirstAvailableCosmetic(), nullptr);

    // Every environment type finds its definition by its tag.
    Tools::SeededRandomizer randomizer(11);
    // The filter text is put together from the tag, for example "type=Meteor", and one definition
    // is drawn from those that carry it. The test only asks that there is one; which one is drawn
    // does not matter.
    for (const char* type : {"Meteor", "ElectorMagneticStorm", "SpaceInstability"}) {
        const auto filter = Tools::TagFilter::FromString(std::string("type=") + type);
        EXPECT_NE(GameConfig::GetDefinitionFromFilter<EnvironmentDefinition>(DatabaseType::Environments,
                                                                             filter.get(), randomizer),
                  nullptr)
            << type;
    }
    // A fight narrows its enemy to its faction.
    const auto* ambush = GameConfig::GetDefinition<Fight::FightDefinition>(DatabaseType::FightConfigurations,
                                                                           "fight-scrapper-ambush");
    ASSERT_NE(ambush, nullptr);
    // The same fight is asked twice. Without a faction it gives its scrapper enemy, and with
    // "pirate" it gives the pirate one, so the argument decides over what the fight would choose
    // by itself. The expected ids are exact, so another tier-one battleship for either faction may
    // change the outcome.
    EXPECT_EQ(ambush->GetBattleshipDefinitionIdFromFaction(randomizer, std::nullopt), "enemy-scrapper-t1");
    EXPECT_EQ(ambush->GetBattleshipDefinitionIdFromFaction(randomizer, "pirate"), "enemy-pirate-t1");
    ASSERT_NE(ambush->BattlegroundDefinition(), nullptr);
    EXPECT_NE(ambush->AiConfiguration(), nullptr);
}

// The blast of a kamikaze squadron has a foe to come from: the pirates' second fighters ram, and
// they open the pirate boss fight of the first sector (FightConfigurations.json).
TEST_F(ContentPack, AnEnemySquadronRamsWithTheKamikazeBlast) {
    std::vector<std::string> errors;
    ConfiguredGame game(LoadPack(VELMORA_CONTENT_DIR, errors));
    const auto* rammer =
        GameConfig::GetDefinition<Fight::SquadronDefinition>(DatabaseType::Squadrons, "pirate-fighter-mk2");
    ASSERT_NE(rammer, nullptr);
    // The abilities are copied into a vector so that the matcher has a plain container to search
    // and print.
    EXPECT_THAT(std::vector<Fight::HcoAbilityName>(rammer->Abilities().begin(), rammer->Abilities().end()),
                Contains(Fight::HcoAbilityName::Kamikaze));
    // The tags matter as much as the ability: they are what filters such as "enemy" or
    // "faction=pirate" select by.
    EXPECT_TRUE(rammer->HasTag("enemy"));
    EXPECT_TRUE(rammer->HasTag("faction=pirate"));
    // The blast is looked up by name among the prefabs, so an ability without its effect would be
    // noticed here.
    EXPECT_TRUE(GameConfig::DefinitionExists(DatabaseType::Prefabs, "KamikazeExplosion"));
}

// A copy of the shipped content in a scratch folder, to plant faults in.
class ContentCopy {
public:
    // The folder name joins the process id and a counter, so test processes running side by side,
    // and several copies within one process, do not share a folder. The third copy made by process
    // 812 would end in "812-2".
    ContentCopy() {
        static std::atomic<int> counter{0};
        root = std::filesystem::temp_directory_path() /
               ("velmora-content-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // A process id can come round again, and a run that was killed leaves its folder behind.
        // Without this removal the copy would throw on the first file that already exists.
        std::filesystem::remove_all(root);
        std::filesystem::copy(VELMORA_CONTENT_DIR, root, std::filesystem::copy_options::recursive);
    }
    // The overload with an error code is needed because a destructor must not throw: a file that
    // cannot be removed leaves a folder behind instead of ending the test program.
    ~ContentCopy() {
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    // The object owns its folder. Two objects with the same root would have the first one
    // destroyed delete the files under the other.
    ContentCopy(const ContentCopy&) = delete;
    ContentCopy& operator=(const ContentCopy&) = delete;

    // The whole file is read, handed to the callback as text and written back. This raw form is
    // for damage that valid JSON cannot express, such as a stray brace; EditJson suits the rest.
    void Edit(const std::string& _file, const std::function<void(std::string&)>& _edit) {
        std::stringstream text;
        // The input stream is a temporary that closes at the end of this statement, so the file is
        // no longer open for reading when it is truncated below.
        text << std::ifstream(root / _file).rdbuf();
        std::string content = text.str();
        _edit(content);
        // This stream is a temporary too: it flushes and closes before Edit returns, so a check
        // that follows reads the complete new text.
        std::ofstream(root / _file, std::ios::trunc) << content;
    }
    // This is Edit with a parse before and a dump after. If the file does not parse or the
    // callback throws, the exception passes through Edit before it writes, and the file stays as
    // it was. The layout of the text may change on the way, which is harmless here because
    // messages about parsed content give keys and indices, not lines.
    void EditJson(const std::string& _file, const std::function<void(Engine::Json&)>& _edit) {
        Edit(_file, [&](std::string& _text) {
            Engine::Json json = Engine::Json::parse(_text);
            _edit(json);
            _text = json.dump(2);
        });
    }

    std::filesystem::path root;
};

// A named filter put first in the pack's filters, meant for definitions of that kind, whose
// author asked the check to make sure it keeps one.
void PlantFilter(ContentCopy& _copy, const std::string& _id, int _type, const std::string& _text,
                 bool _checked = true) {
    // Putting the filter first gives it a known position, entries[0], however many filters the
    // pack ships. Each further plant pushes the earlier ones back by one, which the pair of
    // filters naming each other has to reckon with.
    _copy.EditJson("definitions/TagFilters.json", [&](Engine::Json& _json) {
        Engine::Json filter = {{"id", _id},
                               {"tags", Engine::Json::array()},
                               {"checkConsistencyForNonEmptyness", _checked},
                               {"type", _type},
                               {"tagFilterToParse", _text}};
        _json["entries"].insert(_json["entries"].begin(), filter);
    });
}

// The line of a shipped dialog with that bookmark, in the JSON of Dialogs.json.
Engine::Json& PackDialogLine(Engine::Json& _dialogs, std::string_view _dialogId, std::string_view _bookmark) {
    // The search goes through the first block of each dialog only. The reference returned points
    // into the JSON passed in, so the caller can assign to the line's fields in place, as long as
    // it does not insert or erase lines while holding it.
    for (Engine::Json& localizer : _dialogs["entries"]) {
        if (localizer.value("id", "") != _dialogId) continue;
        for (Engine::Json& line : localizer["entries"][0]["entries"]) {
            if (line.value("bookmark", "") == _bookmark) return line;
        }
    }
    // A bookmark that was renamed in the pack stops the test with a clear text; returning nothing
    // would let a case run with no fault planted.
    throw std::runtime_error("no line " + std::string(_bookmark) + " in " + std::string(_dialogId));
}

// The story item of the shipped configuration whose first event is `_id`.
Engine::Json& StoryItem(Engine::Json& _configuration, std::string_view _id) {
    // Items are found by their event and not by index, so the cases that use this go on working
    // when the story gains items. The result is a reference into the configuration and can be
    // edited in place.
    for (Engine::Json& item : _configuration["normalStoryConfiguration"]["storyEvents"]) {
        if (item["firstEventId"] == _id) return item;
    }
    throw std::runtime_error("no story item " + std::string(_id));
}

// Takes out the first item for each id and leaves the others in order. An id that is not in the
// story is passed over without a word; the case then fails later, when its expected message does
// not appear.
void EraseStoryItems(Engine::Json& _configuration, const std::vector<std::string>& _ids) {
    Engine::Json& items = _configuration["normalStoryConfiguration"]["storyEvents"];
    for (const std::string& id : _ids) {
        for (auto it = items.begin(); it != items.end(); ++it) {
            if ((*it)["firstEventId"] == id) {
                items.erase(it);
                // Erasing invalidates the iterator, so the loop has to be left at once; the next
                // id starts again from the beginning.
                break;
            }
        }
    }
}

// Takes the entry with that id out of a definitions file of the copy.
void RemoveEntryWithId(ContentCopy& _copy, const std::string& _file, const std::string& _id) {
    // Capturing the id by reference is fine here because EditJson runs the callback before it
    // returns and does not keep it.
    _copy.EditJson(_file, [&_id](Engine::Json& _json) {
        Engine::Json& entries = _json["entries"];
        for (auto it = entries.begin(); it != entries.end(); ++it) {
            if (it->value("id", "") == _id) {
                entries.erase(it);
                // The return also keeps the loop from stepping on an iterator that the erase has
                // made invalid.
                return;
            }
        }
        // Reaching this line means the pack no longer has the entry. The failure says so directly,
        // and the rest of the case still runs.
        ADD_FAILURE() << "no entry " << _id;
    });
}

// Each case names a fault, a function that plants it in a fresh copy and a piece of text that one
// of the reported problems must contain. Other problems may be reported beside it, since one fault
// can have several consequences. An expected text that starts in the middle of a message, with
// "]." for instance, leaves out an index that would move as the pack grows.
TEST_F(ContentPack, PlantedFaultsAreReportedWithFileAndPosition) {
    struct Fault {
        const char* name;
        std::function<void(ContentCopy&)> plant;
        std::string expected;
    };
    // The first fight a dialog of the pack starts (a trigger of type 6 among the first dialog
    // entries' lines): its trigger's fight data, as the parser reads it. Found in the shipped file,
    // so dialogs added before it move the planted fault along.
    std::size_t dialog = 0;
    // Declared outside the block, like the dialog index, because the planting function and the
    // expected position below both use the result of the search.
    std::size_t line = 0;
    {
        std::ifstream file(std::filesystem::path(VELMORA_CONTENT_DIR) / "definitions" / "Dialogs.json");
        const Engine::Json shipped = Engine::Json::parse(file);
        bool found = false;
        for (dialog = 0; !found && dialog < shipped["entries"].size(); ++dialog) {
            const Engine::Json& lines = shipped["entries"][dialog]["entries"][0]["entries"];
            for (line = 0; line < lines.size(); ++line) {
                // A line without triggers gives an empty list here instead of an error, so plain
                // lines are simply skipped.
                const Engine::Json& triggers = lines[line].value("endTriggers", Engine::Json::array());
                // Only the first trigger of a line is looked at, because the planted data is
                // written to endTriggers[0] and the expected position says so too.
                if (!triggers.empty() && triggers[0].value("triggerType", -1) == 6) {
                    found = true;
                    break;
                }
            }
        }
        ASSERT_TRUE(found) << "no dialog of the pack starts a fight";
        // The outer loop still adds one after the inner loop breaks off. With a match in dialog 4
        // the counter becomes 5 before the condition stops the loop, and this brings it back to 4.
        // The line index needs no such step, as the break skips its increment.
        --dialog;
    }
    // Makes a planting function for one text of fight data. The returned function owns the text
    // and copies of both indices, since it is kept in the fault list and called long after this
    // call is over.
    const auto plantFightData = [dialog, line](std::string _data) {
        return [data = std::move(_data), dialog, line](ContentCopy& _copy) {
            _copy.EditJson("definitions/Dialogs.json", [&data, dialog, line](Engine::Json& _json) {
                _json["entries"][dialog]["entries"][0]["entries"][line]["endTriggers"][0]["triggerData"] =
                    data;
            });
        };
    };
    // The position is put together from the same two indices that the planting uses, so the place
    // damaged and the place expected cannot drift apart.
    const std::string fightTrigger = "definitions/Dialogs.json: entries[" + std::to_string(dialog) +
                                     "].entries[0].entries[" + std::to_string(line) +
                                     "].endTriggers[0].triggerData: ";
    // The first three cases fail at different depths of the fight data, which is a list of parts
    // separated by '/'. In the first the key "faction" is unknown; in the second "ambushed" passes
    // and the value "scraper" is refused; in the third the key is known, and "nowhere" is looked
    // up as the tag filter "battleground-nowhere".
    const std::vector<Fault> faults = {
        {"fight data with a key the fight does not know", plantFightData("faction=scrapper/tier=1"),
         fightTrigger + "fight data 'faction=scrapper/tier=1': Fight Data of type 'faction' is not Valid"},
        {"fight data naming no faction", plantFightData("ambushed/cosmetic=scraper"),
         fightTrigger +
             "fight data 'ambushed/cosmetic=scraper': Fight Data of type 'cosmetic' is not Valid. "
             "Check 'fightDescriptor' class for valid IDs  -> specifiedValue 'scraper' is not Valid."},
        {"fight data naming a battleground filter that is not there", plantFightData("battleground=nowhere"),
         fightTrigger +
             "fight data 'battleground=nowhere': Tag Filter with id 'battleground-nowhere' is not linked"},
        {"duplicate id",
         [](ContentCopy& _copy) {
             _copy.EditJson("definitions/Squadrons.json", [](Engine::Json& _json) {
                 // The twin must be a copy and not a reference, as it is inserted into the very
                 // list it comes from. It lands right behind its original, hence indices 0 and 1
                 // in the message.
                 Engine::Json twin = _json["entries"][0];
                 _json["entries"].insert(_json["entries"].begin() + 1, twin);
             });
         },
         "Definition dict: Duplicate found at indices 0 et 1 - Id cruiser-mk1 (file: "
         "definitions/Squadrons.json) "
         "will not be added to definitions in Dictionary<string, SquadronDefinition>"},
        {"dangling reference",
         [](ContentCopy& _copy) {
             _copy.EditJson("definitions/FightConfigurations.json", [](Engine::Json& _json) {
                 // Only the reference is changed, so the fight itself still loads; what must be
                 // caught is that the id leads to no AiConfigs definition.
                 _json["entries"][1]["aiConfigurationId"] = "ai-missing";
             });
         },
         "definitions/FightConfigurations.json: entries[1].aiConfigurationId: no AiConfigs definition "
         "'ai-missing'"},
        {"dangling tuning reference",
         [](ContentCopy& _copy) {
             _copy.EditJson("Configuration.json", [](Engine::Json& _json) {
                 _json["difficultyConfigurations"][0]["scrapperBossSquadronKey"] = "nobody";
             });
         },
         "Configuration.json: difficultyConfigurations[0].scrapperBossSquadronKey: no Squadrons definition "
         "'nobody'"},
        {"hangar line naming a size instead of a battleship",
         [](ContentCopy& _copy) {
             _copy.EditJson("Configuration.json", [](Engine::Json& _json) {
                 _json["auxiliarySystemsConfig"]["empireVidizaHangarSizeDef"] = "3/4/4";
             });
         },
         "Configuration.json: auxiliarySystemsConfig.empireVidizaHangarSizeDef: no Battleships definition "
         "'3/4/4'"},
        {"malformed file",
         [](ContentCopy& _copy) {
             // The brace closes an object too early, which only the raw Edit can write. The
             // expected text ends at the colon because what follows depends on where the parser
             // gives up.
             _copy.Edit("definitions/Battlegrounds.json",
                        [](std::string& _text) { _text.insert(_text.find("\"pattern\""), "}"); });
         },
         "definitions/Battlegrounds.json:"},
        {"null entry",
         [](ContentCopy& _copy) {
             // The entry is replaced and not erased, so the list keeps its length and the message
             // can point at index 3.
             _copy.EditJson("definitions/Squadrons.json",
                            [](Engine::Json& _json) { _json["entries"][3] = nullptr; });
         },
         "definitions/Squadrons.json: entries[3]: a null entry"},
        {"operators mixed at one level",
         [](ContentCopy& _copy) { PlantFilter(_copy, "mixed", 3, "a && b || c"); },
         "definitions/TagFilters.json: entries[0].tagFilterToParse: Operator must match in a parenthesis: a "
         "&& b || c"},
        {"unknown named filter",
         [](ContentCopy& _copy) { PlantFilter(_copy, "unnamed", 3, "boss || @nowhere"); },
         "definitions/TagFilters.json: entries[0].tagFilterToParse: 'boss || @nowhere' names no TagFilters "
         "definition 'nowhere'"},
        {"filter keeping nothing",
         [](ContentCopy& _copy) { PlantFilter(_copy, "fight-reward-t7", 7, "fight-reward && tier=7"); },
         "definitions/TagFilters.json: entries[0].tagFilterToParse: 'fight-reward && tier=7' keeps no "
         "Outcomes "
         "definition"},
        {"enemy filter naming no filter",
         [](ContentCopy& _copy) {
             _copy.EditJson("definitions/FightConfigurations.json", [](Engine::Json& _json) {
                 // The filter is well formed and its first part is usable; the fault lies only in
                 // the name after '@', which must be looked up among the tag filters.
                 _json["entries"][0]["enemyBattleshipDefinitionFilter"] = "enemy && @missing";
             });
         },
         "definitions/FightConfigurations.json: entries[0].enemyBattleshipDefinitionFilter: 'enemy && "
         "@missing' "
         "names no TagFilters definition 'missing'"},
        {"dangling recycled squadron of the first tier",
         [](ContentCopy& _copy) {
             _copy.EditJson("Configuration.json", [](Engine::Json& _json) {
                 // The setting is a list, and the message has to carry the index within it, here
                 // the first.
                 _json["officerConfiguration"]["recycledSquadronId"][0] = "nobody";
             });
         },
         "Configuration.json: officerConfiguration.recycledSquadronId[0]: no Squadrons definition 'nobody'"},
        {"formation that names nothing",
         [](ContentCopy& _copy) {
             _copy.EditJson("definitions/Squadrons.json",
                            [](Engine::Json& _json) { _json["entries"][2]["formation"] = 42; });
         },
         "definitions/Squadrons.json: entries[2].formation: 42 names no value of the enumeration"},
        {"abilities that name nothing",
         [](ContentCopy& _copy) {
             _copy.EditJson("definitions/Squadrons.json", [](Engine::Json& _json) {
                 // Two bad numbers are planted and the second is the one looked for, so the
                 // message has to give the position inside the array and keep the minus sign.
                 _json["entries"][2]["abilities"] = {999, -3};
             });
         },
         "definitions/Squadrons.json: entries[2].abilities[1]: -3 names no value of the enumeration"},
        {"filter naming itself, unchecked",
         [](ContentCopy& _copy) { PlantFilter(_copy, "ouroboros", 3, "boss || @ouroboros", false); },
         "definitions/TagFilters.json: entries[0].tagFilterToParse: 'ouroboros' names itself"},
        {"two filters naming each other, each under its own name",
         [](ContentCopy& _copy) {
             // The order of the two plants sets the positions: ping goes in first and is pushed to
             // entries[1] when pong is put before it. Both are planted without asking for the
             // consistency check, so the circle has to be found regardless of that flag.
             PlantFilter(_copy, "ping", 3, "boss || @pong", false);
             PlantFilter(_copy, "pong", 3, "tier=1 && @ping", false);
         },
         "definitions/TagFilters.json: entries[1].tagFilterToParse: 'ping' names itself through 'pong'"},
        {"the other of the two",
         [](ContentCopy& _copy) {
             // The same pair as in the case before. One message is looked for per case, so the
             // report about pong needs a case of its own.
             PlantFilter(_copy, "ping", 3, "boss || @pong", false);
             PlantFilter(_copy, "pong", 3, "tier=1 && @ping", false);
         },
         "definitions/TagFilters.json: entries[0].tagFilterToParse: 'pong' names itself through 'ping'"},
        {"dialog looping for ever",
         [](ContentCopy& _copy) {
             _copy.EditJson("definitions/Dialogs.json", [](Engine::Json& _json) {
                 // The first dialog's opening entry jumps to its second, whose one choice jumps back.
                 Engine::Json& entries = _json["entries"][0]["entries"][0]["entries"];
                 // The list of triggers is replaced as a whole, so the opening line keeps no other
                 // way onward than the jump to the second line's bookmark.
                 entries[0]["endTriggers"] = {{{"triggerType", 2}, {"triggerData", entries[1]["bookmark"]}}};
                 // The second line's choices are replaced by a single one that leads back to the
                 // first. A second choice left standing could lead out of the circle, and the
                 // dialog would then have an end.
                 entries[1]["choiceEntries"] = {
                     {{"text", "Again."},
                      {"entryType", 0},
                      {"endTriggers", {{{"triggerType", 2}, {"triggerData", entries[0]["bookmark"]}}}}}};
             });
         },
         "definitions/Dialogs.json: entries[0].entries[0]: dialog 'story-c1-arrival' has no way from its "
         "first entry to its end"},
        {"officer without a figure",
         [](ContentCopy& _copy) {
             // The newcomer is a copy of a shipped officer with a new id, so that only the missing
             // figure sets it apart. It is added at the end: the expected entries[31] means that
             // the pack ships 31 officers, and the number has to follow when that count changes.
             _copy.EditJson("definitions/Officers.json", [](Engine::Json& _json) {
                 Engine::Json unlockable = _json["entries"][4];
                 unlockable["id"] = "unlockable-newcomer";
                 unlockable.erase("figurePrefab");
                 _json["entries"].push_back(unlockable);
             });
         },
         "definitions/Officers.json: entries[31].figurePrefab: officer 'unlockable-newcomer' names no "
         "figure"},
        {"template with neither a layout nor a builder",
         [](ContentCopy& _copy) {
             // Both the id and the layout path are changed. With the copied path the stray
             // template would still point at what the first entry uses.
             _copy.EditJson("definitions/Prefabs.json", [](Engine::Json& _json) {
                 Engine::Json stray = _json["entries"][0];
                 stray["id"] = "foreground-mystery";
                 stray["prefabBase"] = "scenes/prefabs/foreground-mystery";
                 _json["entries"].push_back(stray);
             });
         },
         "template 'foreground-mystery' has no layout 'scenes/prefabs/foreground-mystery' and is not in the "
         "code-built "
         "templates"},
        {"code-built template that is gone",
         [](ContentCopy& _copy) {
             _copy.EditJson("definitions/CodeBuiltTemplates.json", [](Engine::Json& _json) {
                 // The list of code-built templates gets a name that no template carries, the
                 // reverse of the next case.
                 _json["templates"]["retired-viz"] = "nothing any more";
             });
         },
         "definitions/CodeBuiltTemplates.json: templates.retired-viz: names no template"},
        {"code-built template moved away from the list",
         [](ContentCopy& _copy) {
             // The template itself stays and only its mention in the list goes, so it is judged
             // like any other template and found to have no layout.
             _copy.EditJson("definitions/CodeBuiltTemplates.json",
                            [](Engine::Json& _json) { _json["templates"].erase("squadron-viz"); });
         },
         "template 'squadron-viz' has no layout"},
        {"fight warning without its French text",
         [](ContentCopy& _copy) {
             _copy.EditJson("LanguagePacks/FR_TranslationPack.json", [](Engine::Json& _json) {
                 Engine::Json& texts = _json["serializedTranslations"];
                 for (auto it = texts.begin(); it != texts.end(); ++it) {
                     if ((*it)["translationId"] == "velx.fight.warning.HullStateCritical") {
                         texts.erase(it);
                         // The loop ends here because the iterator is invalid after the erase.
                         break;
                     }
                 }
             });
         },
         "LanguagePacks/FR_TranslationPack.json: no text for velx.fight.warning.HullStateCritical"},
        {"key listed twice in a pack",
         [](ContentCopy& _copy) {
             _copy.EditJson("LanguagePacks/EN_TranslationPack.json", [](Engine::Json& _json) {
                 Engine::Json& texts = _json["serializedTranslations"];
                 // A copy of the pack's first text is added at the end under the same id. The
                 // changed wording shows that the id alone makes it a duplicate. The message names
                 // velx.ui.ok, so that text has to stay first in the pack or the expectation must
                 // change.
                 Engine::Json again = texts.front();
                 again["translationText"] = "Another text";
                 texts.push_back(again);
             });
         },
         "LanguagePacks/EN_TranslationPack.json: velx.ui.ok is listed twice"},
        // The minefield's careful way through, paying the fuel the long way round costs: the risk
        // of a mine would buy nothing.
        {"risky choice whose success is what a safe one gives",
         [](ContentCopy& _copy) {
             _copy.EditJson("definitions/Dialogs.json", [](Engine::Json& _json) {
                 // The triggers are replaced and not added to, so that the outcome of the choice
                 // becomes exactly the one it is compared with.
                 PackDialogLine(_json, "anomaly-minefield", "DIALOG_0.1#1")["endTriggers"] =
                     Engine::Json::parse(R"([{"triggerType": 4, "triggerData": "lose-fuel-s"}])");
             });
         },
         "dialog 'anomaly-minefield' DIALOG_0#1 choice 0 is risky but its success gives what choice 1 gives "
         "without risk"},
        // A bribe that buys the quiet an inspection gives for free.
        {"paid choice that gives what a free one gives",
         [](ContentCopy& _copy) {
             _copy.EditJson("definitions/Dialogs.json", [](Engine::Json& _json) {
                 PackDialogLine(_json, "police-checkpoint", "DIALOG_0.1#1")["endTriggers"] =
                     Engine::Json::parse(R"([{"triggerType": 4, "triggerData": "alert-down"}])");
             });
         },
         "dialog 'police-checkpoint' DIALOG_0#1 choice 1 costs resources but gives what choice 0 gives for "
         "nothing"},
        // The recaps that follow Captain Idrin's rescue gone: a new run after the prison hulk
        // would open on a story that stops before it.
        {"story stage without a recap",
         [](ContentCopy& _copy) {
             _copy.EditJson("Configuration.json", [](Engine::Json& _json) {
                 // Other recaps of the chapter are left in place, so the complaint is about one
                 // sector. The cases further down that take out four recaps leave the chapter with
                 // none and get a different message.
                 EraseStoryItems(_json, {"recap-c1-idrin_event", "recap-c1-fortress_event"});
             });
         },
         "chapter 1 sector 2 (story-c1-beacon, story-jail-cell) has no recap"},
        // What the story names, and whether a player can get there.
        {"prerequisite naming no story item",
         [](ContentCopy& _copy) {
             _copy.EditJson("Configuration.json", [](Engine::Json& _json) {
                 // The event name lacks an 'r', the kind of slip that would leave the item waiting
                 // for something that does not happen.
                 StoryItem(_json, "story-c3-toll")["prerequisiteEvents"] =
                     Engine::Json::array({"story-c3-arival"});
             });
         },
         "].prerequisiteEvents[0]: 'story-c3-arival' is no story item's event, so 'story-c3-toll' never "
         "starts"},
        {"prerequisite met only later in the story",
         [](ContentCopy& _copy) {
             _copy.EditJson("Configuration.json", [](Engine::Json& _json) {
                 // The event exists this time, but in chapter 3, while the waiting item belongs to
                 // chapter 1. Finding the name is therefore not enough; the order in the story has
                 // to be checked as well.
                 StoryItem(_json, "story-c1-tolls")["prerequisiteEvents"] =
                     Engine::Json::array({"story-c3-arrival"});
             });
         },
         "'story-c3-arrival' happens later in the story (chapter 3 sector 1), so 'story-c1-tolls' never "
         "starts"},
        {"prerequisites that wait on one another",
         [](ContentCopy& _copy) {
             _copy.EditJson("Configuration.json", [](Engine::Json& _json) {
                 // One planted link closes the ring, because the shipped toll item already waits
                 // on the arrival, directly or through other items.
                 StoryItem(_json, "story-c3-arrival")["prerequisiteEvents"] =
                     Engine::Json::array({"story-c3-toll"});
             });
         },
         "waits on a chain of prerequisites that leads back to it"},
        {"subsequent event that is not there",
         [](ContentCopy& _copy) {
             _copy.EditJson("Configuration.json", [](Engine::Json& _json) {
                 // The list is replaced by one id, so the index in the message is 0. The event is
                 // looked for among the Events definitions, not among the story items as a
                 // prerequisite is.
                 StoryItem(_json, "story-c1-beacon")["subsequentEventId"] =
                     Engine::Json::array({"story-c1-beacon-twice"});
             });
         },
         "].subsequentEventId[0]: no Events definition 'story-c1-beacon-twice'"},
        {"scene tag naming no cutscene",
         [](ContentCopy& _copy) {
             // The dialog is found by its id, but the scene tag is overwritten by its place, the
             // second in the list. The planted name has one 'n' too many.
             _copy.EditJson("definitions/Dialogs.json", [](Engine::Json& _json) {
                 for (Engine::Json& localizer : _json["entries"]) {
                     if (localizer["id"] == "dedirir-cryoprison_localizer")
                         localizer["entries"][0]["tags"][1] = "scene=cs005-dedirir-cryoprisonn";
                 }
             });
         },
         "scene 'cs005-dedirir-cryoprisonn' names no cutscene scene"},
        // The cryoprison's story event plays another dialog: nothing leads to the scene any more.
        {"cutscene dialog that nothing reaches",
         [](ContentCopy& _copy) {
             // The cutscene dialog itself is untouched. Only the event that led to it is turned to
             // another dialog, one that exists, so no dangling reference hides the real complaint.
             _copy.EditJson("definitions/Events.json", [](Engine::Json& _json) {
                 for (Engine::Json& event : _json["entries"]) {
                     if (event["id"] == "story-c3-cryoprison")
                         event["dialogLocalizerId"] = "story-c3-garrison";
                 }
             });
         },
         "the cutscene dialog 'dedirir-cryoprison_localizer' is reached by no story item's event and no "
         "dialog"},
        {"dialog opening a dialog that is not there",
         [](ContentCopy& _copy) {
             _copy.EditJson("definitions/Dialogs.json", [](Engine::Json& _json) {
                 // The trigger holds the dialog's name without its ending: "dedirir-afermath" is
                 // planted and the message speaks of "dedirir-afermath_localizer".
                 PackDialogLine(_json, "dedirir-cryoprison_localizer",
                                "DIALOG_0#2")["endTriggers"][0]["triggerData"] = "dedirir-afermath";
             });
         },
         "opens the dialog 'dedirir-afermath_localizer', which the dialogs lack"},
        {"sector of a written chapter without a story event",
         [](ContentCopy& _copy) {
             _copy.EditJson("Configuration.json", [](Engine::Json& _json) {
                 // All three items must go, because a single story event left in the sector would
                 // be enough for it to count as told.
                 EraseStoryItems(_json, {"story-c1-tolls", "story-c1-scrapyard", "story-c1-fortress-sun"});
             });
         },
         "Configuration.json: normalStoryConfiguration: chapter 1 sector 3 has no story event"},
        {"sector exit without its boss event",
         [](ContentCopy& _copy) {
             _copy.EditJson("definitions/Events.json", [](Engine::Json& _json) {
                 // Here the event's definition is removed. The sector's exit needs a boss of the
                 // faction that holds it, so the message names chapter, sector and faction and not
                 // the missing id.
                 Engine::Json& entries = _json["entries"];
                 for (auto it = entries.begin(); it != entries.end(); ++it) {
                     if ((*it)["id"] == "boss-houseas-duke") {
                         entries.erase(it);
                         break;
                     }
                 }
             });
         },
         "chapter 3 sector 2 has no boss event of houseas for its exit"},
        // The abbess gone, the Reach's first exit has no boss of its own: the inquisitor and the
        // confessor belong to other sectors.
        {"chapter two's first exit without its boss event",
         [](ContentCopy& _copy) {
             _copy.EditJson("definitions/Events.json", [](Engine::Json& _json) {
                 Engine::Json& entries = _json["entries"];
                 for (auto it = entries.begin(); it != entries.end(); ++it) {
                     if ((*it)["id"] == "boss-church-abbess") {
                         entries.erase(it);
                         break;
                     }
                 }
             });
         },
         "chapter 2 sector 1 has no boss event of church for its exit"},
        // The marshal's event gone, House KB's last exit would fall back on no boss at all: the
        // warlord who stands for the later chapters no longer belongs to chapter four.
        {"chapter four's last exit without its boss event",
         [](ContentCopy& _copy) {
             _copy.EditJson("definitions/Events.json", [](Engine::Json& _json) {
                 Engine::Json& entries = _json["entries"];
                 for (auto it = entries.begin(); it != entries.end(); ++it) {
                     if ((*it)["id"] == "boss-housekb-marshal") {
                         entries.erase(it);
                         break;
                     }
                 }
             });
         },
         "chapter 4 sector 3 has no boss event of housekb for its exit"},
        {"sector of chapter four without a story event",
         [](ContentCopy& _copy) {
             _copy.EditJson("Configuration.json", [](Engine::Json& _json) {
                 // The same rule as for chapter one, tried in a later chapter so that the check is
                 // seen to reach beyond the opening ones.
                 EraseStoryItems(_json, {"story-c4-convoy", "story-c4-keep", "story-c4-shard"});
             });
         },
         "Configuration.json: normalStoryConfiguration: chapter 4 sector 2 has no story event"},
        {"chapter five's first exit without its boss event",
         [](ContentCopy& _copy) {
             _copy.EditJson("definitions/Events.json", [](Engine::Json& _json) {
                 Engine::Json& entries = _json["entries"];
                 for (auto it = entries.begin(); it != entries.end(); ++it) {
                     if ((*it)["id"] == "boss-empire-governor") {
                         entries.erase(it);
                         break;
                     }
                 }
             });
         },
         "chapter 5 sector 1 has no boss event of empire for its exit"},
        {"sector of the last chapter without a story event",
         [](ContentCopy& _copy) {
             _copy.EditJson("Configuration.json", [](Engine::Json& _json) {
                 // This covers the end of the range, the third sector of the sixth chapter, where
                 // a check that stops one short would report nothing.
                 EraseStoryItems(_json,
                                 {"story-c6-last-lane", "story-c6-houses-fleet", "story-c6-throne-sun"});
             });
         },
         "Configuration.json: normalStoryConfiguration: chapter 6 sector 3 has no story event"},
        {"chapter four without a recap",
         [](ContentCopy& _copy) {
             _copy.EditJson("Configuration.json", [](Engine::Json& _json) {
                 EraseStoryItems(_json, {"recap-c4-walls_event", "recap-c4-quarry_event",
                                         "recap-c4-shard_event", "recap-c4-vault_event"});
             });
         },
         "chapter 4 has no recap (no AwakeningSummary item)"},
        {"written chapter without a recap",
         [](ContentCopy& _copy) {
             _copy.EditJson("Configuration.json", [](Engine::Json& _json) {
                 EraseStoryItems(_json, {"recap-c3-houses_event", "recap-c3-relay_event",
                                         "recap-c3-dedirir_event", "recap-c3-warlord_event"});
             });
         },
         "chapter 3 has no recap (no AwakeningSummary item)"},
        {"wrong field type",
         [](ContentCopy& _copy) {
             _copy.EditJson("definitions/Squadrons.json",
                            [](Engine::Json& _json) { _json["entries"][2]["life"] = "lots"; });
         },
         "definitions/Squadrons.json: entries[2].life: expected a real, got a string"},
        // Every squadron and weapon is drawn by its icon, and so are the glyphs the screens name.
        {"squadron naming an icon that is not there",
         [](ContentCopy& _copy) {
             _copy.EditJson("definitions/Squadrons.json", [](Engine::Json& _json) {
                 // The path has the right form and only the file is absent. The next case has the
                 // wrong form, and its message differs accordingly.
                 _json["entries"][1]["icon"] = "icons/squadron-nothing";
             });
         },
         "definitions/Squadrons.json: entries[1].icon: the icon 'icons/squadron-nothing' is missing"},
        {"weapon drawn by a picture file instead of an icon",
         [](ContentCopy& _copy) {
             _copy.EditJson("definitions/BattleshipWeapons.json", [](Engine::Json& _json) {
                 // A path that does not lie under icons/ is refused for that reason alone.
                 _json["entries"][0]["icon"] = "sprites/weapons/laser";
             });
         },
         "definitions/BattleshipWeapons.json: entries[0].icon: 'sprites/weapons/laser' is no icon under "
         "icons/"},
        {"interface glyph removed",
         [](ContentCopy& _copy) { std::filesystem::remove(_copy.root / "icons" / "ui-pause.json"); },
         "icons: drawn by the screens: the icon 'icons/ui-pause' is missing"},
        {"auxiliary system still drawn by a lettered stand-in",
         [](ContentCopy& _copy) {
             _copy.EditJson("definitions/AuxiliarySystems.json", [](Engine::Json& _json) {
                 _json["entries"][2]["icon"] = "sprites/auxiliarySystems/QuarksCoolingSystem";
             });
         },
         "definitions/AuxiliarySystems.json: entries[2].icon: 'sprites/auxiliarySystems/QuarksCoolingSystem' "
         "is no icon under icons/"},
        {"boss power without its icon",
         [](ContentCopy& _copy) {
             // The definition is left as it is and the file it points to is deleted, so the
             // message must lead from the missing icon back to the entry that names it.
             std::filesystem::remove(_copy.root / "icons" / "boss-power-church-freeze.json");
         },
         "definitions/BossSuperPower.json: entries[1].icon: the icon 'icons/boss-power-church-freeze' is "
         "missing"},
        {"squadron type without its plate icon",
         [](ContentCopy& _copy) {
             // No definition names this icon. It is expected for the squadron type itself, so the
             // message gives the type in place of a file position.
             std::filesystem::remove(_copy.root / "icons" / "battleground-turret.json");
         },
         "icons: squadron type turret: the icon 'icons/battleground-turret' is missing"},
        {"officer ability still drawn by a lettered badge",
         [](ContentCopy& _copy) {
             _copy.EditJson("Configuration.json", [](Engine::Json& _json) {
                 _json["officerConfiguration"]["mintKillerIcon"] = "sprites/officers/abilities/mint-killer";
             });
         },
         "officerConfiguration.mintKillerIcon: 'sprites/officers/abilities/mint-killer' is no icon under "
         "icons/"},
        {"officer ability without its icon",
         [](ContentCopy& _copy) {
             std::filesystem::remove(_copy.root / "icons" / "officer-ability-copycat.json");
         },
         "officerConfiguration.copycatIcon: the icon 'icons/officer-ability-copycat' is missing"},
        {"situation kind without its icon",
         [](ContentCopy& _copy) {
             std::filesystem::remove(_copy.root / "icons" / "situation-predicament.json");
         },
         "icons: drawn by the screens: the icon 'icons/situation-predicament' is missing"},
        {"critical kind without its icon",
         [](ContentCopy& _copy) { std::filesystem::remove(_copy.root / "icons" / "critical-breach.json"); },
         "icons: drawn by the screens: the icon 'icons/critical-breach' is missing"},
        {"faction insignia left empty",
         [](ContentCopy& _copy) {
             _copy.EditJson("Configuration.json", [](Engine::Json& _json) {
                 _json["iconsConfiguration"]["factionIcons"][3]["Icon"] = "";
             });
         },
         "iconsConfiguration.factionIcons[3] (pirate): '' is no icon under icons/"},
        {"tier mark that does not read",
         [](ContentCopy& _copy) {
             // The file is there and is valid JSON, but its content is refused. The message has to
             // pass on the reader's own complaint, with the shape's index and the unknown tone.
             _copy.EditJson("icons/tier-3.json",
                            [](Engine::Json& _json) { _json["shapes"][0]["fill"] = "sparkly"; });
         },
         "the icon 'icons/tier-3' does not read: tier-3.json: shapes[0]: unknown tone \"sparkly\""},
        // What a profile can unlock must exist: the unlock popup and run customization show it.
        {"battleship a chapter unlocks removed",
         [](ContentCopy& _copy) {
             // An unlock id is a prefix and the definition's id: "battleship-player-housekb"
             // stands for the battleship "player-housekb". Removing the definition leaves the
             // unlock naming nothing. The officer case below works alike with the prefix
             // "officer-".
             RemoveEntryWithId(_copy, "definitions/Battleships.json", "player-housekb");
         },
         "Configuration.json: unlocks: 'battleship-player-housekb' names no battleship 'player-housekb'"},
        {"battleship a story unlocks removed",
         [](ContentCopy& _copy) {
             RemoveEntryWithId(_copy, "definitions/Battleships.json", "player-pragmah");
         },
         "Configuration.json: unlocks: 'battleship-player-pragmah' names no battleship 'player-pragmah'"},
        {"unlockable officer removed",
         [](ContentCopy& _copy) { RemoveEntryWithId(_copy, "definitions/Officers.json", "phalanx-ghost"); },
         "Configuration.json: unlocks: 'officer-phalanx-ghost' names no officer 'phalanx-ghost'"},
        {"effect the fight asks for by name removed",
         [](ContentCopy& _copy) { RemoveEntryWithId(_copy, "definitions/Prefabs.json", "effect-unsummon"); },
         "Configuration.json: fight effect the code names: no Prefabs definition 'effect-unsummon'"},
        {"unlockable skin's picture removed",
         [](ContentCopy& _copy) {
             // For skins nothing is cut off: the unlock id is also the id of the picture's prefab.
             RemoveEntryWithId(_copy, "definitions/Prefabs.json", "skin-vadar-grand-admiral");
         },
         "Configuration.json: unlocks: 'skin-vadar-grand-admiral' names no skin picture "
         "'skin-vadar-grand-admiral'"},
        // The stronghold a boss's event names is drawn behind the bridge: its picture must be there
        // and read, and an event may name only a drawn one.
        {"the Queen's fortress picture removed",
         [](ContentCopy& _copy) {
             // The position in the message belongs to the event that names the picture, not to the
             // picture file. An event added before entries[27] moves it, here and in the next
             // case.
             std::filesystem::remove(_copy.root / "pictures" / "fortress-scrapper-queen.json");
         },
         "definitions/Events.json: entries[27].tags: the picture 'pictures/fortress-scrapper-queen' is "
         "missing"},
        {"the Queen's fortress picture that does not read",
         [](ContentCopy& _copy) {
             _copy.EditJson("pictures/fortress-scrapper-queen.json",
                            [](Engine::Json& _json) { _json["shapes"][0]["color"] = "rust"; });
         },
         "definitions/Events.json: entries[27].tags: the picture 'pictures/fortress-scrapper-queen' does "
         "not read"},
        {"boss event naming a fortress nobody drew",
         [](ContentCopy& _copy) {
             _copy.EditJson("definitions/Events.json", [](Engine::Json& _json) {
                 // The event is found by id and gets one more tag. The value of the tag gives the
                 // file: "fortress=gorrek-hulk" leads to 'pictures/fortress-gorrek-hulk'.
                 for (Engine::Json& entry : _json["entries"])
                     if (entry["id"] == "boss-scrapper-gorrek")
                         entry["tags"].push_back("fortress=gorrek-hulk");
             });
         },
         "the picture 'pictures/fortress-gorrek-hulk' is missing"},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        // Each fault gets a copy of its own, deleted at the end of the round, so that no message
        // can stem from an earlier fault.
        ContentCopy copy;
        fault.plant(copy);
        std::vector<std::string> problems;
        // The root is left on this copy when the round ends; the next load moves it on, and after
        // the last round the fixture's tear-down resets it.
        const auto configuration = LoadPack(copy.root, problems);
        // Even a file that cannot be parsed must still give a configuration, as only then can the
        // other content be checked. The assertion is fatal, so a null here ends the remaining
        // cases too.
        ASSERT_NE(configuration, nullptr);
        const std::vector<std::string> checked = ContentCheck::Run(*configuration);
        // Some faults are found while loading and others only by the check afterwards. Joining the
        // two lists lets a case state its message without saying which stage reports it.
        problems.insert(problems.end(), checked.begin(), checked.end());
        EXPECT_THAT(problems, Contains(HasSubstr(fault.expected)));
    }
}

// The object entry a '/' path names in a layout's JSON, from its top objects.
Engine::Json& LayoutPart(Engine::Json& _layout, const std::string& _path) {
    // Walks down one name at a time. For "CommandCenter/Hub" the first round takes the name up to
    // the slash at 13 and goes on with that part's children from 14; the second finds no further
    // slash and returns "Hub". The first entry with a matching name is taken at each level.
    Engine::Json* list = &_layout["objects"];
    Engine::Json* found = nullptr;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = _path.find('/', start);
        // Without a further slash the length becomes huge, and substr cuts it to the end of the
        // path, which is just the last name.
        const std::string name = _path.substr(start, slash - start);
        found = nullptr;
        for (Engine::Json& entry : *list) {
            if (entry.value("name", "") == name) {
                found = &entry;
                break;
            }
        }
        // A part without children ends here as well: its list is empty, so the next name is not
        // found. Throwing keeps a renamed part from turning a case into one that plants nothing.
        if (found == nullptr) throw std::runtime_error("no part " + _path);
        if (slash == std::string::npos) return *found;
        start = slash + 1;
        list = &(*found)["children"];
    }
}

// The index of a required part in a shipped layout's "requires", found in the file so that parts
// declared later move the fault along.
std::size_t RequiredIndex(const std::string& _file, const std::string& _part) {
    // This reads the shipped file and not a copy, because it runs while the fault list is being
    // built, before any copy exists.
    std::ifstream file(std::filesystem::path(VELMORA_CONTENT_DIR) / _file);
    const Engine::Json layout = Engine::Json::parse(file);
    const Engine::Json& parts = layout.at("requires");
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (parts[i] == _part) return i;
    }
    // The failure is not fatal, so the list can still be completed. The 0 is only there to give a
    // number back; the test has failed by then.
    ADD_FAILURE() << _file << " does not require " << _part;
    return 0;
}

// Works like the test of planted faults, but on the layout files alone. The layout check takes a
// folder, so no configuration is loaded and the content root is not touched.
TEST_F(ContentPack, LayoutsMissingARequiredPartAreReportedWithFileAndPosition) {
    struct Fault {
        const char* name;
        std::string file;
        std::function<void(Engine::Json&)> plant;
        std::string expected;
    };
    const std::string hub = "scenes/CommandCenter.json";
    const std::vector<Fault> faults = {
        {"the hub's pod taken out", hub,
         [](Engine::Json& _layout) { LayoutPart(_layout, "CommandCenter/Hub").erase("children"); },
         hub + ": requires[" + std::to_string(RequiredIndex(hub, "CommandCenter/Hub/HoloPod")) +
             "]: the required part 'CommandCenter/Hub/HoloPod' is not in the layout"},
        {"the hub's controller taken out", hub,
         [](Engine::Json& _layout) {
             // A required entry may name a part, or a part and a component separated by ':'. Here
             // the part stays and its second component, the controller, is erased, so the message
             // must complain about the component and not about the part.
             Engine::Json& components = LayoutPart(_layout, "CommandCenter/Hub")["components"];
             components.erase(components.begin() + 1);
         },
         hub + ": requires[" +
             std::to_string(RequiredIndex(hub, "CommandCenter/Hub:CommandCenterController")) +
             "]: the required part 'CommandCenter/Hub' has no CommandCenterController component"},
        {"a recap without its pages", "scenes/RecapFight.json",
         [](Engine::Json& _layout) {
             // Renaming has the same effect as removing: parts are found by their path of names,
             // so "Pages" is gone although its content is still there.
             LayoutPart(_layout, "RecapFight/Viewport")["children"][0]["name"] = "Leaves";
         },
         "scenes/RecapFight.json: requires[" +
             std::to_string(RequiredIndex("scenes/RecapFight.json", "RecapFight/Viewport/Pages")) +
             "]: the required part 'RecapFight/Viewport/Pages' is not in the layout"},
        {"a required part that is not a name", "scenes/Menu.json",
         [](Engine::Json& _layout) {
             // The whole list is replaced. "Menu" at index 0 is a proper name, so the complaint
             // must point at index 1, where the number stands.
             _layout["requires"] = {"Menu", 7};
         },
         "scenes/Menu.json: requires[1]: a required part should be a non-empty string"},
        {"a host list that is not a list", "scenes/Dialog.json",
         [](Engine::Json& _layout) { _layout["hosts"] = "DialogHost"; },
         "scenes/Dialog.json: hosts: \"hosts\" should be an array of host names"},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        ContentCopy copy;
        copy.EditJson(fault.file, fault.plant);
        EXPECT_THAT(ContentCheck::CheckLayouts(copy.root), Contains(HasSubstr(fault.expected)));
    }
    // A layout that is not JSON is named with its line and column.
    ContentCopy copy;
    // The brace ends the top object before "objects", so the rest of the file no longer belongs to
    // it. The raw Edit is needed, as a dump could not write this.
    copy.Edit("scenes/Credits.json",
              [](std::string& _text) { _text.insert(_text.find("\"objects\""), "}"); });
    EXPECT_THAT(ContentCheck::CheckLayouts(copy.root), Contains(HasSubstr("scenes/Credits.json:")));
}

// The story's cutscenes and the credits each need their layout and a way in from the root graph:
// a scene taken out of the pack, or a launch event no transition answers, is named with its file.
TEST_F(ContentPack, ACutsceneWithoutItsSceneOrItsWayInIsReported) {
    // The shipped folder must come out empty first; otherwise the exact lists below could hold
    // messages that have nothing to do with the planted faults.
    EXPECT_THAT(ContentCheck::CheckCutscenes(VELMORA_CONTENT_DIR), ::testing::IsEmpty());
    {
        ContentCopy copy;
        std::filesystem::remove(copy.root / "scenes" / "CS003_Awakening_Scene.json");
        std::filesystem::remove(copy.root / "scenes" / "Credits.json");
        // The match is exact in number and order: the two missing scenes are reported, Credits
        // before CS003, and no other cutscene is drawn in.
        EXPECT_THAT(ContentCheck::CheckCutscenes(copy.root),
                    ::testing::ElementsAre(
                        "scenes/Credits.json: the cutscene Credits has no scene layout",
                        "scenes/CS003_Awakening_Scene.json: the cutscene CS003_Awakening_Scene has no scene "
                        "layout"));
    }
    {
        ContentCopy copy;
        // The scene's layout stays and only the transition that answers its launch event is
        // removed. The cutscene then exists but cannot be entered, which is reported against the
        // graph's file.
        copy.EditJson("fsm/Root.json", [](Engine::Json& _graph) {
            Engine::Json& global = _graph["globalTransitions"];
            for (auto it = global.begin(); it != global.end(); ++it) {
                if ((*it)["event"] == "start-cutscene-CS006_Earth_Ending") {
                    global.erase(it);
                    break;
                }
            }
        });
        EXPECT_THAT(ContentCheck::CheckCutscenes(copy.root),
                    ::testing::ElementsAre("fsm/Root.json: no transition answers "
                                           "\"start-cutscene-CS006_Earth_Ending\", so the cutscene "
                                           "CS006_Earth_Ending never loads"));
        // The whole check reports it too.
        EXPECT_THAT(ContentCheck::CheckFolder(copy.root),
                    Contains(HasSubstr("CS006_Earth_Ending never loads")));
    }
}

// The foreman of the first sector and the prisoner of the second both speaking as the trader, a
// label whose portraits are several faces: two people under one name in chapter one. A label whose
// name is drawn for each dialog (a scrapper) names each of its speakers apart, and warns of nothing.
TEST_F(ContentPack, ARoleLabelHeardInTwoStoryItemsOfAChapterIsAWarning) {
    // The three speakers are changed in one copy so that a single run shows both sides of the
    // rule: two lines that must give a warning and one that must not.
    ContentCopy copy;
    copy.EditJson("definitions/Dialogs.json", [](Engine::Json& _json) {
        PackDialogLine(_json, "story-c1-outpost", "DIALOG_0#1")["speaker"] = "CIVILIAN.MALE.TRADER";
        PackDialogLine(_json, "jail-cell_localizer", "DIALOG_0#2")["speaker"] = "CIVILIAN.MALE.TRADER";
        PackDialogLine(_json, "story-c1-survivors", "DIALOG_0#1")["speaker"] = "SCRAPPER.MALE";
    });
    std::vector<std::string> errors;
    const auto configuration = LoadPack(copy.root, errors);
    ASSERT_NE(configuration, nullptr);
    // The exact match shows that the scrapper line adds nothing. Characters are counted by story
    // item, so the message names the event 'story-jail-cell' and not the dialog
    // 'jail-cell_localizer' in which the speaker was planted.
    EXPECT_THAT(ContentCheck::Warnings(*configuration),
                ::testing::ElementsAre(
                    "Configuration.json: speaker 'CIVILIAN.MALE.TRADER' speaks for 2 characters in chapter 1 "
                    "(story-c1-outpost, story-jail-cell): give each character its own label"));
    // A warning does not fail the check.
    EXPECT_THAT(ContentCheck::Run(*configuration), ::testing::IsEmpty());
}

// Without the main configuration file there is nothing to build on, so the loader returns null,
// unlike the damaged packs above, which still give a configuration. The reason must reach the
// caller through the error list.
TEST_F(ContentPack, AMissingRootGivesNothing) {
    std::vector<std::string> errors;
    EXPECT_EQ(LoadPack(VELMORA_TEST_DATA_DIR "/nowhere", errors), nullptr);
    EXPECT_THAT(errors, Contains(HasSubstr("Configuration.json: missing or unreadable")));
}

}  // namespace
}  // namespace Velmora
