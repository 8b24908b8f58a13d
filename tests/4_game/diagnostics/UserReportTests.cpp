/*
 * Follows bug reports from preparation to delivery. AdaptUserReport fills a report with player
 * data, log, saves, backups and fields, asks the service for a screenshot, and keeps the report in
 * progress until BugReportClosed. The earlier tests use HeldShotService, which withholds the
 * screenshot so that the state before and after it can be checked. The later ones register
 * LocalBugReportService and read the folder it writes. That service answers on the next frame, so
 * tests that need its answer step the time and tick the tweens by hand.
 */
#include "4_game/diagnostics/DiagnosticsTestSupport.h"

#include "1_foundation/engine/Files.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/PngFile.h"
#include "1_foundation/engine/StoredSettings.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/Tweens.h"
#include "2_rules/save/ISerializationErrorHandler.h"
#include "2_rules/save/ISerializationErrorHandlerExtensions.h"
#include "2_rules/save/SavePaths.h"
#include "4_game/diagnostics/LocalBugReportService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Velmora::Platform::DiagnosticsTesting {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A service whose screenshot answers wait until the test gives them.
class HeldShotService : public IBugReportService {
public:
    // Answers within the call and keeps the pointer, so a test can reach the report it handed out.
    void CreateReport(std::function<void(std::shared_ptr<BugReport>)> _onCreated) override {
        created = std::make_shared<BugReport>();
        _onCreated(created);
    }
    void TakeScreenshot(int _maxWidth, int _maxHeight, std::function<void(Engine::Image)> _onTaken) override {
        requestedSize = {_maxWidth, _maxHeight};
        // Holds one request: a second before GiveShot replaces the first, whose callback then
        // never runs.
        pendingShot = std::move(_onTaken);
    }
    // Stores a copy, so later changes to the report do not show in `sent`, and answers "sent"
    // within the call, unlike the local service.
    void Send(const BugReport& _report, std::function<void(bool)> _onSent) override {
        sent.push_back(_report);
        if (_onSent) _onSent(true);
    }
    // Leads back into the ordinary preparation without a continuation, so a report made through
    // this service gets the same data as any other.
    void AdaptUserReport(const std::shared_ptr<BugReport>& _report) override {
        UserReportVelxSpecifics::AdaptUserReport(_report, nullptr);
    }
    void BugReportClosed() override { UserReportVelxSpecifics::BugReportClosed(); }

    void GiveShot(int _width, int _height) {
        // The callback is taken out before it runs, so a new request made inside it is kept, and a
        // further GiveShot without a request does nothing.
        auto answer = std::exchange(pendingShot, nullptr);
        if (answer) answer(Engine::Image(_width, _height));
    }

    std::shared_ptr<BugReport> created;
    std::pair<int, int> requestedSize{0, 0};
    std::function<void(Engine::Image)> pendingShot;
    std::vector<BugReport> sent;
};

// Lists `name`, not `fileName`: for a backup only the name carries the folder.
std::vector<std::string> AttachmentNames(const BugReport& _report) {
    std::vector<std::string> names;
    for (const BugReportAttachment& attachment : _report.attachments) names.push_back(attachment.name);
    return names;
}

class UserReports : public DiagnosticsTest {
protected:
    void SetUp() override {
        DiagnosticsTest::SetUp();
        // Set after the base SetUp, which resets UserReportVelxSpecifics. The service is a member,
        // so it outlives the reset in TearDown.
        UserReportVelxSpecifics::SetService(&service);
    }
    // A backup folder of the slot holding one file.
    void MakeBackup(const std::string& _folder, const std::string& _file) {
        const std::filesystem::path folder = SavePaths::GetMainSaveDirectory() / _folder;
        std::filesystem::create_directories(folder);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(Engine::Files::WriteAllText(folder / _file, "kept " + _folder));
    }
    HeldShotService service;
};

// Six backup folders: the four whose names sort highest, ignoring case, are attached, each file
// under "<folder>/<file>"; the report is in progress and announced.
TEST_F(UserReports, APreparedReportCarriesThePlayerDataTheLogTheSavesAndTheFourNewestBackups) {
    // Writes the profile to disk; the "saved_data" attachment comes from this file.
    GameState::ImmediateSave();
    // The mixed case tells the two sort orders apart. Ignoring case, the last four are c, D, e and
    // F. Compared byte by byte, capitals come before small letters, and the last four would be F,
    // a, c and e.
    for (const char* folder : {"backup_a", "backup_B", "backup_c", "backup_D", "backup_e", "backup_F"})
        MakeBackup(folder, "saved_data");
    int opened = 0;
    const Engine::Subscription openedSubscription =
        UserReportVelxSpecifics::OnBugReportOpened().Subscribe([&] { ++opened; });
    auto report = std::make_shared<BugReport>();
    report->summary = "[form]";
    // Missing from the list expected below: preparation replaces the attachments the form brought
    // instead of adding to them.
    report->attachments.push_back({"form.txt", "form.txt", "text/plain", {}});
    // Feeds the last field checked below, which turns the answer into the text "True".
    DiagnosticsQueries::SetDebugShortcutsActiveQuery([] { return true; });
    ASSERT_TRUE(UserReportVelxSpecifics::AdaptUserReport(report, nullptr));

    // The prefix goes in front and the form's own summary stays.
    EXPECT_EQ(report->summary, "[rc][form]");
    EXPECT_THAT(AttachmentNames(*report),
                ElementsAre("PlayerData.txt", "Console.txt", "saved_data", "backup_c/saved_data",
                            "backup_D/saved_data", "backup_e/saved_data", "backup_F/saved_data"));
    // Index 3 is backup_c/saved_data: the folder is part of its name but not of its file name.
    EXPECT_EQ(report->attachments[3].fileName, "saved_data");
    EXPECT_EQ(report->attachments[2].contentType, "application/json");
    const std::string playerData(report->attachments[0].data.begin(), report->attachments[0].data.end());
    EXPECT_THAT(playerData, HasSubstr("[meta_playmode, NORMAL],\r\n"));
    EXPECT_EQ(report->dimensions.size(), 2u);
    ASSERT_EQ(report->fields.size(), 4u);
    EXPECT_EQ(report->fields[0].first, "Game.Mode");
    EXPECT_EQ(report->fields[3], (std::pair<std::string, std::string>{"Game.IsDebugShortcutActive", "True"}));
    EXPECT_TRUE(UserReportVelxSpecifics::ReportInProgress());
    EXPECT_EQ(opened, 1);
    // The shot is asked for during preparation, limited to 1920 a side, the largest size
    // RemoveInvalidScreenshots keeps.
    EXPECT_EQ(service.requestedSize, (std::pair<int, int>{1920, 1920}));

    int closed = 0;
    const Engine::Subscription closedSubscription =
        UserReportVelxSpecifics::OnBugReportClosed().Subscribe([&] { ++closed; });
    UserReportVelxSpecifics::BugReportClosed();
    EXPECT_FALSE(UserReportVelxSpecifics::ReportInProgress());
    EXPECT_EQ(closed, 1);
}

// With a run in progress its document is attached too; without a save folder "Error.txt" says so.
TEST_F(UserReports, TheRunDocumentComesWithARunAndAMissingSaveFolderIsNamedInErrorTxt) {
    // Nothing has been saved yet, so the save folder does not exist. That does not end the
    // preparation, as an unreadable backup does: it still returns true and records the problem as
    // an attachment.
    auto withoutFolder = std::make_shared<BugReport>();
    ASSERT_TRUE(UserReportVelxSpecifics::AdaptUserReport(withoutFolder, nullptr));
    EXPECT_THAT(AttachmentNames(*withoutFolder), ElementsAre("PlayerData.txt", "Console.txt", "Error.txt"));
    const std::string error(withoutFolder->attachments[2].data.begin(),
                            withoutFolder->attachments[2].data.end());
    EXPECT_THAT(error, HasSubstr("[Backuped_States_Directory, "));

    ASSERT_NE(StartRun(), nullptr);
    // Creates the save folder, so Error.txt is gone from the second report and the two saved
    // documents take its place.
    ASSERT_TRUE(GameState::Save());
    // The first report was never closed; one in progress does not keep another from being
    // prepared.
    auto withRun = std::make_shared<BugReport>();
    ASSERT_TRUE(UserReportVelxSpecifics::AdaptUserReport(withRun, nullptr));
    EXPECT_THAT(AttachmentNames(*withRun),
                ElementsAre("PlayerData.txt", "Console.txt", "saved_data", "runstate_data"));
}

// Screenshots below 512 or above 1920 on a side go; the rest keep their order and the oldest go
// until two remain, before and (with a continuation) after the new one arrives.
TEST_F(UserReports, ScreenshotsOutsideTheirSizesGoAndAtMostTwoOfTheNewestStay) {
    struct ShotCase {
        int width;
        int height;
        bool kept;
    };
    // Both limits are inclusive and one bad side is enough: 512 and 1920 stay, while 511 or 1921
    // on either side drops the picture.
    const std::vector<ShotCase> sizes = {{512, 1920, true}, {511, 800, false},   {800, 1921, false},
                                         {1920, 512, true}, {1921, 1921, false}, {512, 511, false}};
    BugReport sizesOnly;
    for (const ShotCase& c : sizes) sizesOnly.screenshots.emplace_back(c.width, c.height);
    UserReportVelxSpecifics::RemoveInvalidScreenshots(sizesOnly);
    std::vector<std::pair<int, int>> kept;
    for (const Engine::Image& shot : sizesOnly.screenshots) kept.emplace_back(shot.width, shot.height);
    EXPECT_EQ(kept, (std::vector<std::pair<int, int>>{{512, 1920}, {1920, 512}}));

    for (const bool withContinuation : {false, true}) {
        SCOPED_TRACE(withContinuation ? "with a continuation" : "without");
        auto report = std::make_shared<BugReport>();
        // Traced by width: 600, 700, 800 is cut to 700, 800 during preparation. The new 900 makes
        // three, and only with a continuation is the list cut again, to 800, 900.
        for (int width : {600, 700, 800}) report->screenshots.emplace_back(width, 600);
        int continued = 0;
        std::function<void()> continuation;
        // Without this assignment the std::function stays empty, which stands for no continuation.
        if (withContinuation) continuation = [&] { ++continued; };
        ASSERT_TRUE(UserReportVelxSpecifics::AdaptUserReport(report, continuation));
        ASSERT_EQ(report->screenshots.size(), 2u);
        EXPECT_EQ(report->screenshots.front().width, 700);
        service.GiveShot(900, 600);
        ASSERT_EQ(report->screenshots.size(), withContinuation ? 2u : 3u);
        EXPECT_EQ(report->screenshots.back().width, 900);
        // The continuation runs once, and only after the screenshot has arrived.
        EXPECT_EQ(continued, withContinuation ? 1 : 0);
        // Ends the report so that the second pass does not start with one in progress.
        UserReportVelxSpecifics::BugReportClosed();
    }
}

// The silent report goes out with its own summary and description once its screenshot came, and
// closes itself.
TEST_F(UserReports, TheSilentReportGoesOutAfterItsScreenshotAndClosesItself) {
    UserReportVelxSpecifics::SendSilentReport();
    EXPECT_TRUE(UserReportVelxSpecifics::ReportInProgress());
    EXPECT_TRUE(service.sent.empty()) << "it waits for its screenshot";
    // Everything left happens inside this call: the shot is added, the report is sent, and the
    // immediate "sent" answer closes it. At 1280 by 720 the picture is within the size limits and
    // is kept.
    service.GiveShot(1280, 720);
    ASSERT_EQ(service.sent.size(), 1u);
    EXPECT_EQ(service.sent[0].summary, "[rc][direct][debug no user message]");
    // The description comes first, in the place where an ordinary report has Game.Mode.
    EXPECT_EQ(service.sent[0].fields.front(),
              (std::pair<std::string, std::string>{
                  "Description", "Bug report sent with force command, no message attached"}));
    EXPECT_EQ(service.sent[0].screenshots.size(), 1u);
    EXPECT_FALSE(UserReportVelxSpecifics::ReportInProgress());
}

// A backup that cannot be read ends the preparation: not in progress, not announced.
TEST_F(UserReports, AnUnreadableBackupEndsThePreparation) {
    BugReport report;
    log.Expect("Bug report not prepared");
    // The folder was never created, so reading fails. The call returns false and must leave no
    // partly filled attachment behind.
    EXPECT_FALSE(UserReportVelxSpecifics::AddBackupedFilesToReport(
        report, {(dataDirectory.Path() / "backup_gone" / "saved_data").string()}));
    EXPECT_TRUE(report.attachments.empty());
    EXPECT_FALSE(UserReportVelxSpecifics::ReportInProgress());
}

// The local service keeps each report as a folder of the data directory and answers "sent" on
// the next frame; attachment names that would leave the folder are kept inside it.
TEST_F(UserReports, TheLocalServiceKeepsTheReportAsAFolderAndAnswersOnTheNextFrame) {
    LocalBugReportService local;
    local.Register();
    // Larger than the limit asked for below: 2400 by 1200 is scaled by 0.8 to 1920 by 960, keeping
    // its proportions.
    local.SetFrameSource([] { return std::optional<Engine::Image>(Engine::Image(2400, 1200)); });
    BugReport report;
    report.summary = "[rc]summary";
    report.fields = {{"Description", "what happened"}};
    report.dimensions = {{"Game.version", "1.0"}};
    report.attachments.push_back({"PlayerData.txt", "PlayerData.txt", "text/plain", {'o', 'k'}});
    // This one keeps the subfolder given in its name. The next, whose name and file name both
    // climb upwards, ends up as plain escape.txt in the report's folder.
    report.attachments.push_back({"backup_1/saved_data", "saved_data", "text/plain", {'b'}});
    report.attachments.push_back({"../outside", "../../escape.txt", "text/plain", {'x'}});
    // The local service answers before the call returns, so the report can be checked on the next
    // line.
    local.TakeScreenshot(1920, 1920,
                         [&report](Engine::Image _shot) { report.screenshots.push_back(std::move(_shot)); });
    ASSERT_EQ(report.screenshots.size(), 1u);
    EXPECT_EQ(report.screenshots[0].width, 1920);
    EXPECT_EQ(report.screenshots[0].height, 960);

    std::optional<bool> answer;
    local.Send(report, [&answer](bool _sent) { answer = _sent; });
    EXPECT_FALSE(answer.has_value()) << "the answer comes on the next frame";
    // The files are already on disk when Send returns; only the answer is delayed.
    const std::filesystem::path root = dataDirectory.Path() / "bugreports";
    ASSERT_TRUE(std::filesystem::is_directory(root));
    // The folder's name is not known here. The scratch directory starts empty and one report was
    // sent, so the first entry is the right one.
    const std::filesystem::path folder = std::filesystem::directory_iterator(root)->path();
    const Engine::Json record = Engine::Json::parse(*Engine::Files::ReadAllText(folder / "report.json"));
    EXPECT_EQ(record.at("summary"), "[rc]summary");
    EXPECT_EQ(record.at("fields")[0].at("value"), "what happened");
    EXPECT_EQ(*Engine::Files::ReadAllText(folder / "PlayerData.txt"), "ok");
    EXPECT_EQ(*Engine::Files::ReadAllText(folder / "backup_1" / "saved_data"), "b");
    EXPECT_EQ(*Engine::Files::ReadAllText(folder / "escape.txt"), "x");
    EXPECT_FALSE(std::filesystem::exists(dataDirectory.Path() / "outside"));
    std::string error;
    // Screenshot files are numbered from 1.
    const auto shot = Engine::PngFile::Read(folder / "screenshot-1.png", error);
    ASSERT_TRUE(shot) << error;
    EXPECT_EQ(shot->width, 1920);

    // No game loop runs in a test, so the next frame is made by hand: the time moves on, then the
    // tick lets the waiting answer through.
    Engine::Time::BeginFrame(0.016f, 0.016f);
    Engine::Tweens::Tick();
    EXPECT_EQ(answer, std::optional<bool>(true));
}

// Without a picture to give (a headless game), the silent report still goes out, without a
// screenshot, and closes on the next frame, so gameplay input comes back.
TEST_F(UserReports, WithoutAPictureTheSilentReportStillGoesOutAndCloses) {
    LocalBugReportService local;
    // Replaces the HeldShotService from SetUp. No frame source is set, so there is no picture to
    // take.
    local.Register();
    UserReportVelxSpecifics::SendSilentReport();
    const std::filesystem::path root = dataDirectory.Path() / "bugreports";
    ASSERT_TRUE(std::filesystem::is_directory(root));
    const std::filesystem::path folder = std::filesystem::directory_iterator(root)->path();
    const Engine::Json record = Engine::Json::parse(*Engine::Files::ReadAllText(folder / "report.json"));
    EXPECT_EQ(record.at("summary"), "[rc][direct][debug no user message]");
    EXPECT_TRUE(record.at("screenshots").empty());
    // The report is already written, but it stays in progress until the answer arrives with the
    // frame below.
    EXPECT_TRUE(UserReportVelxSpecifics::ReportInProgress()) << "closed when the service answers";
    Engine::Time::BeginFrame(0.016f, 0.016f);
    Engine::Tweens::Tick();
    EXPECT_FALSE(UserReportVelxSpecifics::ReportInProgress());
}

// Ignores the error dialog's callbacks; the automatic report is filed without help from them.
class SilentHandler : public ISerializationErrorHandler {
public:
    void OnSerializationErrorNotifCb() override {}
    void OnSaveStateLoadErrorConfirmCb(bool) override {}
    void OnRunStateLoadErrorConfirmCb(bool) override {}
    void OnLaterIncompatibleVersionDroppedCb() override {}
};

// A save error files its automatic report through the registered local service only with consent.
TEST_F(UserReports, ASaveErrorFilesItsReportThroughTheLocalServiceOnlyWithConsent) {
    LocalBugReportService local;
    local.Register();
    SilentHandler handler;
    log.Allow("Save error dialog with no screen to show it");
    const std::filesystem::path root = dataDirectory.Path() / "bugreports";
    // Refusal has to come first: the report folder stays on disk once written, so after a pass
    // with consent the check that it does not exist would fail.
    for (const int consent : {0, 1}) {
        SCOPED_TRACE(consent);
        Engine::StoredSettings::SetInt(ISerializationErrorHandlerExtensions::DATA_PROCESSING_SETTING,
                                       consent);
        const std::vector<Core::SerializationErrorEntry> none;
        ISerializationErrorHandlerExtensions::HandleSerializationError(
            handler, nullptr, SerializationErrorKind::SaveRunStateError, "disk full", &none);
        EXPECT_EQ(std::filesystem::exists(root), consent == 1);
        // No frame is stepped here, so this report does not wait for the service's answer as the
        // silent one does.
        EXPECT_FALSE(UserReportVelxSpecifics::ReportInProgress()) << "closed right after sending";
    }
    // Only the pass with consent wrote a report, so the first entry is that one.
    const std::filesystem::path folder = std::filesystem::directory_iterator(root)->path();
    const Engine::Json record = Engine::Json::parse(*Engine::Files::ReadAllText(folder / "report.json"));
    // The summary ends with the name of the error kind; the message "disk full" is not part of it.
    EXPECT_EQ(record.at("summary"), "[rc][1x][auto][saveError]SaveRunStateError");
    // The fixture's TearDown resets neither of these, and the stored consent would otherwise reach
    // later tests.
    ISerializationErrorHandlerExtensions::Reset();
    Engine::StoredSettings::Reset();
}

}  // namespace
}  // namespace Velmora::Platform::DiagnosticsTesting
