#include "2_rules/navigation/EventContentCheck.h"
#include "2_rules/navigation/NavigationTestSupport.h"

#include "1_foundation/core/RunDefinitionPicks.h"
#include "1_foundation/core/SceneNameExtensions.h"
#include "1_foundation/definitions/ConfigurationLoader.h"
#include "1_foundation/definitions/EventDatabase.h"
#include "1_foundation/definitions/FightDatabase.h"
#include "1_foundation/engine/Assets.h"
#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "1_foundation/tools/TagFilter.h"
#include "1_foundation/tools/TaggableItems.h"
#include "2_rules/navigation/POI.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace Velmora::Navigation {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The shipped content, loaded as the game loads it and installed as the configuration in use.
class ShippedEvents : public ::testing::Test {
protected:
    void SetUp() override {
        Velmora::TestSupport::ConfiguredGame::Reset();
        Engine::Assets::Reset();
        Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
        std::vector<std::string> errors;
        std::shared_ptr<Configuration> configuration;
        {
            Velmora::TestSupport::LogCapture quiet;
            configuration = ConfigurationLoader::Load("Configuration", &errors);
        }
        ASSERT_NE(configuration, nullptr);
        EXPECT_THAT(errors, IsEmpty());
        game = std::make_unique<Velmora::TestSupport::ConfiguredGame>(configuration);
    }
    void TearDown() override {
        game.reset();
        Engine::Assets::Reset();
        Engine::ContentPaths::Reset();
    }

    // The shipped events, edited, in place of the configuration's.
    void ReplaceEvents(const std::function<void(Engine::Json&)>& _edit) {
        std::ifstream file(std::string(VELMORA_CONTENT_DIR) + "/definitions/Events.json");
        std::stringstream text;
        text << file.rdbuf();
        Engine::Json json = Engine::Json::parse(text.str());
        _edit(json);
        auto events = Definitions::CreateDatabase(DatabaseType::Events);
        std::vector<std::string> errors;
        events->ReadEntries(json.at("entries"), "definitions/Events.json", errors);
        EXPECT_THAT(errors, IsEmpty());
        events->SetAssetName("definitions/Events.json");
        game->Defs().SetDatabase(DatabaseType::Events, events);
    }

    std::unique_ptr<Velmora::TestSupport::ConfiguredGame> game;
};

TEST_F(ShippedEvents, EveryEventIsPickedSafelyAndShowsWhatItNames) {
    EXPECT_THAT(TestSupport::EventContentCheck::Run(game->Config()), IsEmpty());
}

// The exit of each sector of every chapter meets its ruling faction's boss of that sector,
// and only it: the filter the exit's point builds keeps one event, whatever the draw. House AS rules
// the last chapter's last sector too, where its chapter-three bosses have no place and the last
// stand waits instead of the warlord.
TEST_F(ShippedEvents, EachSectorsExitMeetsThatChaptersAndSectorsBoss) {
    struct Exit {
        int chapter;
        int sector;
        const char* boss;
    };
    const Exit exits[] = {{1, 1, "boss-scrapper-gorrek"},
                          {1, 2, "boss-scrapper-brine"},
                          {1, 3, "boss-scrapper-queen"},
                          {2, 1, "boss-church-abbess"},
                          {2, 2, "boss-church-confessor"},
                          {2, 3, "boss-church-inquisitor"},
                          {3, 1, "boss-houseas-toll-gate"},
                          {3, 2, "boss-houseas-duke"},
                          {3, 3, "boss-houseas-warlord"},
                          {4, 1, "boss-housekb-baron"},
                          {4, 2, "boss-housekb-margravine"},
                          {4, 3, "boss-housekb-marshal"},
                          {5, 1, "boss-empire-governor"},
                          {5, 2, "boss-empire-high-admiral"},
                          {5, 3, "boss-empire-regent"},
                          {6, 1, "boss-warlord"},
                          {6, 2, "boss-warlord"},
                          {6, 3, "boss-last-stand"},
                          {6, 4, "boss-church-inquisitor"}};
    const Events::EventDatabase* events = game->Defs().Events();
    ASSERT_NE(events, nullptr);
    for (const auto& [chapter, sector, boss] : exits) {
        SCOPED_TRACE(boss);
        TestSupport::FakeNavigationContext context;
        context.chapter = chapter;
        context.sector = sector;
        context.mainFaction = Configuration::GetMainFaction(chapter, sector);
        Tools::SeededRandomizer draw(7);
        const std::string text = POI::BuildEventFilter(EventType::Boss, POICategory::Sun, false, false,
                                                       sector == (chapter == 6 ? 4 : 3), context.mainFaction,
                                                       false, true, true, false, draw, false, false);
        const std::unique_ptr<Tools::TagFilter> filter = Tools::TagFilter::FromString(text);
        ASSERT_NE(filter, nullptr) << text;
        const Tools::TaggableItems items(events->Entries());
        std::vector<float> weights;
        Tools::TagFilter::InitWeights(items, weights);
        filter->Filter(items, &weights);
        std::vector<std::string> kept;
        for (std::size_t i = 0; i < weights.size(); ++i)
            if (weights[i] > 0.0f) kept.push_back(events->Entries()[i]->Id());
        EXPECT_EQ(kept, std::vector<std::string>{boss}) << text;
    }
}

// The shipped file's document, read as the game reads it.
Engine::Json ContentJson(const std::string& _path) {
    std::ifstream file(std::string(VELMORA_CONTENT_DIR) + "/" + _path);
    std::stringstream text;
    text << file.rdbuf();
    return Engine::Json::parse(text.str());
}

// One way through the last exit's boss dialog: the fights it starts, in order, and the dialog its
// last order opens.
struct LastStandPath {
    std::vector<std::string> fights;
    std::string ending;
    std::string stuckAt;
};

// Every way through the dialog as the bridge plays it: a waiting entry goes on to the next one, a
// choice to its bookmark, a fight resumes at the entry's bookmark followed by "_return" (counting
// one more boss fought in the exit, which picks the next fight), and a dialog trigger ends the way.
std::vector<LastStandPath> WalkLastStand(const Engine::Json& _entries) {
    std::map<std::string, std::size_t> bookmarks;
    for (std::size_t i = 0; i < _entries.size(); ++i) bookmarks[_entries[i]["bookmark"]] = i;
    std::vector<LastStandPath> done;
    struct Step {
        std::size_t entry;
        LastStandPath path;
    };
    std::vector<Step> open = {{0, {}}};
    while (!open.empty()) {
        Step step = open.back();
        open.pop_back();
        for (int guard = 0; guard < 100; ++guard) {
            const Engine::Json& entry = _entries[step.entry];
            bool fought = false;
            for (const Engine::Json& trigger : entry["endTriggers"]) {
                if (trigger["triggerType"] == 6) {
                    step.path.fights.push_back(
                        RunDefinitionPicks::GetBossFilter(6, 3, static_cast<int>(step.path.fights.size())));
                    fought = true;
                }
                if (trigger["triggerType"] == 8) step.path.ending = trigger["triggerData"];
            }
            if (!step.path.ending.empty()) break;
            if (fought) {
                const auto back = bookmarks.find(entry["bookmark"].get<std::string>() + "_return");
                if (back == bookmarks.end()) {
                    step.path.stuckAt = entry["bookmark"];
                    break;
                }
                step.entry = back->second;
                continue;
            }
            if (entry.contains("choiceEntries") && !entry["choiceEntries"].empty()) {
                for (const Engine::Json& choice : entry["choiceEntries"]) {
                    Step branch = step;
                    branch.entry = bookmarks.at(choice["endTriggers"][0]["triggerData"]);
                    open.push_back(branch);
                }
                step.path.stuckAt = "choice";
                break;
            }
            if (entry.value("endsDialog", false) || step.entry + 1 >= _entries.size()) {
                step.path.stuckAt = entry["bookmark"];
                break;
            }
            ++step.entry;
        }
        if (step.path.stuckAt != "choice") done.push_back(step.path);
    }
    return done;
}

// The last exit's boss event meets the three final bosses in order, one fight after the other,
// and every order given after the third ends the story on an ending of its own: the ending's
// dialog names a scene that exists, is launched from the root state machine and leads to the
// credits, plays that dialog and ends the story; and the dialog gives the profile the ending's
// achievement (the one that opens chapter selection).
TEST_F(ShippedEvents, TheLastExitsThreeBossesComeInOrderAndEachLastOrderPlaysItsEnding) {
    const Engine::Json dialogs = ContentJson("definitions/Dialogs.json");
    const auto dialog = [&dialogs](const std::string& _id) -> const Engine::Json* {
        for (const Engine::Json& entry : dialogs["entries"])
            if (entry["id"] == _id) return &entry["entries"][0];
        return nullptr;
    };
    const Engine::Json* boss = dialog("boss-last-stand");
    ASSERT_NE(boss, nullptr);
    const Engine::Json root = ContentJson("fsm/Root.json");
    const std::set<std::string> storyEnds = {"achievement_story_ending_earth",
                                             "achievement_story_ending_emperor",
                                             "achievement_story_ending_dedirir"};
    std::map<std::string, std::string> endings;  // scene -> achievement
    const std::vector<LastStandPath> paths = WalkLastStand((*boss)["entries"]);
    ASSERT_EQ(paths.size(), 3u);
    for (const LastStandPath& path : paths) {
        SCOPED_TRACE(path.ending);
        EXPECT_EQ(path.stuckAt, "");
        EXPECT_EQ(path.fights,
                  (std::vector<std::string>{"#sector-3-chapter-6-boss-1", "#sector-3-chapter-6-boss-2",
                                            "#sector-3-chapter-6-boss-3"}));
        for (const std::string& fight : path.fights)
            EXPECT_TRUE(game->Defs().FightConfigurations()->IdExists(fight.substr(1))) << fight;
        const Engine::Json* ending = dialog(path.ending);
        ASSERT_NE(ending, nullptr);
        std::string sceneTag;
        for (const Engine::Json& tag : (*ending)["tags"]) {
            const std::string text = tag;
            if (text.starts_with("scene=")) sceneTag = text.substr(6);
        }
        const std::optional<SceneName> scene = SceneNameExtensions::FromTag(sceneTag);
        ASSERT_TRUE(scene.has_value()) << sceneTag;
        const std::string name(SceneNameExtensions::ToString(*scene));
        // Launched from anywhere in a run, and left for the credits.
        std::string state;
        for (const Engine::Json& transition : root["globalTransitions"])
            if (transition["event"] == "start-cutscene-" + name) state = transition["to"];
        ASSERT_FALSE(state.empty()) << name;
        for (const Engine::Json& candidate : root["states"]) {
            if (candidate["name"] != state) continue;
            bool credits = false;
            for (const Engine::Json& transition : candidate["transitions"])
                credits =
                    credits || (transition["event"] == "go-to-credits" && transition["to"] == "Credits");
            EXPECT_TRUE(credits) << state;
        }
        const Engine::Json layout = ContentJson("scenes/" + name + ".json");
        bool ends = false;
        std::string own;
        for (const Engine::Json& component : layout["objects"][0]["components"]) {
            if (component["type"] != "CutsceneController") continue;
            ends = component["fields"].value("endsTheStory", false);
            own = component["fields"].value("overridingDialogId", "");
        }
        EXPECT_TRUE(ends) << name;
        EXPECT_EQ(own, path.ending);
        std::string achievement;
        for (const Engine::Json& entry : (*ending)["entries"])
            for (const Engine::Json& trigger : entry["endTriggers"])
                if (trigger["triggerType"] == 5 &&
                    trigger["triggerData"].get<std::string>().starts_with("achievement:"))
                    achievement = trigger["triggerData"].get<std::string>().substr(12);
        EXPECT_TRUE(storyEnds.contains(achievement)) << achievement;
        endings[name] = achievement;
    }
    EXPECT_EQ(endings.size(), 3u);
    std::set<std::string> given;
    for (const auto& [scene, achievement] : endings) given.insert(achievement);
    EXPECT_EQ(given, storyEnds);
    EXPECT_TRUE(endings.contains("CS101_Vidiza_Ending"));
    EXPECT_TRUE(endings.contains("CS101_Emperor_Ending"));
    EXPECT_TRUE(endings.contains("CS006_Earth_Ending"));
}

TEST_F(ShippedEvents, PlantedFaultsAreReportedWithFileAndPosition) {
    // An event no filter keeps, one whose dialog takes more hull than its tags say, one whose
    // foreground has no template.
    std::size_t first = 0;
    const Engine::Json planted = TestSupport::ReadTestJson("PlantedEvents.json");
    ReplaceEvents([&](Engine::Json& _json) {
        first = _json["entries"].size();
        for (const auto& entry : planted["entries"]) _json["entries"].push_back(entry);
    });
    const auto at = [first](std::size_t _planted) {
        return "definitions/Events.json: entries[" + std::to_string(first + _planted) + "].tags: ";
    };
    const auto problems = TestSupport::EventContentCheck::Run(game->Config());
    EXPECT_THAT(
        problems,
        Contains(at(0) + "planted-unreachable-wreck: no filter a point of interest builds keeps the event"));
    EXPECT_THAT(
        problems,
        Contains(at(1) + "planted-untagged-flare: its dialog can give 'lose-hull-m', which takes 2 hull, "
                         "without the tag outcome-id=lose-hull-m"));
    EXPECT_THAT(
        problems,
        Contains(at(2) + "planted-missing-tanker: no Prefabs definition 'foreground-civilianship-tanker'"));
    EXPECT_EQ(problems.size(), 3u);

    // Without the warlord, the pirates and House KB have no boss in the last chapter.
    ReplaceEvents([](Engine::Json& _json) {
        auto& entries = _json["entries"];
        for (auto it = entries.begin(); it != entries.end(); ++it) {
            if ((*it)["id"] == "boss-warlord") {
                entries.erase(it);
                break;
            }
        }
    });
    EXPECT_THAT(TestSupport::EventContentCheck::Run(game->Config()),
                Contains(AllOf(HasSubstr("no event fits the filter a point of interest builds: "),
                               HasSubstr("@event-boss && faction=pirate"))));
}

}  // namespace
}  // namespace Velmora::Navigation
