/*
 * Tests the run and profile save records against their file format. SmallRun and SmallProfile
 * build filled documents, which are compared with stored texts, read back, or written to a tree
 * that one case changes before it is read again. The tables for run and profile sort damage into
 * three kinds: silent defaults, recorded entries with the reading going on, and broken structure
 * that ends it. The last test reads saves of other versions, which are either refused or promoted
 * to the current format.
 */
#include "1_foundation/core/SaveDocumentTestSupport.h"

#include "2_rules/save/SerializableRunState.h"
#include "2_rules/save/SerializableSaveState.h"

#include "1_foundation/engine/Json.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>

namespace Velmora::Serialization {
namespace {

using Core::SerializableStateCondition;
using Core::SerializationErrorType;
using Core::Testing::ReadSaveFixture;
using Json = Engine::Json;

// The fields of a written document: the tree without its four status values.
Json Fields(const Core::AbstractSerializableSaveData& _document) {
    // The status values tell how a document came to be, not what it holds: a new one and one just
    // read differ in Condition even when all their fields agree. They are removed so that Fields
    // can compare the two.
    Json tree = _document.ToJsonTree();
    for (const char* key : {"PromotedSaveVersion", "Condition", "HasErrors", "LoggedErrors"}) tree.erase(key);
    return tree;
}

std::vector<std::string> Messages(const Core::AbstractSerializableSaveData& _document) {
    std::vector<std::string> messages;
    // LoggedErrors holds no list when nothing was recorded, and the result is then empty, which is
    // what a case without messages expects.
    if (auto errors = _document.LoggedErrors())
        for (const auto& entry : *errors) messages.push_back(entry.message);
    return messages;
}

// A small run in a two-system sector: a shop with one item and a forge at the first point of
// interest, one unit of each kind aboard, an upgrade, a system and a mutator.
std::unique_ptr<SerializableRunState> SmallRun() {
    auto run = std::make_unique<SerializableRunState>();
    run->battleshipHasVanguard = true;
    // The randomizers of the run, the sector, the graph, the first system and its point carry
    // different seeds, so a record read into the wrong place changes the comparison.
    run->runRandomizer = {3, 11};
    run->sectorRandomizer = {1, 12};
    run->sectorNumber = 2;
    Navigation::SerializableNavigationModel& map = run->sectorNavigationModel;
    map.currentTurn = 4;
    Navigation::SerializableNavigationSystem& first = map.graph.systems.emplace_back();
    first.normalizedPosition = {0.25f, 0.75f};
    first.name = "Aster";
    first.systemAmbianceDefinitionId = "ambiance-blue";
    first.alertLevel = 1;
    first.generationStatus = 1;
    first.randomizer = {2, 21};
    first.type = 1;
    first.isVisited = true;
    first.visibility = 2;
    Navigation::SerializablePOI& poi = first.pointsOfInterest.emplace_back();
    poi.name = "Aster I";
    poi.randomizer = {0, 31};
    poi.eventType = 2;
    poi.eventId = "event-derelict";
    poi.hasShop = true;
    // The generated flag is false here because reading does not restore it. Set to true, it would
    // break the field by field round trip.
    poi.shop = Exploration::SerializableShop{
        "ArmyDepot", "ArmyDepot", false, {{"officers", "_generic-officer", 88, 1, 5}}};
    poi.stellarAmbianceDefinitionIndex = 2;
    poi.category = 1;
    poi.forgeIsVisible = true;
    poi.omniforge = Exploration::SerializableOmniForge{true, 2, {"fighter-a"}};
    poi.generatedFuel = 3;
    poi.middleObjectPrefabDefId = "station-a";
    // Adding a system may move the ones already stored, so the references first and poi are not
    // used from here on.
    Navigation::SerializableNavigationSystem& second = map.graph.systems.emplace_back();
    second.normalizedPosition = {1.0f, 0.5f};
    second.name = "Brume";
    // The connection refers to systems by their index in the list, so it joins Aster and Brume.
    map.graph.systemConnections.push_back({0, 1});
    map.graph.randomizer = {5, 13};
    map.graph.zavozadWasAdded = true;
    run->alertChangesRegistered = 1;
    run->eventCountSinceLastNegativeEvent = 2;
    run->anomalyEventCountSinceLastNegativeEvent = 3;
    run->elligibleEventBeforeInvisibility = 4;
    run->currentSystemIndex = 0;
    run->currentPOIIndex = 0;
    run->existingOfficerFilter = "officer-met";
    run->tier2OfficerGotCount = 1;
    run->difficulty = Difficulty::Hard;
    run->chapterNumber = 3;
    run->battleshipId = "battleship-player-scrapper";
    // The two -1 values are the ability overrides. They differ from the 0 that an absent key
    // gives, which the case without overrides relies on.
    run->squadrons.push_back({"fighter-a", false, 0, 0, "0f8fad5b-d9cb-469f-a165-70867728950e", -1, -1});
    run->weapons.push_back({"railgun", -1});
    run->officers.push_back({"officer-mechanic", true, 7, 0, 5, 0, -1});
    // The list inside a new upgrade state is already there, so it can be filled directly. The
    // unlocks of the profile need a list assigned first.
    run->upgrades.items->push_back({PlayerStatus::UpgradeType::WeaponDock, 2, -1});
    run->auxiliarySystems.push_back({"ShieldBooster", 1});
    run->mutator = PlayerStatus::SerializableAuxSysState{"PhalanxMutator", 2};
    run->questsInProgress = {"quest-beacon"};
    run->lastShopsSeen = {"ArmyDepot", "Mecano"};
    run->docksInitialized = true;
    run->totalSectorDifferentPoiVisited = 2;
    run->fuelAmount = 6;
    run->scrapAmount = 120;
    run->commandoAmount = 4;
    run->hullBarLost = 1;
    run->fightWonCount = 5;
    run->inhibitedFightLeft = 1;
    // The histories are given fixed strings, so the stored text does not depend on the version of
    // the running build.
    run->playModeHistory = {"Normal"};
    run->saveVersionHistory = {"3.0.1"};
    run->gameVersionHistory = {"0.1.0"};
    return run;
}

std::unique_ptr<SerializableSaveState> SmallProfile() {
    // A filled profile for the same comparisons as SmallRun. Values such as chapter 2 and seed
    // 4242 differ from what a missing key would give, so the cases can tell a value that was read
    // from a default.
    auto profile = std::make_unique<SerializableSaveState>();
    profile->launchCount = 3;
    profile->sectorDone = 4;
    profile->sectorTried = 6;
    profile->zavozadAddedToMapAtLeastOne = true;
    profile->hasDoneFirstExpedition = true;
    profile->fightWonCount = 9;
    profile->anomalyEventDoneCount = 1;
    profile->storyEventsData.storyEventsEnded = {"story-intro"};
    profile->storyEventsData.storyEventsInProgress = {{"story-signal", 2}};
    profile->storyEventsData.unlockedStoryQuestEventIds = {"quest-signal"};
    // The time stamp has seven fractional digits, and all of them have to survive the round trip.
    profile->unlocksData.items = std::vector<PlayerStatus::SerializableUnlockItemData>{
        {"battleship-player-church", "2026-03-04T05:06:07.1234567Z"}};
    profile->seed = 4242;
    profile->randomGenerated = 17;
    profile->difficulty = Difficulty::Easy;
    profile->recentlyUnlockedOfficerIds = {"church-evangelist"};
    profile->chapterNumber = 2;
    profile->endedTutorialKeys = {"tuto-fight"};
    // Deliberately out of alphabetical order, so a list that came back sorted would be noticed.
    profile->lastSeenEvents = {"event-b", "event-a"};
    profile->achievements = {"first-win"};
    profile->officerStartingRoster.push_back({"_generic-officer", false, 555, 0, 0, 0, 0});
    profile->specialOfficers.push_back({"special-maximus-akai", false, 0, 0, 0, 2, 0});
    profile->firstStartDone = true;
    profile->hasWonLastRun = true;
    profile->startingBattleshipPrototypeSeed = 31;
    profile->playModeHistory = {"Normal"};
    profile->saveVersionHistory = {"3.0.0"};
    profile->gameVersionHistory = {"0.1.0"};
    return profile;
}

// Written documents are compared with hand-checked texts: key order, spellings, integers
// against reals and null against absent are all part of the file format
// (VELMORA_UPDATE_GOLDEN=1 rewrites them on purpose).
TEST(SaveRecordTest, WrittenDocumentsMatchTheirFormat) {
    // Each text ends with a line break, as the stored file does, because the comparison is exact
    // to the last character.
    const std::pair<std::string, std::string> documents[] = {
        {"run_written.json", SmallRun()->ToJsonTree().dump(2) + "\n"},
        {"profile_written.json", SmallProfile()->ToJsonTree().dump(2) + "\n"}};
    for (const auto& [name, text] : documents) {
        // Only the presence of the variable counts, not its value. When it is present the files
        // are overwritten and nothing is compared, so such a run says nothing about the format; a
        // second run without it does.
        if (std::getenv("VELMORA_UPDATE_GOLDEN") != nullptr)
            std::ofstream(std::string(VELMORA_TEST_DATA_DIR) + "/saves/" + name) << text;
        else
            EXPECT_EQ(text, ReadSaveFixture(name)) << name;
    }
    EXPECT_EQ(SerializableRunState().ErrorFileName(), "runstate_errors.txt");
    EXPECT_EQ(SerializableSaveState().ErrorFileName(), "savestate_errors.txt");
}

// Each document goes through its text and back. Complete means that no entry was recorded on the
// way, and the comparison of fields then catches a value that was lost or changed silently.
TEST(SaveRecordTest, DocumentsReadBackFieldEqual) {
    const auto run = SmallRun();
    const auto readRun = SerializableRunState::DeserializeFromJson(run->ToJsonTree().dump());
    ASSERT_NE(readRun, nullptr);
    // The text after the check is evaluated only when the check fails, so a clean read never calls
    // front() on its empty list.
    EXPECT_EQ(readRun->Condition(), SerializableStateCondition::Complete) << Messages(*readRun).front();
    EXPECT_EQ(Fields(*readRun), Fields(*run));

    const auto profile = SmallProfile();
    const auto readProfile = SerializableSaveState::DeserializeFromJson(profile->ToJsonTree().dump());
    ASSERT_NE(readProfile, nullptr);
    EXPECT_EQ(readProfile->Condition(), SerializableStateCondition::Complete)
        << Messages(*readProfile).front();
    EXPECT_EQ(Fields(*readProfile), Fields(*profile));
}

TEST(SaveRecordTest, ShopGeneratedFlagIsWrittenButNotRead) {
    auto run = SmallRun();
    // The flag has to be turned on here, because with the false of SmallRun a flag that was read
    // and one that was ignored would look the same.
    run->sectorNavigationModel.graph.systems[0].pointsOfInterest[0].shop->isContentGenerated = true;
    const Json written = run->ToJsonTree();
    EXPECT_EQ(written["sectorNavigationModel"]["graph"]["systems"][0]["pointsOfInterest"][0]["shop"]
                     ["isContentGenerated"],
              true);
    const auto read = SerializableRunState::DeserializeFromJson(written.dump());
    EXPECT_FALSE(read->sectorNavigationModel.graph.systems[0].pointsOfInterest[0].shop->isContentGenerated);
}

// The main artefact is always among an expedition's modifiers once read; a list that already holds
// it is kept as written.
TEST(SaveRecordTest, ExpeditionReadsWithItsTypeAmongItsModifiers) {
    struct Case {
        Json modifiers;
        std::vector<std::string> expected;
    };
    // In the first case the type is missing from the list and is put in front of the storm. In the
    // second it is already there as the last element, and neither its place nor the length of the
    // list changes.
    for (const Case& c : {Case{Json::array({"predicament-storm"}), {"artefact-relic", "predicament-storm"}},
                          Case{Json::array({"predicament-storm", "artefact-relic"}),
                               {"predicament-storm", "artefact-relic"}}}) {
        auto run = SmallRun();
        Json tree = run->ToJsonTree();
        // The expedition is added to the written tree and not to the run, so the reader meets the
        // modifier list exactly as the case spells it.
        tree["sectorNavigationModel"]["graph"]["systems"][0]["pointsOfInterest"][0]["expeditionModel"] = {
            {"expeditionType", "artefact-relic"},
            {"randomizer", {{"generationCount", 0}, {"seed", 17}}},
            {"expeditionModifiers", c.modifiers},
            {"skillsBought", Json::array({2, 0})}};
        const auto read = SerializableRunState::DeserializeFromJson(tree.dump());
        ASSERT_EQ(read->Condition(), SerializableStateCondition::Complete);
        const auto& expedition =
            read->sectorNavigationModel.graph.systems[0].pointsOfInterest[0].expeditionModel;
        // A fatal check, since the lines below read through the optional.
        ASSERT_TRUE(expedition.has_value());
        EXPECT_EQ(expedition->expeditionType, "artefact-relic");
        EXPECT_EQ(expedition->expeditionModifiers, c.expected);
        EXPECT_EQ(expedition->skillsBought, (std::vector<int>{2, 0}));
        EXPECT_EQ(expedition->randomizer.seed, 17);
    }
}

// One change to the small run's text and what reading it gives.
struct RunCase {
    const char* name;
    // Edits the tree in place. Each case gets a newly written one, so no change carries over to
    // the next.
    std::function<void(Json&)> change;
    std::function<void(const SerializableRunState&)> check;
    std::vector<std::string> messages;  // the entries, in order; none means Complete
};

Json& FirstPoi(Json& _tree) {
    // Returned by reference, so erasing or assigning a key changes the tree of the case itself.
    return _tree["sectorNavigationModel"]["graph"]["systems"][0]["pointsOfInterest"][0];
}

// Absent or null optional values take their default silently. A wrong type is recorded and the
// reading goes on: 2.5 for fuelAmount gives 0 and one entry. A missing or misshapen list or map
// ends the reading with "Loading error", so fields read later keep their defaults even though the
// text holds them. A null squadron is no such break: it still yields a squadron, with one entry
// for each of its seven keys.
TEST(SaveRecordTest, RunReadsTolerantlyButNeedsItsStructure) {
    const RunCase cases[] = {
        {"null difficulty is Normal",
         [](Json& _t) { _t["difficulty"] = nullptr; },
         [](const SerializableRunState& _r) { EXPECT_EQ(_r.difficulty, Difficulty::Normal); },
         {}},
        {"absent chapter is 1",
         [](Json& _t) { _t.erase("chapterNumber"); },
         [](const SerializableRunState& _r) { EXPECT_EQ(_r.chapterNumber, 1); },
         {}},
        {"absent mutator",
         [](Json& _t) { _t.erase("mutator"); },
         [](const SerializableRunState& _r) { EXPECT_FALSE(_r.mutator); },
         {}},
        {"null mutator",
         [](Json& _t) { _t["mutator"] = nullptr; },
         [](const SerializableRunState& _r) { EXPECT_FALSE(_r.mutator); },
         {}},
        {"squadron without overrides",
         [](Json& _t) {
             _t["squadrons"][0].erase("ability1OverrideIndex");
             _t["squadrons"][0].erase("ability2OverrideIndex");
         },
         [](const SerializableRunState& _r) {
             // The small run writes -1 for both, so the 0 seen here is the default for an absent
             // key.
             EXPECT_EQ(_r.squadrons[0].ability1OverrideIndex, 0);
             EXPECT_EQ(_r.squadrons[0].ability2OverrideIndex, 0);
         },
         {}},
        {"quests drop empty and null ids",
         [](Json& _t) { _t["questsInProgress"] = Json::parse(R"(["q", "", null])"); },
         [](const SerializableRunState& _r) {
             // Empty and null ids vanish without an entry, unlike the string lists of a profile,
             // which keep a place for every element.
             EXPECT_EQ(_r.questsInProgress, std::vector<std::string>{"q"});
         },
         {}},
        {"upgrade without maximum",
         [](Json& _t) { _t["upgrades"]["items"][0].erase("maxUpgradeLevel"); },
         [](const SerializableRunState& _r) { EXPECT_EQ(_r.upgrades.items->at(0).maxUpgradeLevel, 0); },
         {}},
        {"point without ambiance index is the first",
         [](Json& _t) { FirstPoi(_t).erase("stellarAmbianceDefinitionIndex"); },
         [](const SerializableRunState& _r) {
             // The small run writes 2 at this point, so 0 can only be the default.
             EXPECT_EQ(
                 _r.sectorNavigationModel.graph.systems[0].pointsOfInterest[0].stellarAmbianceDefinitionIndex,
                 0);
         },
         {}},
        {"absent shop and forge",
         [](Json& _t) {
             // One key is removed and the other set to null, to show that both spellings mean that
             // there is none.
             FirstPoi(_t).erase("shop");
             FirstPoi(_t)["omniforge"] = nullptr;
         },
         [](const SerializableRunState& _r) {
             EXPECT_FALSE(_r.sectorNavigationModel.graph.systems[0].pointsOfInterest[0].shop);
             EXPECT_FALSE(_r.sectorNavigationModel.graph.systems[0].pointsOfInterest[0].omniforge);
         },
         {}},
        {"real where an integer belongs",
         [](Json& _t) { _t["fuelAmount"] = 2.5; },
         [](const SerializableRunState& _r) { EXPECT_EQ(_r.fuelAmount, 0); },
         {"Load/GetInt/fuelAmount"}},
        {"null squadron entry reads all defaults",
         [](Json& _t) { _t["squadrons"][0] = nullptr; },
         [](const SerializableRunState& _r) { EXPECT_FALSE(_r.squadrons[0].squadronKey); },
         {"Load/LoadSquadrons/GetString/GetJsonData/squadronKey",
          "Load/LoadSquadrons/GetBool/GetJsonData/isWrecked",
          "Load/LoadSquadrons/GetInt/GetJsonData/dockIndex", "Load/LoadSquadrons/GetInt/GetJsonData/seed",
          "Load/LoadSquadrons/GetString/GetJsonData/guid",
          "Load/LoadSquadrons/GetInt/GetJsonData/ability1OverrideIndex",
          "Load/LoadSquadrons/GetInt/GetJsonData/ability2OverrideIndex"}},
        {"absent run randomizer",
         [](Json& _t) { _t.erase("runRandomizer"); },
         [](const SerializableRunState& _r) { EXPECT_EQ(_r.runRandomizer.seed, 0); },
         {"Load/LoadSerializableSeededRandomizer/GetInt/GetJsonData/generationCount",
          "Load/LoadSerializableSeededRandomizer/GetInt/GetJsonData/seed"}},
        {"negative draw count",
         [](Json& _t) { _t["sectorRandomizer"]["generationCount"] = -4; },
         [](const SerializableRunState& _r) { EXPECT_EQ(_r.sectorRandomizer.generationCount, 0); },
         {"Load/LoadSerializableSeededRandomizer/generationCount"}},
        {"system without position",
         [](Json& _t) { _t["sectorNavigationModel"]["graph"]["systems"][1].erase("normalizedPosition"); },
         [](const SerializableRunState& _r) {
             // The position was {1.0, 0.5} and falls back to zero. The name is checked as well,
             // because the missing position must not stop the rest of the system from being read.
             EXPECT_EQ(_r.sectorNavigationModel.graph.systems[1].normalizedPosition.x, 0.0f);
             EXPECT_EQ(_r.sectorNavigationModel.graph.systems[1].name, "Brume");
         },
         {"Load/LoadSerializableNavigationModel/LoadSerializableNavigationGraph/"
          "LoadSerializableNavigationSystems/"
          "normalizedPosition"}},
        // A broken structure ends the reading: what follows keeps its default.
        {"squadrons not a list",
         [](Json& _t) { _t["squadrons"] = "fighter-a"; },
         [](const SerializableRunState& _r) { EXPECT_EQ(_r.scrapAmount, 0); },
         {"Load/Loading error"}},
        {"absent upgrades",
         [](Json& _t) { _t.erase("upgrades"); },
         [](const SerializableRunState& _r) { EXPECT_EQ(_r.scrapAmount, 0); },
         {"Load/LoadSerializableUpgradeState/GetJsonData/items", "Load/Loading error"}},
        {"absent connections",
         [](Json& _t) { _t["sectorNavigationModel"]["graph"].erase("systemConnections"); },
         [](const SerializableRunState& _r) { EXPECT_EQ(_r.difficulty, Difficulty::Normal); },
         {"Load/Loading error"}},
        {"absent map",
         [](Json& _t) { _t.erase("sectorNavigationModel"); },
         [](const SerializableRunState& _r) { EXPECT_TRUE(_r.squadrons.empty()); },
         {"Load/Loading error"}},
        // Lists no battleship or sector map holds, as an edited save has them: refused before a
        // single entry is read.
        {"3,000 weapons",
         [](Json& _t) {
             // Far more than the limit of 64. The list is refused as a whole, so the weapons end
             // up empty rather than cut to the first 64.
             _t["weapons"] = Json::array();
             for (int i = 0; i < 3000; ++i)
                 _t["weapons"].push_back({{"weaponKey", "railgun"}, {"dockIndex", -1}});
         },
         [](const SerializableRunState& _r) { EXPECT_TRUE(_r.weapons.empty()); },
         {"Load/Loading error"}},
        {"65 officers",
         [](Json& _t) {
             // The small run already holds one officer, so 64 more make 65, the first count over
             // the limit.
             for (int i = 0; i < 64; ++i) _t["officers"].push_back(_t["officers"][0]);
         },
         [](const SerializableRunState& _r) { EXPECT_TRUE(_r.officers.empty()); },
         {"Load/Loading error"}},
        {"600 systems",
         [](Json& _t) {
             Json& systems = _t["sectorNavigationModel"]["graph"]["systems"];
             // Held as a copy, because the array grows in the loop and its elements may move.
             const Json system = systems[1];
             // Together with the two systems of the small run this makes 602, over the limit of
             // 512.
             for (int i = 0; i < 600; ++i) systems.push_back(system);
         },
         [](const SerializableRunState& _r) { EXPECT_TRUE(_r.sectorNavigationModel.graph.systems.empty()); },
         {"Load/Loading error"}},
    };
    // Cases that end the reading early check a field whose written value is not its default, such
    // as scrapAmount with 120 or difficulty with Hard. The default found there shows that the
    // reading never reached the field.
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.name);
        // One list of allowed texts serves all the cases, and a case without errors passes under
        // it too, so Allow does not require its text to appear. What a case must record is checked
        // through its messages instead.
        Velmora::TestSupport::LogCapture log;
        log.Allow("Save error: fuelAmount");
        log.Allow("expected integer, found number");
        log.Allow("Save error: squadronKey");
        log.Allow("expected object, found null");
        log.Allow("Save error: isWrecked");
        log.Allow("Save error: dockIndex");
        log.Allow("Save error: seed");
        log.Allow("Save error: guid");
        log.Allow("Save error: ability1OverrideIndex");
        log.Allow("Save error: ability2OverrideIndex");
        log.Allow("Save error: generationCount");
        log.Allow("no object");
        log.Allow("negative draw count -4");
        log.Allow("Save error: normalizedPosition");
        log.Allow("no position {x, y}");
        log.Allow("Save error: Loading error");
        log.Allow("squadrons: expected array, found string");
        log.Allow("Save error: items");
        log.Allow("items: no array");
        log.Allow("systemConnections: no array");
        log.Allow("sectorNavigationModel: no object");
        // The text starts after the count, so it fits both the 3000 weapons and the 65 officers.
        log.Allow("entries, more than a battleship holds (64)");
        log.Allow("entries, more than a sector map holds (512)");
        Json tree = SmallRun()->ToJsonTree();
        c.change(tree);
        const auto read = SerializableRunState::DeserializeFromJson(tree.dump());
        // Even a run with a broken structure gives a document, holding what was read up to the
        // break.
        ASSERT_NE(read, nullptr);
        c.check(*read);
        // The whole list is compared, so an additional entry or a changed order fails just like a
        // missing one.
        EXPECT_EQ(Messages(*read), c.messages);
        // A single entry is enough for Failed, even when the reading went on to the end.
        EXPECT_EQ(read->Condition(), c.messages.empty() ? SerializableStateCondition::Complete
                                                        : SerializableStateCondition::Failed);
    }
}

// The counterpart of RunCase for the profile: the change is applied to the tree of a new
// SmallProfile, and an empty message list means that the reading is Complete.
struct ProfileCase {
    const char* name;
    std::function<void(Json&)> change;
    std::function<void(const SerializableSaveState&)> check;
    std::vector<std::string> messages;
};

// Story and unlocks are required: without either of them the reading ends after two entries, one
// for the key and one for the stop. An empty story object is enough, though, and its lists are
// then empty. An absent growingLevel is recorded and read as 0, and a draw count of -3 becomes 0
// with an entry.
TEST(SaveRecordTest, ProfileReadsTolerantlyButNeedsStoryAndUnlocks) {
    const ProfileCase cases[] = {
        {"absent story",
         [](Json& _t) { _t.erase("storyEventsData"); },
         [](const SerializableSaveState& _p) { EXPECT_EQ(_p.chapterNumber, 1); },
         {"Load/EnsureGetJsonData/storyEventsData", "Load/Loading error"}},
        {"absent unlocks",
         [](Json& _t) { _t.erase("unlocksData"); },
         [](const SerializableSaveState&) {},
         {"Load/EnsureGetJsonData/unlocksData", "Load/Loading error"}},
        {"absent chapter reads on",
         [](Json& _t) { _t.erase("chapterNumber"); },
         [](const SerializableSaveState& _p) {
             // The default is the same as for a run, but here the absent chapter is recorded,
             // while a run takes 1 silently. The achievements show that the reading went on.
             EXPECT_EQ(_p.chapterNumber, 1);
             EXPECT_EQ(_p.achievements, std::vector<std::string>{"first-win"});
         },
         {"Load/EnsureGetInt/chapterNumber"}},
        {"story without lists",
         [](Json& _t) { _t["storyEventsData"] = Json::object(); },
         [](const SerializableSaveState& _p) { EXPECT_TRUE(_p.storyEventsData.storyEventsEnded.empty()); },
         {}},
        {"unlocks without items",
         [](Json& _t) { _t["unlocksData"].erase("items"); },
         [](const SerializableSaveState& _p) { EXPECT_FALSE(_p.unlocksData.items); },
         {}},
        {"special officer without growth",
         [](Json& _t) { _t["specialOfficers"][0].erase("growingLevel"); },
         [](const SerializableSaveState& _p) { EXPECT_EQ(_p.specialOfficers[0].growingLevel, 0); },
         {"Load/LoadOfficerList/EnsureGetInt/growingLevel"}},
        {"null roster entry is skipped",
         [](Json& _t) { _t["officerStartingRoster"][0] = nullptr; },
         [](const SerializableSaveState& _p) { EXPECT_TRUE(_p.officerStartingRoster.empty()); },
         {}},
        {"string lists keep every element",
         [](Json& _t) { _t["achievements"] = Json::parse(R"([null, 3, "a"])"); },
         [](const SerializableSaveState& _p) {
             // Null and the number 3 both become empty strings, so the list keeps its three
             // places. Only the number is recorded, under its index 1.
             EXPECT_EQ(_p.achievements, (std::vector<std::string>{"", "", "a"}));
         },
         {"Load/LoadStringList/EnsureGetString/GetString/1"}},
        {"absent seed draws a fresh one",
         [](Json& _t) { _t.erase("seed"); },
         [](const SerializableSaveState& _p) {
             // The drawn value is not known in advance, so the test can only check its range, 0 to
             // 99998.
             EXPECT_GE(_p.seed, 0);
             EXPECT_LT(_p.seed, 99999);
         },
         {}},
        {"crafted draw count",
         [](Json& _t) { _t["randomGenerated"] = -3; },
         [](const SerializableSaveState& _p) { EXPECT_EQ(_p.randomGenerated, 0); },
         {"Load/randomGenerated"}},
    };
    for (const ProfileCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case and before the reading, so the texts logged by one case are not
        // mixed with those of the next.
        Velmora::TestSupport::LogCapture log;
        log.Allow("Save error: storyEventsData");
        log.Allow("EnsureGet of storyEventsData returned null.");
        log.Allow("Save error: Loading error");
        log.Allow("looking for storyEventsInProgress in no object");
        log.Allow("Save error: unlocksData");
        log.Allow("EnsureGet of unlocksData returned null.");
        log.Allow("looking for items in no object");
        log.Allow("Save error: chapterNumber");
        log.Allow("EnsureGet of chapterNumber returned null.");
        log.Allow("Save error: growingLevel");
        log.Allow("EnsureGet of growingLevel returned null.");
        // The key in this text is the index of the list element that was not a string.
        log.Allow("Save error: 1");
        log.Allow("expected string, found number");
        log.Allow("Save error: randomGenerated");
        log.Allow("draw count -3 out of bounds");
        Json tree = SmallProfile()->ToJsonTree();
        c.change(tree);
        const auto read = SerializableSaveState::DeserializeFromJson(tree.dump());
        // A profile without its story or unlocks is still returned as a document, so callers learn
        // of the failure from its condition and not from a null pointer.
        ASSERT_NE(read, nullptr);
        c.check(*read);
        EXPECT_EQ(Messages(*read), c.messages);
        EXPECT_EQ(read->Condition(), c.messages.empty() ? SerializableStateCondition::Complete
                                                        : SerializableStateCondition::Failed);
    }
}

// Runs of other versions are either refused or promoted. The refused ones come back as Empty
// documents with the reason as their first entry. The promoted one has to be Complete, keep the
// version it came from, and stay the same when it is written and read once more.
TEST(SaveRecordTest, OldRunsArePromotedBeforeReading) {
    Velmora::TestSupport::LogCapture log;
    log.Expect("Save error: Different Beta versions found (Save: 1.0.2,");
    log.Expect("Save error: Your save file version is incompatible with the");
    log.Expect("Unable to find ConfigurationHolder in the scene");
    // Beta and later versions are refused unread.
    const std::pair<const char*, SerializationErrorType> refused[] = {
        {"run_1.0.2.json", SerializationErrorType::BetaVersionChange},
        {"run_3.0.2.json", SerializationErrorType::IncompatibleLaterVersion}};
    for (const auto& [name, type] : refused) {
        SCOPED_TRACE(name);
        const auto run = SerializableRunState::DeserializeFromJson(ReadSaveFixture(name));
        ASSERT_NE(run, nullptr);
        // Empty sets a refused save apart from a Failed one, of which some fields may have been
        // read. The pointer is valid in both cases, so it alone says nothing about success.
        EXPECT_EQ(run->Condition(), SerializableStateCondition::Empty);
        ASSERT_TRUE(run->LoggedErrors().has_value());
        EXPECT_EQ(run->LoggedErrors()->front().errorType, type);
        EXPECT_EQ(run->scrapAmount, 0);
    }

    // A whole run of 1.0.5 reaches the current format with its one scrap bonus.
    const auto old = SerializableRunState::DeserializeFromJson(ReadSaveFixture("run_1.0.5_whole.json"));
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(old->Condition(), SerializableStateCondition::Complete) << Messages(*old).front();
    // This is the version that the text was written in, not the one it was promoted to.
    EXPECT_EQ(old->PromotedSaveVersion(), "1.0.5");
    EXPECT_EQ(old->scrapAmount, 375);
    const auto& poi = old->sectorNavigationModel.graph.systems[0].pointsOfInterest[0];
    EXPECT_EQ(poi.shop->shopItems[0].proceduralSeed, 88);
    EXPECT_EQ(poi.omniforge->stock, 2);
    EXPECT_FALSE(poi.omniforge->opened);
    EXPECT_FALSE(old->battleshipHasVanguard);

    // The promoted run is written in the current format and read again. If promotion ran a second
    // time, the scrap bonus would be added twice and the amount would no longer be 375.
    const auto again = SerializableRunState::DeserializeFromJson(old->ToJson());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Condition(), SerializableStateCondition::Complete);
    EXPECT_EQ(again->scrapAmount, 375);
    // The text now carries the current version, so the second reading starts from 3.0.1 and no
    // longer from 1.0.5.
    EXPECT_EQ(again->PromotedSaveVersion(), "3.0.1");
    // Writing added the current version behind the old one, so the history still shows where the
    // run began.
    EXPECT_EQ(again->saveVersionHistory, (std::vector<std::string>{"1.0.5", "3.0.1"}));
}

}  // namespace
}  // namespace Velmora::Serialization
