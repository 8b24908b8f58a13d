/*
 * Checks the key-value settings store end to end against a real file in a scratch directory:
 * values are set in memory, written by Save, and read back once the memory is dropped. The store,
 * the file layer and the data directory are static state shared by the tests, so the fixture
 * resets them around each one. Failure cases arm a write fault or plant a broken file first, then
 * check the values returned as well as the errors logged. Expected log lines are registered before
 * the call that logs them.
 */
#include <gtest/gtest.h>

#include "1_foundation/engine/DataDirectories.h"
#include "1_foundation/engine/Files.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/StoredSettings.h"
#include "FilesTestSupport.h"

#include <cmath>
#include <limits>
#include <string>

namespace Velmora::Engine {
namespace {

using Testing::LogCapture;
using Testing::ScratchDir;

class StoredSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        DataDirectories::SetOverride(dataDir.Path());
        // Reset does not load anything: the file is read at the first access after it. Tests can
        // therefore plant a file after SetUp and still see it loaded.
        StoredSettings::Reset();
        Files::Reset();
    }
    void TearDown() override {
        StoredSettings::Reset();
        Files::Reset();
        DataDirectories::Reset();
    }
    std::filesystem::path SettingsFile() const { return dataDir / "config" / "settings.json"; }
    // A new start of the game: what is in memory is gone, the file is read again.
    static void Restart() { StoredSettings::Reset(); }

    // As a member it outlives TearDown, so the directory override is gone before this object is
    // destroyed.
    ScratchDir dataDir;
};

TEST_F(StoredSettingsTest, ValuesSurviveASaveAndARestart) {
    EXPECT_EQ(StoredSettings::FilePath(), SettingsFile());
    EXPECT_FALSE(StoredSettings::HasKey("SelectedLanguage"));
    EXPECT_EQ(StoredSettings::GetString("SelectedLanguage", "EN"), "EN");

    StoredSettings::SetString("SelectedLanguage", "FR");
    StoredSettings::SetFloat("music_volume", 0.8f);
    StoredSettings::SetInt("fps_limiter", -1);
    StoredSettings::SetInt("sfx_muted", 1);
    StoredSettings::SetInt("dataDisclaimerSeen", 1);
    ASSERT_TRUE(StoredSettings::Save());

    // Readable by a person, and each value keeps its kind.
    const auto text = Files::ReadAllText(SettingsFile());
    ASSERT_TRUE(text.has_value());
    // The comma ends the number right after 0.8. Widened to double, 0.8f is about 0.800000012, and
    // those extra digits must not reach the file.
    EXPECT_NE(text->find("\"music_volume\": 0.8,"), std::string::npos) << *text;
    EXPECT_NE(text->find("\"fps_limiter\": -1,"), std::string::npos) << *text;

    Restart();
    EXPECT_EQ(StoredSettings::GetString("SelectedLanguage"), "FR");
    // The default differs from the stored value here and in the next check, so a lost key cannot
    // pass as a restored one.
    EXPECT_EQ(StoredSettings::GetFloat("music_volume", 1.0f), 0.8f);
    EXPECT_EQ(StoredSettings::GetInt("fps_limiter", 60), -1);
    EXPECT_TRUE(StoredSettings::HasKey("dataDisclaimerSeen"));
    // Asked for as another kind, a key gives the default.
    EXPECT_EQ(StoredSettings::GetInt("music_volume", 7), 7);
    // Not even int to float is converted: the stored -1 does not come back as -1.0.
    EXPECT_EQ(StoredSettings::GetFloat("fps_limiter", 0.5f), 0.5f);
    EXPECT_EQ(StoredSettings::GetString("sfx_muted", "none"), "none");

    StoredSettings::DeleteKey("dataDisclaimerSeen");
    StoredSettings::SetInt("sfx_muted", 0);
    ASSERT_TRUE(StoredSettings::Save());
    Restart();
    EXPECT_FALSE(StoredSettings::HasKey("dataDisclaimerSeen"));
    // The default is the old value, so a lost key and an unsaved change would both read 1 and
    // fail.
    EXPECT_EQ(StoredSettings::GetInt("sfx_muted", 1), 0);

    StoredSettings::DeleteAll();
    // Emptying the store counts as a change to write; otherwise the restart would bring the old
    // keys back.
    ASSERT_TRUE(StoredSettings::Save());
    Restart();
    EXPECT_FALSE(StoredSettings::HasKey("SelectedLanguage"));
    EXPECT_FALSE(StoredSettings::HasKey("music_volume"));
}

TEST_F(StoredSettingsTest, AnInterruptedSaveLeavesTheOldFileWhole) {
    StoredSettings::SetString("SelectedLanguage", "DE");
    ASSERT_TRUE(StoredSettings::Save());
    const auto before = Files::ReadAllText(SettingsFile());

    LogCapture log;
    log.Expect("Cannot save stored settings: Cannot write");
    StoredSettings::SetString("SelectedLanguage", "JA");
    StoredSettings::SetInt("velmora.options.hideBetaMarkers", 1);
    Files::FailNextWriteAfter(10);
    EXPECT_FALSE(StoredSettings::Save());
    EXPECT_TRUE(log.Contains("Cannot save stored settings"));
    // The failed write must not have touched settings.json itself, whose text is still that of the
    // first save.
    EXPECT_EQ(Files::ReadAllText(SettingsFile()), before);

    // A crash in the middle of a save leaves a half-written temporary file: it is never read.
    ASSERT_TRUE(Files::WriteAllText(dataDir / "config" / "settings.json.tmp", "{\"Selected"));
    Restart();
    EXPECT_EQ(StoredSettings::GetString("SelectedLanguage"), "DE");
    EXPECT_FALSE(StoredSettings::HasKey("velmora.options.hideBetaMarkers"));
    EXPECT_TRUE(log.messages.size() == 1u) << "the leftover is not an error";

    // The next save goes through over the leftover.
    StoredSettings::SetString("SelectedLanguage", "ES");
    ASSERT_TRUE(StoredSettings::Save());
    Restart();
    EXPECT_EQ(StoredSettings::GetString("SelectedLanguage"), "ES");
}

TEST_F(StoredSettingsTest, AFailedSaveKeepsTheChangesForTheNextOne) {
    StoredSettings::SetInt("fx_rim_enabled", 0);
    Files::FailNextWriteAfter(0);
    LogCapture log;
    log.Expect("Cannot save stored settings: Cannot write");
    EXPECT_FALSE(StoredSettings::Save());
    // The fault is spent on one write. No setter runs in between, so the failed save must have
    // left the change pending: a save with nothing pending also returns true but writes nothing,
    // and the restart would then read the default 1.
    ASSERT_TRUE(StoredSettings::Save());
    Restart();
    EXPECT_EQ(StoredSettings::GetInt("fx_rim_enabled", 1), 0);
}

TEST_F(StoredSettingsTest, ADamagedFileIsReportedAndKeptAsideByTheFirstSave) {
    ASSERT_TRUE(Files::CreateDirectories(dataDir / "config"));
    const std::string damaged = "{\"SelectedLanguage\": \"FR\", \"music_vol";
    ASSERT_TRUE(Files::WriteAllText(SettingsFile(), damaged));

    LogCapture log;
    log.Expect("Stored settings are damaged, starting without them:");
    // This first access loads the file. The FR pair is complete, yet nothing is salvaged from a
    // file that does not parse.
    EXPECT_EQ(StoredSettings::GetString("SelectedLanguage", "EN"), "EN");
    EXPECT_TRUE(log.Contains("Stored settings are damaged"));
    // The report gives file and line; the damaged text has no line break, so the line is 1.
    EXPECT_TRUE(log.Contains("settings.json:1:"));

    // Nothing changed, so nothing is written over the damaged file.
    ASSERT_TRUE(StoredSettings::Save());
    EXPECT_EQ(Files::ReadAllText(SettingsFile()), damaged);

    StoredSettings::SetString("SelectedLanguage", "RU");
    ASSERT_TRUE(StoredSettings::Save());
    EXPECT_EQ(Files::ReadAllText(dataDir / "config" / "settings.json.corrupt"), damaged);
    Restart();
    EXPECT_EQ(StoredSettings::GetString("SelectedLanguage"), "RU");
}

TEST_F(StoredSettingsTest, ValuesOfOtherKindsInTheFileAreDroppedWithAReport) {
    ASSERT_TRUE(Files::CreateDirectories(dataDir / "config"));
    // 4294967296 is 2^32, beyond a 32-bit int (at most 2147483647). It is dropped like the other
    // misfits, not turned into a float.
    ASSERT_TRUE(Files::WriteAllText(SettingsFile(), R"({"a": true, "b": {"c": 1}, "d": 4294967296,
        "e": null, "fps_limiter": 30, "music_volume": 0.5, "SelectedLanguage": "ZH"})"));
    LogCapture log;
    log.Expect("Stored setting \"a\" is not an int, a float or a string; it");
    log.Expect("Stored setting \"b\" is not an int, a float or a string; it");
    log.Expect("Stored setting \"d\" is not an int, a float or a string; it");
    log.Expect("Stored setting \"e\" is not an int, a float or a string; it");
    log.Expect("Stored settings are damaged, starting without them: ");
    // Unlike a syntax error, a misfit value costs only its own key: its valid neighbours still
    // load.
    EXPECT_EQ(StoredSettings::GetInt("fps_limiter"), 30);
    EXPECT_EQ(StoredSettings::GetFloat("music_volume"), 0.5f);
    EXPECT_EQ(StoredSettings::GetString("SelectedLanguage"), "ZH");
    for (const char* key : {"a", "b", "d", "e"}) {
        EXPECT_FALSE(StoredSettings::HasKey(key)) << key;
        EXPECT_TRUE(log.Contains("Stored setting \"" + std::string(key) + "\" is not")) << key;
    }
    // A whole file that is not an object of settings counts as damaged.
    Restart();
    // Replaced after the restart but before the next access, which is what reads it. The text is
    // valid JSON, so only its top-level kind is wrong.
    ASSERT_TRUE(Files::WriteAllText(SettingsFile(), "[1, 2]"));
    EXPECT_FALSE(StoredSettings::HasKey("fps_limiter"));
    EXPECT_TRUE(log.Contains("expected an object of settings"));
}

TEST_F(StoredSettingsTest, RefusesValuesTheFileCannotHold) {
    StoredSettings::SetFloat("sfx_volume", 0.25f);
    LogCapture log;
    log.Expect("Stored setting \"sfx_volume\" cannot hold a non-finite number", 2);
    log.Expect("Stored setting keys and texts must be UTF-8; the setting is", 2);
    StoredSettings::SetFloat("sfx_volume", std::numeric_limits<float>::quiet_NaN());
    StoredSettings::SetFloat("sfx_volume", std::numeric_limits<float>::infinity());
    // The byte FF never occurs in UTF-8. In the next call C3 opens a two-byte sequence that has no
    // second byte, this time in the key.
    StoredSettings::SetString("vadarSkinKey", "skin-\xFF");
    StoredSettings::SetInt("bad-\xC3", 1);
    // One report per refused call: two for the numbers, two for the texts.
    EXPECT_EQ(log.messages.size(), 4u);
    // A refused value leaves the earlier one in place, and the save below still goes through.
    EXPECT_EQ(StoredSettings::GetFloat("sfx_volume"), 0.25f);
    EXPECT_FALSE(StoredSettings::HasKey("vadarSkinKey"));
    EXPECT_TRUE(StoredSettings::Save());
    Restart();
    EXPECT_EQ(StoredSettings::GetFloat("sfx_volume"), 0.25f);
}

}  // namespace
}  // namespace Velmora::Engine
