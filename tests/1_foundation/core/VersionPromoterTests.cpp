/*
 * Runs saved run and profile documents through their chains of version promoters and checks what
 * comes out. Most tests pass JSON text and a chain to ReadTestDocument, then look at the returned
 * document and at the tree the loader was given, kept in lastTree. Three outcomes are told apart:
 * a document read to Complete, one left Empty with a logged error, and a SaveReadError when a
 * structure that a step needs is absent. One test calls two run steps directly instead, with Reset
 * before Promote.
 */
#include "1_foundation/core/SaveDocumentTestSupport.h"

#include "1_foundation/core/RunStatePromoter_V1_0_4.h"
#include "1_foundation/core/RunStatePromoter_V1_0_5.h"
#include "1_foundation/core/SaveDocumentPromoters.h"
#include "1_foundation/core/SaveStatePromoter_V1_0_4.h"

#include "1_foundation/engine/DataDirectories.h"
#include "1_foundation/engine/Guid.h"
#include "1_foundation/engine/StoredSettings.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace Velmora::Core::Testing {
namespace {

using Json = Engine::Json;

// Gives the steps the document records as applied, in order. The tests compare the whole list, so
// a step that is skipped, added or moved shows up as a difference.
std::vector<std::string> AppliedNames(const AbstractSerializableSaveData& _document) {
    std::vector<std::string> names;
    for (const auto* step : _document.Promoters()) names.emplace_back(step->Name());
    return names;
}

TEST(VersionPromoterTest, ChainsAreSortedByTarget) {
    // Neighbours may compare as equal, so two steps can share a target version. The walk starts at
    // index 1 because each step is held against the one before it.
    for (auto steps :
         {SaveDocumentPromoters::RunStatePromoters(), SaveDocumentPromoters::SaveStatePromoters()})
        for (std::size_t i = 1; i < steps.size(); ++i) EXPECT_LE(steps[i - 1]->CompareTo(*steps[i]), 0);
    // The sizes are pinned too, since a sorted chain would not show that a step was dropped.
    // Adding a step means changing the count here.
    EXPECT_EQ(SaveDocumentPromoters::RunStatePromoters().size(), 9u);
    EXPECT_EQ(SaveDocumentPromoters::SaveStatePromoters().size(), 6u);
}

TEST(VersionPromoterTest, GuardsRejectBetaAndLaterVersionsUnread) {
    struct Case {
        std::string text;
        SerializationErrorType type;
        std::string message;
    };
    // 3.0.2 is one patch above the current 3.0.1, and 1.0.2 is one below the 1.0.3 named in its
    // message. The messages are compared in full, with the version of the save first.
    const Case cases[] = {
        {ReadSaveFixture("run_1.0.2.json"), SerializationErrorType::BetaVersionChange,
         "Promote/Different Beta versions found (Save: 1.0.2, Runtime: 1.0.3)"},
        {ReadSaveFixture("run_3.0.2.json"), SerializationErrorType::IncompatibleLaterVersion,
         "Promote/Your save file version is incompatible with the current version of the game. Please update "
         "the "
         "game. (Save: 3.0.2, Runtime: 3.0.1)"},
    };
    for (const Case& c : cases) {
        TestDocumentLoader loader;
        auto document = ReadTestDocument(c.text, loader, SaveDocumentPromoters::RunStatePromoters());
        ASSERT_NE(document, nullptr);
        EXPECT_EQ(document->Condition(), SerializableStateCondition::Empty);  // never read
        EXPECT_EQ(document->scrapAmount, 0);
        // A refused version does not throw: the caller gets a document and has to look at its
        // condition and errors. The single entry shows that no later step logged anything.
        const auto errors = document->LoggedErrors();
        ASSERT_TRUE(errors && errors->size() == 1u);
        EXPECT_EQ((*errors)[0].errorType, c.type);
        EXPECT_EQ((*errors)[0].message, c.message);
    }
    // A profile at the run's current version is already too late for the profile chain.
    TestDocumentLoader loader;
    // The profile chain ends at 3.0.0, one patch below the run chain, so a version string has a
    // meaning only together with the right chain.
    auto profile =
        ReadTestDocument(R"({"saveVersion": "3.0.1"})", loader, SaveDocumentPromoters::SaveStatePromoters());
    ASSERT_TRUE(profile->HasErrors());
    EXPECT_EQ(profile->LoggedErrors()->front().errorType, SerializationErrorType::IncompatibleLaterVersion);
}

TEST(VersionPromoterTest, CurrentVersionIsReadUnchanged) {
    TestDocumentLoader loader;
    const std::string text = R"({"scrapAmount": 10, "squadrons": [], "saveVersion": "3.0.1"})";
    auto document = ReadTestDocument(text, loader, SaveDocumentPromoters::RunStatePromoters());
    // The guard against later versions also runs on a current save and is recorded as applied.
    // 3.0.1 is not later than 3.0.1, so it lets the text through and no other step follows.
    EXPECT_EQ(AppliedNames(*document), std::vector<std::string>{"IncompatibleLaterVersionPromoter"});
    EXPECT_EQ(document->Condition(), SerializableStateCondition::Complete);
    EXPECT_EQ(document->scrapAmount, 10);
    EXPECT_EQ(loader.lastTree, Json::parse(text));
}

TEST(VersionPromoterTest, RunFrom105GainsScrapOnceAndReachesCurrentFormat) {
    TestDocumentLoader loader;
    auto document = ReadTestDocument(ReadSaveFixture("run_1.0.5.json"), loader,
                                     SaveDocumentPromoters::RunStatePromoters());
    ASSERT_NE(document, nullptr);
    // The save is already at 1.0.5, so the steps leading to 1.0.4 and 1.0.5 are absent and six of
    // the nine are applied.
    EXPECT_EQ(AppliedNames(*document),
              (std::vector<std::string>{"IncompatibleLaterVersionPromoter", "EmptyPromoter",
                                        "RunStatePromoter_V1_0_7", "RunStatePromoter_V2_0_0_Quillmark",
                                        "RunStatePromoter_V3_0_0_Brenvale", "RunStatePromoter_V3_0_1"}));
    EXPECT_EQ(document->Condition(), SerializableStateCondition::Complete);
    EXPECT_EQ(document->scrapAmount, 375);
    EXPECT_EQ(document->PromotedSaveVersion(), "1.0.5");
    EXPECT_EQ(document->playModeHistory, std::vector<std::string>{"unknown"});
    // The history takes the version found in the text, not the one the chain arrives at.
    EXPECT_EQ(document->saveVersionHistory, std::vector<std::string>{"1.0.5"});
    EXPECT_EQ(document->gameVersionHistory, std::vector<std::string>{"unknown"});

    // This is a reference into the loader, not a copy. The checks on it come before the second
    // read below, which uses the same loader.
    const Json& tree = loader.lastTree;
    EXPECT_EQ(tree["saveVersion"], "3.0.1");
    EXPECT_EQ(tree["battleshipHasVanguard"], false);
    const Json& pois = tree["sectorNavigationModel"]["graph"]["systems"][0]["pointsOfInterest"];
    const Json& item = pois[0]["shop"]["shopItems"][0];
    // Both halves matter: a step that wrote the seed under its current key but left
    // genericOfficerSeed behind would fail on the next line.
    EXPECT_EQ(item["proceduralSeed"], 8812);
    EXPECT_FALSE(item.contains("genericOfficerSeed"));
    EXPECT_TRUE(pois[0]["omniforge"].is_null());
    // dump() writes the keys in their stored order, so this checks the order of opened, stock and
    // forgedSquadrons as well as their values.
    EXPECT_EQ(pois[1]["omniforge"].dump(), R"({"opened":false,"stock":["fighter-a"],"forgedSquadrons":[]})");

    // Saved again and read again, the document is current and gets no second bonus.
    document->scrapAmount = 375;
    // This read starts at 3.0.1, so 375 has to stay 375. It still adds its own version to the
    // history, which gives two entries after two reads.
    auto again = ReadTestDocument(document->ToJson(), loader, SaveDocumentPromoters::RunStatePromoters());
    EXPECT_EQ(again->scrapAmount, 375);
    EXPECT_EQ(again->saveVersionHistory, (std::vector<std::string>{"1.0.5", "3.0.1"}));
}

TEST(VersionPromoterTest, RunStepsRewriteSystemsAndSquadrons) {
    RunStatePromoter_V1_0_4 v104;
    // A step used on its own needs its starting version through Reset before Promote is called.
    v104.Reset("1.0.3");
    const Json old = Json::parse(R"({"auxiliarySystems": ["RepairDrones", "", null, 7, "StealthEngine"],
                                     "saveVersion": "1.0.3"})");
    const Json promoted104 = v104.Promote(old);
    // Of the five entries, the two names become objects with paramInt1 at 0. The empty string, the
    // null and the 7 are dropped, and together they log a single error.
    EXPECT_EQ(promoted104["auxiliarySystems"].dump(),
              R"([{"auxSysKey":"RepairDrones","paramInt1":0},{"auxSysKey":"StealthEngine","paramInt1":0}])");
    EXPECT_EQ(promoted104["saveVersion"], "1.0.4");
    EXPECT_EQ(v104.LoggedErrors().size(), 1u);      // the element that was no text
    EXPECT_EQ(old["auxiliarySystems"].size(), 5u);  // worked on a copy

    RunStatePromoter_V1_0_5 v105;
    v105.Reset("1.0.4");
    // ShieldBooster is the control here: it appears both among the systems and in the shop, and
    // must come through both unchanged.
    Json tree = Json::parse(R"({"squadrons": [{"squadronKey": "a"}, {"squadronKey": "b"}],
        "auxiliarySystems": [{"auxSysKey": "RepairDrones", "paramInt1": 2}, {"auxSysKey": "ShieldBooster", "paramInt1": 0},
                             {"auxSysKey": "StealthEngine", "paramInt1": 0}],
        "sectorNavigationModel": {"graph": {"systems": [{"pointsOfInterest": [
            {"shop": {"shopItems": [{"definitionId": "StealthEngine"}, {"definitionId": "ShieldBooster"}]}}]}]}},
        "saveVersion": "1.0.4"})");
    tree = v105.Promote(tree);
    // RepairDrones and StealthEngine are gone and two QuarksCoolingSystem entries stand after
    // ShieldBooster, so the list keeps its length of three but not its order. The value 2 that
    // RepairDrones held is not carried over.
    EXPECT_EQ(
        tree["auxiliarySystems"].dump(),
        R"([{"auxSysKey":"ShieldBooster","paramInt1":0},{"auxSysKey":"QuarksCoolingSystem","paramInt1":0},)"
        R"({"auxSysKey":"QuarksCoolingSystem","paramInt1":0}])");
    const Json& items =
        tree["sectorNavigationModel"]["graph"]["systems"][0]["pointsOfInterest"][0]["shop"]["shopItems"];
    // In the shop the replacement keeps its place: index 0 gets the new definitionId and index 1
    // stays as it was.
    EXPECT_EQ(items[0]["definitionId"], "QuarksCoolingSystem");
    EXPECT_EQ(items[1]["definitionId"], "ShieldBooster");
    const std::string guid = tree["squadrons"][0]["guid"];
    // 36 characters is the usual text form of a GUID, 32 hex digits and 4 hyphens. Each squadron
    // must get its own.
    EXPECT_EQ(guid.size(), 36u);
    EXPECT_TRUE(Engine::Guid::Parse(guid).has_value());
    EXPECT_NE(guid, tree["squadrons"][1]["guid"]);
}

TEST(VersionPromoterTest, RunVanguardOwnership) {
    TestDocumentLoader loader;
    auto document = ReadTestDocument(
        R"({"scrapAmount": 1, "squadrons": [{"squadronKey": "empire-vanguard-mk2"}], "saveVersion": "3.0.0"})",
        loader, SaveDocumentPromoters::RunStatePromoters());
    // The key only has to contain the word: empire-vanguard-mk2 counts with text on both sides of
    // it.
    EXPECT_TRUE(document->battleshipHasVanguard);
    document = ReadTestDocument(
        R"({"scrapAmount": 1, "squadrons": [{"squadronKey": "Vanguard"}], "saveVersion": "3.0.0"})", loader,
        SaveDocumentPromoters::RunStatePromoters());
    EXPECT_FALSE(document->battleshipHasVanguard);  // the match is case-sensitive
}

TEST(VersionPromoterTest, MissingStructuresEndTheLoad) {
    // The starting version picks the step that meets the gap. From 1.0.3, for example, the step to
    // 1.0.4 runs and needs auxiliarySystems.
    const char* cases[] = {
        R"({"scrapAmount": 1, "saveVersion": "3.0.0"})",                   // no squadrons
        R"({"squadrons": [], "officers": [], "saveVersion": "1.0.7"})",    // no scrap
        R"({"scrapAmount": 1, "squadrons": [], "saveVersion": "1.0.6"})",  // no map
        R"({"saveVersion": "1.0.3"})",                                     // no auxiliary systems
        R"({"saveVersion": "one"})",                                       // no version number
    };
    for (const char* text : cases) {
        TestDocumentLoader loader;
        // Unlike a refused version, a missing structure gives the caller no document at all. The
        // streamed text tells which case failed.
        EXPECT_THROW(ReadTestDocument(text, loader, SaveDocumentPromoters::RunStatePromoters()),
                     SaveReadError)
            << text;
    }
}

TEST(VersionPromoterTest, ProfileFrom104) {
    // Stored settings of a scratch data folder, never the player's.
    const auto dataDir =
        std::filesystem::temp_directory_path() / ("velmora_promoters_" + std::to_string(::getpid()));
    // The process id in the folder name keeps test processes running side by side apart. The
    // override is set before the settings are touched, so that the calls below work on the scratch
    // folder.
    Engine::DataDirectories::SetOverride(dataDir);
    Engine::StoredSettings::Reset();
    Engine::StoredSettings::SetInt("firstStartDone", 0);  // presence counts, not the value
    TestDocumentLoader loader;
    auto document = ReadTestDocument(R"({
        "unlocksData": {"items": [{"unlockKey": "officer-kosh-techMed"}, {"unlockKey": "battleship-raven"}]},
        "officerStartingRoster": [{"officerKey": "_generic-officer", "seed": 1}, {"officerKey": "kosh-techMed"},
                                  {"officerKey": "_generic-officer", "seed": 2}],
        "scrapAmount": 0, "saveVersion": "1.0.3"})",
                                     loader, SaveDocumentPromoters::SaveStatePromoters());
    // Cleanup comes before the first ASSERT, because a failing ASSERT returns from the test and
    // would leave the override in place.
    Engine::StoredSettings::Reset();
    Engine::DataDirectories::Reset();
    std::filesystem::remove_all(dataDir);
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(AppliedNames(*document),
              (std::vector<std::string>{"IncompatibleLaterVersionPromoter", "SaveStatePromoter_V1_0_4",
                                        "SaveStatePromoter_V1_0_5", "SaveStatePromoter_V2_0_0_Quillmark",
                                        "SaveStatePromoter_V3_0_0_Brenvale"}));
    const Json& tree = loader.lastTree;
    EXPECT_EQ(tree["saveVersion"], "3.0.0");
    // This test stores nothing under firstGameOver, which gives false, while firstStartDone gives
    // true although it was stored as 0.
    EXPECT_EQ(tree["firstGameOver"], false);
    EXPECT_EQ(tree["firstStartDone"], true);
    EXPECT_EQ(tree["startingBattleshipPrototypeSeed"], 0);
    EXPECT_EQ(tree["recentlyUnlockedBattleshipIds"], Json::array());
    EXPECT_EQ(tree["saveVersionHistory"], Json::array({"1.0.3"}));
    // kosh-techMed stood between two generic officers and leaves the roster. Seed 2 at index 1
    // shows that the others close up in order.
    ASSERT_EQ(tree["officerStartingRoster"].size(), 2u);
    EXPECT_EQ(tree["officerStartingRoster"][1]["seed"], 2);
    const Json& special = tree["specialOfficers"];
    // The unlocks name a single officer, yet the list has 17 entries, so it is not built from the
    // unlocks alone. The officer taken from the roster is found at index 7.
    ASSERT_EQ(special.size(), 17u);
    EXPECT_EQ(special[7].dump(), R"({"officerKey":"kosh-techMed","isInjured":false,"seed":0,"dockIndex":0,)"
                                 R"("dockType":"supportSquadron","growingLevel":0})");
    EXPECT_EQ(special[0]["officerKey"], "akibara-impersonator");

    // An unlock item without its key stops the chain after the step, unread.
    document = ReadTestDocument(
        R"({"unlocksData": {"items": [{}]}, "officerStartingRoster": [], "saveVersion": "1.0.4"})", loader,
        SaveDocumentPromoters::SaveStatePromoters());
    // A missing key inside an item is logged and leaves the document Empty, whereas a missing
    // unlocksData throws, as the last check shows. The message spells out the path of calls down
    // to the key.
    EXPECT_EQ(document->Condition(), SerializableStateCondition::Empty);
    EXPECT_EQ(document->LoggedErrors()->front().message,
              "Promote/InitSpecialOfficers/EnsureGetString/unlockKey");
    EXPECT_THROW(ReadTestDocument(R"({"officerStartingRoster": [], "saveVersion": "1.0.4"})", loader,
                                  SaveDocumentPromoters::SaveStatePromoters()),
                 SaveReadError);
}

}  // namespace
}  // namespace Velmora::Core::Testing
