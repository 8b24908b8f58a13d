#include "8_program/app/ScriptedPlay.h"

#include "1_foundation/engine/Json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace Velmora::App::Testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The player's own bug report from the main menu of a game with a run in progress: F8 opens the
// form, the summary and the description are typed (Return goes from one to the other), and Send
// (clicked) files the report in the data folder; Escape or the pad's B drops it.
class BugReportFormFlow : public ScriptedPlayTest {
protected:
    BugReportFormFlow() : ScriptedPlayTest("velmora-reportform-") {}

    RunResult Run(const std::string& _script, int _frames, const std::filesystem::path& _shot = {}) {
        CopyFixture("WithRun");
        return PlayWith(_frames, {.script = TestDataPath(_script), .shot = _shot});
    }

    std::vector<std::filesystem::path> ReportFolders() const {
        std::vector<std::filesystem::path> folders;
        const std::filesystem::path root = data / "bugreports";
        if (!std::filesystem::is_directory(root)) return folders;
        for (const auto& entry : std::filesystem::directory_iterator(root))
            if (entry.is_directory()) folders.push_back(entry.path());
        return folders;
    }
};

TEST_F(BugReportFormFlow, TheTypedReportIsSentWithTheSavesAndAScreenshot) {
    const RunResult run = Run("ReportSend.json", 280, folder / "sent.png");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.err, Not(HasSubstr("[Error]")));
    EXPECT_THAT(run.err, Not(HasSubstr("[Assert]")));

    const std::vector<std::filesystem::path> reports = ReportFolders();
    ASSERT_EQ(reports.size(), 1u) << run.err;
    const std::filesystem::path report = reports.front();
    const Engine::Json record = Engine::Json::parse(ReadWhole(report / "report.json"));
    EXPECT_EQ(record.at("summary").get<std::string>(), "[rc]Fleet froze after a jump");
    std::string description;
    for (const auto& field : record.at("fields"))
        if (field.at("name") == "Description") description = field.at("value").get<std::string>();
    // Typed angle brackets are kept as typed; Backspace took the full stop off.
    EXPECT_EQ(description, "Second jump <east>, the map stayed on screen!");
    EXPECT_THAT(ReadWhole(report / "PlayerData.txt"), HasSubstr("[meta_playmode, NORMAL]"));
    EXPECT_TRUE(std::filesystem::is_regular_file(report / "Console.txt"));
    EXPECT_TRUE(std::filesystem::is_regular_file(report / "saved_data"));
    EXPECT_TRUE(std::filesystem::is_regular_file(report / "runstate_data"));
    int screenshots = 0;
    for (const auto& entry : std::filesystem::directory_iterator(report))
        if (entry.path().extension() == ".png") ++screenshots;
    EXPECT_EQ(screenshots, 1) << "the frame under the form, taken as it opened";
    // Gameplay input is back once the report is closed: the game went on to its last frame.
    EXPECT_TRUE(std::filesystem::exists(folder / "sent.png"));
}

TEST_F(BugReportFormFlow, ACancelledReportLeavesNothingAndTheNextFormStartsEmpty) {
    // Dropped by Escape, then by the pad's B; the third, sent by Return twice, is the only one.
    const RunResult run = Run("ReportCancel.json", 280);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.err, Not(HasSubstr("[Error]")));
    const std::vector<std::filesystem::path> reports = ReportFolders();
    ASSERT_EQ(reports.size(), 1u) << run.err;
    const Engine::Json record = Engine::Json::parse(ReadWhole(reports.front() / "report.json"));
    EXPECT_EQ(record.at("summary").get<std::string>(), "[rc]Only this");
    for (const auto& field : record.at("fields")) {
        if (field.at("name") == "Description") {
            EXPECT_EQ(field.at("value").get<std::string>(), "");
        }
    }
}

TEST_F(BugReportFormFlow, TheFormShowsWhatIsTyped) {
    const std::filesystem::path shot = folder / "form.png";
    const RunResult run = Run("ReportTyped.json", 232, shot);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ExpectLooksLike(shot, "BugReportForm.png");
}

}  // namespace
}  // namespace Velmora::App::Testing
