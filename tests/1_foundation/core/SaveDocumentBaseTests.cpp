/*
 * Tests the shared reading and writing of save documents through the small TestDocument and its
 * loader. The reader tests call single getters and compare the value returned with the entries
 * recorded, since a bad value gives a default and an entry instead of stopping the read. The
 * document tests cover key order, the version histories, a round trip, and the error file that
 * FlushErrors writes. An entry's message is the path of the operations open at that moment, so the
 * tests name both the getter and the key.
 */
#include "1_foundation/core/SaveDocumentTestSupport.h"

#include "1_foundation/engine/Device.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <limits>

namespace Velmora::Core::Testing {
namespace {

using Json = Engine::Json;

TEST(SaveDocumentReaderTest, TolerantReadsGiveDefaultsAndEntries) {
    TestDocumentLoader loader;
    loader.ResetLoader();
    const Json tree = Json::parse(R"({"i": 3, "r": 2.5, "n": null, "s": "x", "big": 4294967301,
                                      "list": ["a", null, 4]})");
    {
        // While this object lives, its name leads the path of each entry. It ends with the block,
        // which is why the later entry reads ToObject/bad without Load in front.
        TestDocumentLoader::Operation load(loader, "Load");
        EXPECT_EQ(loader.GetInt(&tree, "i", 9), 3);
        EXPECT_EQ(loader.EnsureGetInt(&tree, "n", 7), 7);  // null reads as its default without an entry
        // A plain get of a missing key is silent, while the Ensure form below records an entry for
        // one.
        EXPECT_EQ(loader.GetInt(&tree, "missing", 5), 5);
        // 4294967301 is 2^32 + 5, so 5 remains.
        EXPECT_EQ(loader.GetInt(&tree, "big", 0), 5);  // cut to the low 32 bits
        EXPECT_EQ(loader.GetIntIfNotNull(&tree, "n", 8), 8);
        EXPECT_TRUE(loader.LoggedErrors().empty());

        EXPECT_FLOAT_EQ(loader.GetFloat(&tree, "i", 1.5f), 1.5f);  // an integer is no real
        EXPECT_EQ(loader.EnsureGetInt(&tree, "chapterNumber", 0), 0);
        // The list keeps its length: null and the number both become empty entries. Only the
        // number is recorded, under its index 2.
        const auto list = loader.GetStringList(&tree, "list");
        ASSERT_EQ(list.size(), 3u);
        EXPECT_EQ(list[0], "a");
        EXPECT_EQ(list[1], std::nullopt);
        EXPECT_EQ(list[2], std::nullopt);
    }
    ASSERT_EQ(loader.LoggedErrors().size(), 3u);
    EXPECT_EQ(loader.LoggedErrors()[0].message, "Load/GetFloat/i");
    EXPECT_EQ(loader.LoggedErrors()[1].message, "Load/EnsureGetInt/chapterNumber");
    EXPECT_EQ(
        loader.LoggedErrors()[1].ToString(),
        "[UnknownErrorType] Load/EnsureGetInt/chapterNumber: EnsureGet of chapterNumber returned null.");
    EXPECT_EQ(loader.LoggedErrors()[2].message, "Load/GetStringList/GetString/2");
    EXPECT_EQ(loader.Condition(), SerializableStateCondition::Failed);
    // Without a tree to read from, the Ensure form throws instead of falling back to its default.
    EXPECT_THROW(loader.EnsureGetString(nullptr, "x", std::nullopt), SaveReadError);

    // Records mapped by field names; a missing sub-tree or one of the wrong shape gives the default.
    loader.ResetLoader();
    // The shape of a record is judged as a whole: the string seed in "bad" makes the result the
    // full default {1, 2}.
    const Json records = Json::parse(R"({"r": {"generationCount": 4, "seed": 9}, "bad": {"seed": "x"}})");
    EXPECT_EQ(loader.ToObject(&records, "r", Tools::SerializableSeededRandomizer{}).generationCount, 4);
    EXPECT_EQ(loader.ToObject(&records, "bad", Tools::SerializableSeededRandomizer{1, 2}).seed, 2);
    EXPECT_EQ(loader.ToObject(&records, "none", Tools::SerializableSeededRandomizer{1, 3}).seed, 3);
    ASSERT_EQ(loader.LoggedErrors().size(), 2u);
    EXPECT_EQ(loader.LoggedErrors()[0].message, "ToObject/bad");
}

// A draw count below zero or too large is replaced by 0 and recorded, while the seed beside it is
// kept. The count is bounded because restoring a randomizer replays its draws.
TEST(SaveDocumentReaderTest, RandomizerDrawCountsAreChecked) {
    struct Case {
        long long generationCount;
        int expected;
        bool error;
    };
    for (const Case& c :
         {Case{12, 12, false}, Case{-1, 0, true}, Case{std::numeric_limits<int>::max(), 0, true}}) {
        TestDocumentLoader loader;
        const Json tree = {{"generationCount", c.generationCount}, {"seed", 5}};
        const auto record = loader.LoadSerializableSeededRandomizer(&tree);
        EXPECT_EQ(record.generationCount, c.expected) << c.generationCount;
        EXPECT_EQ(record.seed, 5);
        EXPECT_EQ(loader.HasErrors(), c.error) << c.generationCount;
    }
    // Many randomizers within bounds each still add up to a bounded replay for one load.
    TestDocumentLoader loader;
    const Json tree = {{"generationCount", AbstractSerializableStateLoader::MAX_GENERATION_COUNT},
                       {"seed", 1}};
    // The loader adds the counts up across records. Five at the maximum still pass, and the sixth
    // goes over the total although it is valid by itself.
    for (int i = 0; i < 5; ++i) loader.LoadSerializableSeededRandomizer(&tree);
    EXPECT_FALSE(loader.HasErrors());
    loader.LoadSerializableSeededRandomizer(&tree);
    EXPECT_TRUE(loader.HasErrors());
}

TEST(SaveDocumentTest, WritesStatusOwnFieldsThenVersionsAndRoundTrips) {
    TestDocument document;
    document.scrapAmount = 42;
    document.randomizer = {3, 77};
    const std::string text = document.ToJson();
    const Json json = Json::parse(text);
    std::vector<std::string> keys;
    // Keys are collected in the order of the text, so the comparison fixes the order as well as
    // the names: four status values, the document's own fields, then the versions and histories.
    for (auto it = json.begin(); it != json.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"PromotedSaveVersion", "Condition", "HasErrors", "LoggedErrors",
                                              "scrapAmount", "name", "battleshipHasVanguard", "randomizer",
                                              "saveVersion", "playModeHistory", "saveVersionHistory",
                                              "gameVersionHistory"}));
    EXPECT_EQ(json["Condition"], 0);
    EXPECT_TRUE(json["LoggedErrors"].is_null());
    EXPECT_EQ(json["randomizer"].dump(), R"({"generationCount":3,"seed":77})");
    EXPECT_EQ(json["playModeHistory"], Json::array({"Normal"}));
    EXPECT_EQ(json["saveVersionHistory"], Json::array({"3.0.1"}));
    // The history entries were not set by this test: ToJson adds them to the document itself while
    // writing.
    EXPECT_EQ(json["gameVersionHistory"], Json::array({std::string(Engine::Device::AppVersion())}));
    document.ToJson();  // a second write appends nothing
    EXPECT_EQ(document.playModeHistory.size(), 1u);
    EXPECT_EQ(document.saveVersionHistory.size(), 1u);

    TestDocumentLoader loader;
    auto read = ReadTestDocument(text, loader, {});
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Condition(), SerializableStateCondition::Complete);
    EXPECT_EQ(read->scrapAmount, 42);
    // The name was never set, so it was written as null and has to come back as no value rather
    // than as an empty string.
    EXPECT_EQ(read->name, std::nullopt);
    EXPECT_EQ(read->randomizer.generationCount, 3);
    EXPECT_EQ(read->randomizer.seed, 77);
    EXPECT_EQ(read->gameVersionHistory, document.gameVersionHistory);
    // A document that was read writes 3 for Complete, where the new one above wrote 0.
    EXPECT_EQ(read->ToJsonTree()["Condition"], 3);
}

TEST(SaveDocumentTest, ReadingFailuresAndErrorDump) {
    TestDocumentLoader loader;
    EXPECT_ANY_THROW(ReadTestDocument("{not json", loader, {}));
    // A version that is not a string throws, unlike the wrong field types below, which are only
    // recorded.
    EXPECT_THROW(ReadTestDocument(R"({"saveVersion": 3})", loader, {}), SaveReadError);

    auto read = ReadTestDocument(R"({"saveVersion": "3.0.1", "name": 4, "randomizer": 1})", loader, {});
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Condition(), SerializableStateCondition::Failed);
    const auto errors = read->LoggedErrors();
    ASSERT_TRUE(errors.has_value());
    // Exactly four, although the same loader has already served two failed reads: the missing
    // scrapAmount, the numeric name, and two for the randomizer. The missing battleshipHasVanguard
    // is silent.
    ASSERT_EQ(errors->size(), 4u);  // both keys of the randomizer
    EXPECT_EQ((*errors)[0].message, "Load/EnsureGetInt/scrapAmount");
    EXPECT_EQ((*errors)[1].message, "Load/GetString/name");
    EXPECT_EQ((*errors)[2].message,
              "Load/LoadSerializableSeededRandomizer/GetInt/GetJsonData/generationCount");

    // The process id keeps test runs that go on at the same time out of each other's folder.
    const auto folder =
        std::filesystem::temp_directory_path() / ("velmora_savedoc_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    read->FlushErrors(folder);
    std::ifstream file(folder / "runstate_errors.txt");
    // The extra parentheses around the first argument keep this from being parsed as a function
    // declaration.
    const std::string dump((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Searching backwards from position 0 can match only at the start. Each entry is its message,
    // its detail and a blank line.
    EXPECT_EQ(dump.rfind("Load/EnsureGetInt/scrapAmount\nEnsureGet of scrapAmount returned null.\n\n", 0),
              0u);
    EXPECT_FALSE(read->HasErrors());  // flushed

    auto clean = ReadTestDocument(R"({"saveVersion": "3.0.1", "scrapAmount": 1})", loader, {});
    // The file of the failed read has to go first, or the check below could not tell that a clean
    // document writes none.
    std::filesystem::remove(folder / "runstate_errors.txt");
    clean->FlushErrors(folder);
    EXPECT_FALSE(std::filesystem::exists(folder / "runstate_errors.txt"));
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace Velmora::Core::Testing
