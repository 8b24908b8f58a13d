/*
 * Checks how loud the sounds of an audio table play, using made-up readings in place of decoded
 * audio. CheckTable parses a JSON table, hands SoundLoudnessCheck::Check a measuring callback that
 * looks files up in the readings, and counts the calls per file. The tests cover group bands, the
 * loudest event, the music band and files that fail to measure. The last test leaves the fixture
 * aside and runs the check with its own measuring on the game's content folder.
 */
#include "1_foundation/tools/SoundLoudnessCheck.h"

#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/SoundTable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace Velmora::Tools::Audio {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A small audio table whose files have made-up readings: (loudest window, integrated) in LUFS.
class SoundLoudnessCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::path(testing::TempDir()) / "sound-loudness-check";
        std::filesystem::create_directories(folder / "sfx");
        std::filesystem::create_directories(folder / "music");
        // The empty pair of sfx/broken.ogg becomes two zeros, and a window of 0.0 is the mark by
        // which the callback reports a failure. A working file therefore needs a window other than
        // 0.
        readings = {
            {"sfx/click.ogg", {-16.0, -20.0}},
            {"sfx/boom.ogg", {-10.0, -14.0}},
            {"sfx/death.ogg", {-9.0, -12.0}},
            {"sfx/hum.ogg", {-8.0, -16.0}},
            {"sfx/broken.ogg", {}},
            {"music/calm.ogg", {-14.0, -18.2}},
            {"music/loud.ogg", {-9.0, -15.5}},
        };
        // Each file with a reading also exists on disk, so a path in a table but not in this map,
        // such as sfx/gone.ogg, counts as missing.
        for (const auto& [file, reading] : readings) std::ofstream(folder / file) << "x";
    }

    // Each call starts with fresh counts, so the measured map tells about the latest table alone.
    // The parse errors are tested with EXPECT because ASSERT cannot be used in a function that
    // returns a value.
    std::vector<std::string> CheckTable(const char* _json) {
        std::vector<std::string> errors;
        const Engine::SoundTable table =
            Engine::SoundTable::FromJson(Engine::Json::parse(_json), "SoundTable.json", errors);
        EXPECT_THAT(errors, IsEmpty());
        measured.clear();
        return SoundLoudnessCheck::Check(
            table, folder,
            [this](const std::filesystem::path& _file,
                   std::string& _error) -> std::optional<Engine::LoudnessReading> {
                // The callback gets a path that includes the folder. Making it relative again,
                // with forward slashes on every platform, gives the key used in the tables and
                // readings.
                const std::string name = std::filesystem::relative(_file, folder).generic_string();
                ++measured[name];
                // The at() call throws for a file without a reading, so asking to measure a
                // missing file would fail the test instead of passing unseen.
                const auto& [window, integrated] = readings.at(name);
                if (window == 0.0) {
                    _error = "it stops decoding part way";
                    return std::nullopt;
                }
                return Engine::LoudnessReading{window, integrated, 0.5, 1.0};
            });
    }

    std::filesystem::path folder;
    std::map<std::string, std::pair<double, double>> readings;
    std::map<std::string, int> measured;
};

// Played level = file + 20 log10(volume) - headroom: click at volume 0.5 in "ui" (6 dB headroom)
// plays at -28; an effect is judged by its loudest window, a loop by its integrated loudness.
TEST_F(SoundLoudnessCheckTest, HoldsEverySoundAsItPlaysWithinItsGroupsBand) {
    // At volume 0.5 the gain is about -6 dB, so boom plays at -10 - 6 - 6 = -22. At volume 0.2 it
    // is about -14 dB, so click plays at -16 - 14 - 6 = -36. Hum as a loop plays at -16 - 6 - 9 =
    // -31, inside its band, but as an effect at -8 - 6 - 9 = -23, above it. The group without
    // limits and the event that merely stops another give no message.
    EXPECT_THAT(
        CheckTable(R"({
        "groups": [
            {"name": "ui", "headroomDb": 6, "loudnessMin": -30, "loudnessMax": -24},
            {"name": "engines", "headroomDb": 9, "loudnessMin": -34, "loudnessMax": -26},
            {"name": "free", "headroomDb": 0}
        ],
        "sounds": [
            {"event": "Click", "files": ["sfx/click.ogg"], "group": "ui", "volume": 0.5},
            {"event": "ClickTooLoud", "files": ["sfx/click.ogg", "sfx/boom.ogg"], "group": "ui", "volume": 0.5},
            {"event": "ClickTooQuiet", "files": ["sfx/click.ogg"], "group": "ui", "volume": 0.2},
            {"event": "Hum", "files": ["sfx/hum.ogg"], "group": "engines", "volume": 0.5, "loop": true},
            {"event": "HumAsAnEffect", "files": ["sfx/hum.ogg"], "group": "engines", "volume": 0.5},
            {"event": "Unbounded", "files": ["sfx/boom.ogg"], "group": "free"},
            {"event": "Stop", "group": "ui", "stops": ["Hum"]}
        ]})"),
        ElementsAre("audio/SoundTable: the sound event \"ClickTooLoud\" plays \"sfx/boom.ogg\" at -22.0 "
                    "LUFS, outside the ui band [-30.0, -24.0] LUFS",
                    "audio/SoundTable: the sound event \"ClickTooQuiet\" plays \"sfx/click.ogg\" at "
                    "-36.0 LUFS, outside the ui band [-30.0, -24.0] LUFS",
                    "audio/SoundTable: the sound event \"HumAsAnEffect\" plays \"sfx/hum.ogg\" at -23.0 "
                    "LUFS, outside the engines band [-34.0, -26.0] LUFS"));
    // Three events of the table above play this file.
    EXPECT_EQ(measured["sfx/click.ogg"], 1) << "a file is measured once however many events play it";
}

TEST_F(SoundLoudnessCheckTest, TheLoudestEventOutplaysEveryOther) {
    // Neither event has a band to break, so the messages can come from the rule about the loudest
    // event alone.
    const char* tableWith = R"({
        "groups": [{"name": "explosions", "headroomDb": 3}],
        "sounds": [
            {"event": "Death", "files": ["sfx/death.ogg"], "volume": 1.0},
            {"event": "Boom", "files": ["sfx/boom.ogg"], "group": "explosions", "volume": %VOLUME%}
        ],
        "loudness": {"loudest": "%LOUDEST%"}})";
    // Works on a copy, so the template keeps its marks for the next call. The lengths 8 and 9 are
    // those of the marks with their percent signs and must change along with them.
    const auto table = [&](const std::string& _volume, const std::string& _loudest) {
        std::string json = tableWith;
        json.replace(json.find("%VOLUME%"), 8, _volume);
        json.replace(json.find("%LOUDEST%"), 9, _loudest);
        return CheckTable(json.c_str());
    };
    // Boom plays at -13 (-10 - 3 dB headroom), under the death at -9.
    EXPECT_THAT(table("1.0", "Death"), IsEmpty());
    // Death has no group and volume 1.0, so it plays at its file's -9, above the -13 of Boom.
    EXPECT_THAT(
        table("1.0", "Boom"),
        ElementsAre("audio/SoundTable: the sound event \"Death\" (-9.0 LUFS) is as loud as the loudest "
                    "event \"Boom\" (-13.0 LUFS) or louder"));
    EXPECT_THAT(table("1.0", "Nothing"),
                ElementsAre("audio/SoundTable: the loudest event \"Nothing\" plays no sound"));
}

TEST_F(SoundLoudnessCheckTest, HoldsEveryMusicTrackInTheMusicBand) {
    // Music is judged by its integrated value: calm at -18.2 lies inside the band and loud at
    // -15.5 above it. Two events share the loud track, yet it is reported once, and an empty track
    // is passed over.
    EXPECT_THAT(
        CheckTable(R"({
        "music": [
            {"event": "Calm", "track": "music/calm.ogg"},
            {"event": "Loud", "track": "music/loud.ogg"},
            {"event": "LoudAgain", "track": "music/loud.ogg"},
            {"event": "Quiet", "track": ""}
        ],
        "loudness": {"musicMin": -19, "musicMax": -17}})"),
        ElementsAre("audio/SoundTable: the music track \"music/loud.ogg\" is at -15.5 LUFS integrated, "
                    "outside the music band [-19.0, -17.0] LUFS"));
}

TEST_F(SoundLoudnessCheckTest, ReportsAFileThatCannotBeMeasuredOnceAndLeavesMissingFilesToTheLinkCheck) {
    // Both events play the broken file, but one message is expected. The file sfx/gone.ogg is not
    // on disk and gives no message here.
    EXPECT_THAT(
        CheckTable(R"({
        "groups": [{"name": "ui", "loudnessMin": -30, "loudnessMax": -10}],
        "sounds": [
            {"event": "A", "files": ["sfx/broken.ogg", "sfx/gone.ogg"], "group": "ui"},
            {"event": "B", "files": ["sfx/broken.ogg"], "group": "ui"}
        ]})"),
        ElementsAre("audio/SoundTable: the file \"sfx/broken.ogg\" cannot be measured: it stops decoding "
                    "part way"));
}

// The committed sounds keep the plan: this reads and measures every file the game plays.
TEST(SoundLoudnessContentTest, TheGamesSoundsKeepTheirBands) {
    // The content folder comes from a macro that the build has to define.
    const std::filesystem::path audio = std::filesystem::path(VELMORA_CONTENT_DIR) / "audio";
    std::vector<std::string> errors;
    const Engine::SoundTable table = Engine::SoundTable::Load(audio / "SoundTable.json", errors);
    ASSERT_THAT(errors, IsEmpty());
    // Called without a callback, so the check measures the real files itself.
    EXPECT_THAT(SoundLoudnessCheck::Check(table, audio), IsEmpty());
}

}  // namespace
}  // namespace Velmora::Tools::Audio
