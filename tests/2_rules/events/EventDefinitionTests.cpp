/*
 * Checks how the tags of an event decide its scenery, its marks and whether it can kill the
 * player. The scenery tests use a fixture that fills the prefab and filter databases, and they
 * count random draws, since an extra draw would shift whatever the same randomizer gives next. The
 * hull test registers a FakeOutcomeRun and varies its intact parts. The remaining checks pin the
 * ends of the tag vocabularies, two text forms and the import mode switch.
 */
#include "1_foundation/definitions/EventDefinition.h"

#include "2_rules/events/OutcomeTestSupport.h"

#include "1_foundation/definitions/EventDatabase.h"
#include "1_foundation/definitions/EventFileToImport.h"
#include "1_foundation/definitions/PrefabDatabase.h"
#include "1_foundation/definitions/PrefabDefinition.h"
#include "1_foundation/definitions/TagFilterDatabase.h"
#include "1_foundation/definitions/TagFilterDefinition.h"
#include "1_foundation/tools/SeededRandomizer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Velmora::Events {
namespace {

using TestSupport::ConfiguredGame;
using TestSupport::FakeOutcomeRun;
using TestSupport::LogCapture;
using TestSupport::MakeDatabase;
using TestSupport::MakeDefinition;

std::shared_ptr<TagFilterDefinition> NamedFilter(std::string _id, std::string _text) {
    auto json = Engine::Json::object();
    json["id"] = std::move(_id);
    json["tags"] = Engine::Json::array();
    json["tagFilterToParse"] = std::move(_text);
    auto definition = std::make_shared<TagFilterDefinition>();
    Engine::JsonRecord::FromJson(json, *definition);
    // Nothing is loaded from disk here, so the step that follows a load is called by hand once the
    // record holds the filter text.
    definition->OnAfterLoad();
    return definition;
}

// Id and localizer are the same for all test events, so the tags alone make the difference between
// two results.
EventDefinition Event(std::initializer_list<std::string_view> _tags) {
    EventDefinition event;
    event.Init("test_event", Tools::TagsList(_tags), "test_localizer");
    return event;
}

// Templates for a few foreground ships and two beacons, with the filter that picks beacons.
class EventScenery : public ::testing::Test {
protected:
    void SetUp() override {
        std::vector<std::shared_ptr<PrefabDefinition>> prefabs;
        // Every value "battleship-any" can stand for gets a prefab, so its draw does not end in
        // the missing-prefab fallback. The id comes from the event's own conversion, for example
        // "battleship-church" to "foreground-battleship-church".
        for (std::string_view value : EventDatabase::TAG_VALUES_FOREGROUND_BATTLESHIP_ANY) {
            prefabs.push_back(
                MakeDefinition<PrefabDefinition>(EventDefinition::ForegroundTagValueToPrefabId(value)));
        }
        prefabs.push_back(MakeDefinition<PrefabDefinition>("foreground-civilianship-damaged"));
        prefabs.push_back(MakeDefinition<PrefabDefinition>("beacon-a", {"beacon"}));
        prefabs.push_back(MakeDefinition<PrefabDefinition>("beacon-b", {"beacon"}));
        auto database = std::make_shared<PrefabDatabase>();
        database->Init("prefabs", Tools::TagsList());
        database->Entries() = prefabs;
        game.Defs().SetDatabase(DatabaseType::Prefabs, database);
        // The filter id joins the layer and the tag value: "middleground=beacon" asks for
        // "middleground-beacon", which picks by the tag "beacon" and so fits both beacon prefabs.
        game.Defs().SetDatabase(
            DatabaseType::TagFilters,
            MakeDatabase<Tools::TagFilterDatabase>({NamedFilter("middleground-beacon", "beacon")}));
    }

    ConfiguredGame game;
};

TEST_F(EventScenery, ForegroundTemplates) {
    Tools::SeededRandomizer randomizer(3);
    // For a battleship the "-damaged" ending is dropped from the template id and reported by
    // NeedDamagedBattleship instead. A damaged civilian ship keeps the ending and has a prefab of
    // its own, as checked below.
    EXPECT_EQ(Event({"foreground=battleship-church-damaged"}).GetSpaceFrontObjectPrefab(randomizer)->Id(),
              "foreground-battleship-church");
    EXPECT_TRUE(Event({"foreground=battleship-church-damaged"}).NeedDamagedBattleship());
    EXPECT_EQ(Event({"foreground=civilianship-damaged"}).CleanedForegroundContext(), "civilianship-damaged");
    EXPECT_EQ(Event({"foreground=civilianship-damaged"}).GetSpaceFrontObjectPrefab(randomizer)->Id(),
              "foreground-civilianship-damaged");
    EXPECT_EQ(Event({"foreground=hidden"}).GetSpaceFrontObjectPrefab(randomizer), nullptr);
    EXPECT_EQ(Event({}).GetSpaceFrontObjectPrefab(randomizer), nullptr);
    // Covers all the lookups above: a fixed, hidden or absent foreground makes no draw.
    EXPECT_EQ(randomizer.GenerationCount(), 0);

    // "battleship-any" draws once and gives one of the six battleships.
    const PrefabDefinition* any = Event({"foreground=battleship-any"}).GetSpaceFrontObjectPrefab(randomizer);
    EXPECT_EQ(randomizer.GenerationCount(), 1);
    ASSERT_NE(any, nullptr);
    EXPECT_TRUE(std::any_of(
        EventDatabase::TAG_VALUES_FOREGROUND_BATTLESHIP_ANY.begin(),
        EventDatabase::TAG_VALUES_FOREGROUND_BATTLESHIP_ANY.end(),
        [&](std::string_view _value) { return any->Id() == "foreground-" + std::string(_value); }));

    LogCapture log;
    log.Expect("Space foreground item not found in prefab:");
    // The fixture has no tanker prefab, so the lookup falls back to the scrapper battleship and
    // logs one assert naming the id it missed.
    EXPECT_EQ(Event({"foreground=civilianship-tanker"}).GetSpaceFrontObjectPrefab(randomizer)->Id(),
              "foreground-battleship-scrapper");
    ASSERT_EQ(log.asserts.size(), 1u);
    EXPECT_EQ(log.asserts[0], "Space foreground item not found in prefab: foreground-civilianship-tanker");
}

TEST_F(EventScenery, MiddleGroundAndBackground) {
    Tools::SeededRandomizer randomizer(5);
    EXPECT_EQ(Event({"middleground=hidden"}).GetSpaceMiddleObjectPrefab(randomizer), nullptr);
    EXPECT_EQ(Event({"middleground=nothing"}).GetSpaceMiddleObjectPrefab(randomizer), nullptr);
    EXPECT_TRUE(Event({"middleground=nothing"}).ForceNothingAtMiddleGround());
    EXPECT_EQ(randomizer.GenerationCount(), 0);
    const PrefabDefinition* beacon = Event({"middleground=beacon"}).GetSpaceMiddleObjectPrefab(randomizer);
    ASSERT_NE(beacon, nullptr);
    // Either beacon may be drawn, so the test looks at the shared tag and not at an id that would
    // depend on the seed.
    EXPECT_TRUE(beacon->HasTag(Tools::Tag("beacon")));
    EXPECT_EQ(EventDefinition::BackgroundTagValueToFilterId("hidden"), "background-hidden");
    EXPECT_TRUE(Event({"background=nothing"}).ForceNothingAtBackground());
    // Neither the tag name nor its value is case-sensitive.
    EXPECT_TRUE(Event({"Foreground=Nothing"}).ForceNothingAtForeground());
}

TEST(EventDefinition, MarksAndTheHullLossThatCanKill) {
    EXPECT_TRUE(Event({"special=quest"}).IsQuest());
    EXPECT_FALSE(Event({"special=story"}).IsQuest());
    EXPECT_TRUE(Event({"special=story"}).HasStoryTag());
    EXPECT_TRUE(Event({"boss"}).IsBossEvent());
    EXPECT_TRUE(Event({"boss=church"}).IsBossEvent());

    // Must come before the fake run is created, which registers itself. Without a run there is no
    // hull to compare with, and the answer is false.
    EXPECT_FALSE(Event({"outcome-id=lose-hull-m"}).CanKillPlayer());  // no run
    FakeOutcomeRun run;
    struct Case {
        std::string_view tag;
        int intact;
        bool canKill;
    };
    // The pairs sit on both sides of each limit: a small loss can kill with 1 intact part left, a
    // medium one with 2, a large one with 3, and one part more is enough to survive. A hull loss
    // in a condition tag counts like one in an outcome tag, and an outcome without hull loss does
    // not kill even at 0 parts.
    const Case cases[] = {
        {"outcome-id=lose-hull-m", 2, true},          {"outcome-id=lose-hull-m", 3, false},
        {"condition=resources-lose-hull-s", 1, true}, {"condition=resources-lose-hull-s", 2, false},
        {"outcome-id=lose-hull-l", 3, true},          {"outcome-id=lose-hull-l", 4, false},
        {"outcome-id=lose-hull-m", 0, true},          {"outcome-id=scrap-m", 0, false},
    };
    for (const Case& c : cases) {
        run.intactHullParts = c.intact;
        EXPECT_EQ(Event({c.tag}).CanKillPlayer(), c.canKill) << c.tag << " with " << c.intact;
    }
}

TEST(EventDefinition, VocabularyListsAndImportRecords) {
    EXPECT_EQ(EventDatabase::TAG_VALUES_BACKGROUND_ALL.front(), "nothing");
    EXPECT_EQ(EventDatabase::TAG_VALUES_BACKGROUND_ALL.back(), "planet-rock");
    EXPECT_EQ(EventDatabase::TAG_VALUES_MIDDLEGROUND_ALL.back(), "beacon-damaged");
    EXPECT_EQ(EventDatabase::TAG_VALUES_FOREGROUND_ALL.back(), "civilianship-tanker-damaged");
    EXPECT_EQ(std::count(EventDatabase::TAG_VALUES_MIDDLEGROUND_ALL.begin(),
                         EventDatabase::TAG_VALUES_MIDDLEGROUND_ALL.end(), "unknown-object"),
              0);

    EventFileToImport file{"", "events_en.txt", true};
    // The label is built by this call from the import flag and the file name.
    file.UpdateEditorLabel();
    EXPECT_EQ(file.display, "[Import: True] events_en.txt");
    const SimulationEventStub stub{Tools::TagsList({"faction=pirate", "risky"}), 3};
    EXPECT_EQ(stub.ToString(), "3x faction=pirate && risky");

    EventDatabase::InitBeforeImporting();
    EXPECT_TRUE(EventDatabase::IsInImportMode());
    // The import mode is static and outlives the test, so it has to be switched off again for the
    // tests that follow.
    EventDatabase::CleanAfterImporting();
    EXPECT_FALSE(EventDatabase::IsInImportMode());
}

}  // namespace
}  // namespace Velmora::Events
