/*
 * Runs SoundLinkCheck::Check over a small link table, audio table and temporary folder, and
 * compares its messages word for word and in order. SetUp builds the data for each test from JSON
 * text, and any reading error stops the test before its body runs. The moments passed in stand for
 * what the game fires, so one call covers the path from moment to row, from row to event, and from
 * event to file. A second test checks the list of named moments against all link names.
 */
#include "1_foundation/tools/SoundLinkCheck.h"

#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/JsonRecord.h"
#include "1_foundation/engine/SoundTable.h"
#include "1_foundation/tools/WwiseEventLinks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace Velmora::Tools::Audio {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A small link table and audio table, with one file on disk, that break each rule once.
class SoundLinkCheckTest : public ::testing::Test {
protected:
    // The link numbers pair up with the moments below: 24 is FightVictory, 25 FightDefeat, 9
    // ExpeditionStart and 10 ExpeditionCommandoDies. Changing a number here moves the row to
    // another moment and changes the expected messages.
    void SetUp() override {
        folder = std::filesystem::path(testing::TempDir()) / "sound-link-check";
        std::filesystem::create_directories(folder / "sfx");
        // The temporary stream closes at the end of the statement, so the file is on disk before
        // Check looks for it. One byte is enough, as this check asks for presence and not for
        // sound.
        std::ofstream(folder / "sfx/shot.ogg") << "x";
        std::vector<std::string> errors;
        Engine::JsonRecord::FromJson(Engine::Json::parse(R"({
            "silentOnPurpose": ["HullRepaired", "FightVictory"],
            "descriptors": [
                {"linkName": 24, "wwiseEvent": "Victory"},
                {"linkName": 25, "wwiseEvent": ""},
                {"linkName": 9, "wwiseEvent": "Unlisted"},
                {"linkName": 10, "wwiseEvent": "LostFile"},
                {"componentKey": "asset=weapons/laser|weapon", "wwiseEvent": "Shot"},
                {"componentKey": "scene/door", "trigger": 1, "wwiseEvent": "DoorMissing"}
            ]})"),
                                     links, &errors);
        links.OnAfterDeserialize();
        // A fatal failure in SetUp keeps the test body from running on a half-read table.
        ASSERT_THAT(errors, IsEmpty());
        table = Engine::SoundTable::FromJson(Engine::Json::parse(R"({
            "sounds": [
                {"event": "Shot", "files": ["sfx/shot.ogg"]},
                {"event": "Victory", "files": ["sfx/shot.ogg"]},
                {"event": "LostFile", "files": ["sfx/gone.ogg"]}
            ],
            "music": [{"event": "Calm", "track": "music/none.ogg"}]})"),
                                             "SoundTable.json", errors);
        ASSERT_THAT(errors, IsEmpty());
    }

    std::filesystem::path folder;
    WwiseEventLinks links;
    Engine::SoundTable table;
};

TEST_F(SoundLinkCheckTest, EveryMomentFiredResolvesToASoundOrIsSilentOnPurpose) {
    const std::vector<std::string> moments = {
        "FightVictory",                  // silent on purpose, yet it has a sound
        "FightDefeat",                   // a row without an event
        "ExpeditionStart",               // its event has no entry
        "ExpeditionCommandoDies",        // its event's file is not there
        "HullRepaired",                  // no row, silent on purpose: fine
        "OfficerDies",                   // no row at all
        "asset=weapons/laser|weapon",    // fine
        "asset=weapons/missile|weapon",  // a weapon class without a row
    };
    // Messages follow the order of the moments, then come rows that no moment reached. Eight
    // moments give six messages, because HullRepaired and the laser are fine, and the door row
    // adds the seventh.
    EXPECT_THAT(
        SoundLinkCheck::Check(links, table, folder, moments),
        ElementsAre("Wwise/WwiseEventLinks: \"FightVictory\" is listed as silent on purpose but has a "
                    "sound event",
                    "Wwise/WwiseEventLinks: the row of \"FightDefeat\" has no sound event",
                    "audio/SoundTable: the sound event \"Unlisted\" of \"ExpeditionStart\" has no entry",
                    "audio/SoundTable: the sound event \"LostFile\" plays the file \"sfx/gone.ogg\", "
                    "which is missing",
                    "Wwise/WwiseEventLinks: the moment \"OfficerDies\" has no row and is not listed as "
                    "silent on purpose",
                    "Wwise/WwiseEventLinks: the moment \"asset=weapons/missile|weapon\" has no row and is "
                    "not listed as silent on purpose",
                    // a scene component's row that no moment of the code reached
                    "audio/SoundTable: the sound event \"DoorMissing\" of \"scene/door\" has no entry"));
}

TEST_F(SoundLinkCheckTest, TheNamedMomentsAreEveryLinkButTheComponentMarker) {
    const std::vector<std::string> names = SoundLinkCheck::NamedMoments();
    EXPECT_EQ(std::count(names.begin(), names.end(), "FightVictory"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "COMPONENT_LINK"), 0);
    // The size check catches any other name that gets lost, which the two counts above would not
    // notice.
    EXPECT_EQ(names.size(), AllWwiseEventLinkNames().size() - 1);
}

}  // namespace
}  // namespace Velmora::Tools::Audio
