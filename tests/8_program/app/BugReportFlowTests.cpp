/*
 * Plays the game on a broken run and checks what lands under "bugreports" in the data folder, once
 * with consent and once without. Each test copies its fixture, plays it through the shared Run,
 * then reads the log and the report folders left on disk. The fixture has to be in place before
 * Run, which copies none itself.
 */
#include "8_program/app/ScriptedPlay.h"

#include "1_foundation/engine/Json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace Velmora::App::Testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

// The game started on a data folder whose run document is broken: the save error files its
// automatic bug report into the data folder when the player agreed to data processing, and
// files nothing otherwise. Nothing leaves the machine either way.
class BugReportFlow : public ScriptedPlayTest {
protected:
    BugReportFlow() : ScriptedPlayTest("velmora-bugreport-") {}

    RunResult Run() {
        return PlayWith(400, {.script = TestDataPath("AnswerQuestion.json"), .deadlineSeconds = 60.0});
    }

    // Lists only the direct subfolders, in no particular order, so a caller may take the first one
    // only after checking that there is exactly one.
    std::vector<std::filesystem::path> ReportFolders() const {
        std::vector<std::filesystem::path> folders;
        const std::filesystem::path root = data / "bugreports";
        // A run that filed nothing may leave no root folder, and iterating a missing directory
        // would throw instead of giving an empty list.
        if (!std::filesystem::is_directory(root)) return folders;
        for (const auto& entry : std::filesystem::directory_iterator(root))
            if (entry.is_directory()) folders.push_back(entry.path());
        return folders;
    }
};

TEST_F(BugReportFlow, ABrokenRunWithConsentFilesOneReportWithTheSavesAndTheirBackups) {
    CopyFixture("BrokenRun");
    const RunResult run = Run();
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.err, HasSubstr("LoadRunStateError"));
    EXPECT_THAT(run.err, Not(HasSubstr("Save error not reported")));
    EXPECT_THAT(run.err, Not(HasSubstr("Cannot Initialize Debug Shortcuts")));

    const std::vector<std::filesystem::path> reports = ReportFolders();
    // Has to stop the test on failure, as front() on an empty vector is undefined.
    ASSERT_EQ(reports.size(), 1u) << run.err;
    const std::filesystem::path report = reports.front();
    const Engine::Json record = Engine::Json::parse(ReadWhole(report / "report.json"));
    EXPECT_THAT(record.at("summary").get<std::string>(),
                StartsWith("[rc][1x][auto][saveError]LoadRunStateError"));
    std::set<std::string> fields;
    for (const auto& field : record.at("fields")) fields.insert(field.at("name").get<std::string>());
    // Compares the whole set of names, so an additional field fails as surely as a missing one; a
    // repeated name would go unnoticed.
    EXPECT_EQ(fields, (std::set<std::string>{"Description", "Game.Mode", "Game.lang", "Game.FullVersionId",
                                             "Game.IsDebugShortcutActive"}));
    EXPECT_EQ(record.at("dimensions").size(), 2u);

    EXPECT_TRUE(std::filesystem::is_regular_file(report / "PlayerData.txt"));
    EXPECT_TRUE(std::filesystem::is_regular_file(report / "Console.txt"));
    EXPECT_THAT(ReadWhole(report / "saved_data"), HasSubstr("\"PromotedSaveVersion\""));
    // The broken document went into a backup folder, which the report carries under its own name.
    bool brokenRunAttached = false;
    for (const auto& attachment : record.at("attachments")) {
        const std::string name = attachment.at("name").get<std::string>();
        // Only names with a folder part are backups: "runstate_data" alone is skipped,
        // "some-folder/runstate_data" is checked.
        if (name.find('/') == std::string::npos) continue;
        EXPECT_TRUE(std::filesystem::is_regular_file(report / attachment.at("file").get<std::string>()))
            << name;
        if (name.find("runstate_data") != std::string::npos &&
            ReadWhole(report / attachment.at("file").get<std::string>()).find("[broken") != std::string::npos)
            brokenRunAttached = true;
    }
    EXPECT_TRUE(brokenRunAttached) << record.at("attachments").dump(2);
    EXPECT_THAT(ReadWhole(report / "PlayerData.txt"), HasSubstr("[meta_playmode, NORMAL]"));
}

TEST_F(BugReportFlow, WithoutConsentNoReportIsFiled) {
    CopyFixture("BrokenRunNoConsent");
    const RunResult run = Run();
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The load error must show here too, otherwise the missing report could simply mean that the
    // run loaded well.
    EXPECT_THAT(run.err, HasSubstr("LoadRunStateError"));
    EXPECT_THAT(run.err, HasSubstr("Save error not reported"));
    EXPECT_TRUE(ReportFolders().empty());
    // Stricter than the empty list above, which an existing but empty root would also give: the
    // root itself must not be created.
    EXPECT_FALSE(std::filesystem::exists(data / "bugreports"));
}

}  // namespace
}  // namespace Velmora::App::Testing
