#include "8_program/app/ScriptedPlay.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace Velmora::App::Testing {
namespace {

using ::testing::HasSubstr;

// Files a player may have edited, damaged or been handed: nested far too deep, holding a number no
// double holds, or far bigger than the game ever writes. Each file the game reads has its own
// documented answer; none of them crashes the game or costs the player a save.
class HostileFiles : public ScriptedPlayTest {
protected:
    HostileFiles() : ScriptedPlayTest("velmora-hostile-") {}

    RunResult Run(int _frames, const std::vector<std::string>& _extra = {}) {
        return PlayWith(_frames, {.args = _extra, .deadlineSeconds = 60.0});
    }

    // Every file of the save slot, by path, as bytes.
    std::map<std::filesystem::path, std::string> Slot() const {
        std::map<std::filesystem::path, std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(data / "saves"))
            if (entry.is_regular_file()) files[entry.path()] = ReadWhole(entry.path());
        return files;
    }

    std::filesystem::path SaveFile(const char* _name) const { return data / "saves" / "save0" / _name; }

    // The hostile text of a fault, written over `_file`.
    void Plant(const std::string& _fault, const std::filesystem::path& _file) const {
        std::filesystem::create_directories(_file.parent_path());
        std::ofstream out(_file, std::ios::binary | std::ios::trunc);
        if (_fault == "oversized") {
            // Plain JSON, 9 MB: above the 8 MB any save or settings file may hold.
            out << "[0";
            for (int i = 0; i < 4'500'000; ++i) out << ",0";
            out << "]";
        } else {
            out << ReadWhole(TestDataPath("Hostile/" + _fault + ".json"));
        }
    }
};

// What the game answers to each fault in each file, fault by fault: a damaged save offers its
// previous copy (taken by Return), settings start from their defaults, a content file keeps the
// game from starting, a replay script is refused before the game starts. The slot is untouched
// wherever the game does not start.
TEST_F(HostileFiles, EachFileGivesItsDocumentedAnswerAndNoSaveIsLost) {
    struct Fault {
        std::string name;
        std::string reason;      // how the JSON reading names it
        std::string saveReason;  // how a save's reading names it (a save file is measured first)
    };
    const std::vector<Fault> faults = {
        {"deep", "nested deeper than 256 levels", "nested deeper than 256 levels"},
        {"huge", "number out of range: 1e309", "number out of range: 1e309"},
        {"oversized", "more than the", "too big"}};
    for (const Fault& fault : faults) {
        // --- The profile and the run: the load error offers the previous copy, which loads.
        for (const char* document : {"saved_data_unobfuscated", "runstate_data_unobfuscated"}) {
            SCOPED_TRACE(fault.name + " in " + document);
            CopyFixture("WithRun");
            const std::filesystem::path file = SaveFile(document);
            const std::string previous = ReadWhole(file);
            std::filesystem::copy_file(file, file.string() + "_previous");
            Plant(fault.name, file);
            const RunResult run = Run(400, {"--replay", TestDataPath("AnswerQuestion.json").string()});
            ASSERT_EQ(run.exitCode, 0) << run.err;
            EXPECT_THAT(run.err, HasSubstr(document[0] == 's' ? "LoadSaveStateError" : "LoadRunStateError"));
            EXPECT_THAT(run.err, HasSubstr(fault.saveReason));
            EXPECT_EQ(ReadWhole(file), previous) << "the previous copy is back in the document's place";
        }
        // --- Settings: the game starts on its defaults and says why.
        {
            SCOPED_TRACE(fault.name + " in the settings");
            CopyFixture("WithRun");
            Plant(fault.name, data / "config" / "settings.json");
            const auto slot = Slot();
            const RunResult run = Run(60);
            ASSERT_EQ(run.exitCode, 0) << run.err;
            EXPECT_THAT(run.err, HasSubstr("Stored settings are damaged, starting without them"));
            EXPECT_THAT(run.err, HasSubstr(fault.reason));
            EXPECT_EQ(Slot(), slot);
        }
        // --- A content file: the game refuses to start, with the loader's error.
        {
            SCOPED_TRACE(fault.name + " in a content file");
            CopyFixture("WithRun");
            const std::filesystem::path content = CopyContent();
            Plant(fault.name, content / "definitions" / "Squadrons.json");
            const auto slot = Slot();
            const RunResult run = Run(60, {"--content-dir", content.string()});
            EXPECT_EQ(run.exitCode, 1) << run.err;
            EXPECT_THAT(run.err, HasSubstr("the game's configuration did not load"));
            EXPECT_THAT(run.err, HasSubstr("definitions/Squadrons.json"));
            EXPECT_EQ(Slot(), slot);
        }
        // --- A replay script: refused with exit status 2 before anything starts.
        {
            SCOPED_TRACE(fault.name + " in a replay script");
            CopyFixture("WithRun");
            const std::filesystem::path script = folder / "script.json";
            Plant(fault.name, script);
            const auto slot = Slot();
            const RunResult run = Run(60, {"--replay", script.string()});
            EXPECT_EQ(run.exitCode, 2) << run.err;
            if (fault.name != "oversized") {
                EXPECT_THAT(run.err, HasSubstr(fault.reason));
            }
            EXPECT_EQ(Slot(), slot);
        }
    }
}

// Without its configuration the game does not start, and never judges the player's saves against
// a configuration that is not there: the slot stays byte for byte as it was.
TEST_F(HostileFiles, WithoutItsConfigurationTheGameRefusesToStartAndLeavesTheSlot) {
    struct Case {
        const char* what;
        std::string text;  // empty: the file is missing
        const char* error;
    };
    const std::string whole = ReadWhole(std::filesystem::path(VELMORA_CONTENT_DIR) / "Configuration.json");
    const std::vector<Case> cases = {
        {"missing", "", "Configuration.json: missing or unreadable"},
        {"truncated", whole.substr(0, whole.size() / 2), "Configuration.json:"},
        {"overflowing", "{\"startingBattleshipIds\": [\"player-empire\"], \"x\": 1e309}",
         "number out of range: 1e309"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CopyFixture("WithRun");
        const std::filesystem::path content = CopyContent();
        if (c.text.empty()) {
            std::filesystem::remove(content / "Configuration.json");
        } else {
            std::ofstream(content / "Configuration.json", std::ios::binary | std::ios::trunc) << c.text;
        }
        const auto slot = Slot();
        const RunResult run = Run(240, {"--content-dir", content.string()});
        EXPECT_EQ(run.exitCode, 1) << run.err;
        EXPECT_THAT(run.err, HasSubstr("the game's configuration did not load"));
        EXPECT_THAT(run.err, HasSubstr(c.error));
        EXPECT_EQ(Slot(), slot);
    }
}

// The other files the game ships with, one of each kind: damaged, each keeps the game from
// starting with its reader's error, naming the file (and, for a text file, the line and the
// column), and the slot stays byte for byte as it was. Without the check at the start, a damaged
// input configuration left no key or pad button working, a scene layout a screen that never
// opened, the font table every text as boxes, a language pack every text as its key, and the
// others an error in the middle of play (an animation, a state machine or a timeline that does
// not run, an icon drawn as a stand-in, a sound that plays nothing).
TEST_F(HostileFiles, ADamagedShippedFileRefusesTheStartWithItsReadersErrorAndLeavesTheSlot) {
    struct Case {
        const char* file;
        const char* error;  // after the file's name
    };
    const Case cases[] = {
        {"input/InputConfiguration.json", ":[0-9]+:[0-9]+: parse error"},
        {"input/maps/KeyboardDefault.json", ":[0-9]+:[0-9]+: parse error"},
        {"scenes/CommandCenter.json", ":[0-9]+:[0-9]+: parse error"},
        {"fonts/Fonts.json", ":[0-9]+:[0-9]+: parse error"},
        {"fonts/HoloCloneNumber.json", ":[0-9]+:[0-9]+: parse error"},
        {"LanguagePacks/EN_TranslationPack.json", ":[0-9]+:[0-9]+: parse error"},
        {"LanguagePacksEvents/FR_TranslationPack.json", ":[0-9]+:[0-9]+: parse error"},
        {"animations/AnimatedDialogView.json", ":[0-9]+:[0-9]+: parse error"},
        {"fsm/Fight.json", ":[0-9]+:[0-9]+: parse error"},
        {"icons/fuel.json", ":[0-9]+:[0-9]+: parse error"},
        {"fight/FightViewTemplates.json", ":[0-9]+:[0-9]+: parse error"},
        {"skeletons/OfficerFigure.json", ":[0-9]+:[0-9]+: parse error"},
        {"timelines/CS001_Rurirav_TheAwakening.json", ":[0-9]+:[0-9]+: parse error"},
        {"materials/stellar/sun-yellow-dwarf.json", ":[0-9]+:[0-9]+: parse error"},
        {"audio/SoundTable.json", ":[0-9]+:[0-9]+: parse error"},
        {"Wwise/WwiseEventLinks.json", ":[0-9]+:[0-9]+: parse error"},
        {"PlatformOverrideFallbacks.json", ":[0-9]+:[0-9]+: parse error"},
        {"audio/music/calm.ogg", ": it is cut short"},
        {"sprites/recap/FightStart.png", "\": "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        CopyFixture("WithRun");
        const std::filesystem::path content = CopyContent();
        const std::string whole = ReadWhole(content / c.file);
        ASSERT_FALSE(whole.empty());
        // Cut in its middle: a text stops at a line and column, a sound before its last page, a
        // picture before its end.
        std::ofstream(content / c.file, std::ios::binary | std::ios::trunc)
            << whole.substr(0, whole.size() / 2);
        const auto slot = Slot();
        const RunResult run = Run(240, {"--content-dir", content.string()});
        EXPECT_EQ(run.exitCode, 1) << run.err;
        EXPECT_THAT(run.err,
                    HasSubstr("velmora: a file the game ships with is damaged; the game cannot start"));
        EXPECT_THAT(run.err, ::testing::ContainsRegex(std::string(c.file) + c.error));
        EXPECT_EQ(Slot(), slot);
    }
}

}  // namespace
}  // namespace Velmora::App::Testing
