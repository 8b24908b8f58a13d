/*
 * Checks what follows a failed save or load: the dialog the player gets, the report sent out, and
 * what the answer does to the files on disk. Recording doubles take the place of the dialog
 * presenter, the report service and the error handler. The fixture installs the first two in
 * ISerializationErrorHandlerExtensions, and Handle passes the third along with each failure. The
 * presenter holds on to the dialog's callback until a test calls Answer, so the dialog can be
 * examined before its answer acts. The last test removes the presenter and drives SaveFiles with
 * files on disk instead.
 */
#include "2_rules/save/SaveTestSupport.h"

#include "2_rules/save/IBugReportService.h"
#include "2_rules/save/LoggingSerializationErrorHandler.h"
#include "2_rules/save/SaveBackups.h"
#include "2_rules/save/SaveErrorDialog.h"
#include "2_rules/save/SavePaths.h"

#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/Device.h"
#include "1_foundation/tools/i18n.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace Velmora::Testing {
namespace {

using Engine::Testing::LogCapture;
using Tools::Internationalization::i18n;

// Display returns without answering, so Handle finishes first and the answer comes later, as it
// would from a player.
class RecordingPresenter : public ISaveErrorDialogPresenter {
public:
    void Display(const SaveErrorDialog& _dialog, std::function<void(bool)> _onClosed) override {
        dialogs.push_back(_dialog);
        // Only the newest callback is kept: a dialog shown on top of an unanswered one takes its
        // place.
        onClosed = std::move(_onClosed);
    }
    // Answers the dialog shown last; false when nobody listens.
    bool Answer(bool _confirmed) {
        // A dialog may come with an empty callback, and calling an empty std::function would
        // throw, so this is told to the test as false.
        if (!onClosed) return false;
        // The callback leaves the member before it runs, so an answer that opens another dialog
        // can store a new callback without destroying the running one. The explicit nullptr is
        // needed because a moved-from std::function has no defined content.
        auto answer = std::move(onClosed);
        onClosed = nullptr;
        answer(_confirmed);
        return true;
    }
    std::vector<SaveErrorDialog> dialogs;
    std::function<void(bool)> onClosed;
};

// Creates the report within the call, so the sender needs no waiting and a test can look at the
// sent list as soon as Handle returns.
class RecordingReports : public IBugReportService {
public:
    void CreateReport(std::function<void(std::shared_ptr<BugReport>)> _onCreated) override {
        _onCreated(std::make_shared<BugReport>());
    }
    void AdaptUserReport(const std::shared_ptr<BugReport>& _report) override {
        // The extra field shows in the field count, which tells a report that passed through here
        // from one that did not.
        _report->fields.emplace_back("Saves", "attached");
    }
    // Never calls back, so a report that waited for its screenshot would not reach Send.
    void TakeScreenshot(int, int, std::function<void(Engine::Image)>) override {}
    // Stores a copy, so later changes to the shared report do not show in the list. The result
    // callback is dropped: the sender never hears whether the report arrived.
    void Send(const BugReport& _report, std::function<void(bool)>) override { sent.push_back(_report); }
    void BugReportClosed() override { ++closed; }
    std::vector<BugReport> sent;
    int closed = 0;
};

// All four callbacks write to one list, so a single comparison proves which one ran, with which
// answer, and that no other ran besides it.
class RecordingHandler : public ISerializationErrorHandler {
public:
    void OnSerializationErrorNotifCb() override { answers.push_back("notif"); }
    void OnSaveStateLoadErrorConfirmCb(bool _confirmed) override {
        answers.push_back(std::string("profile:") + (_confirmed ? "yes" : "no"));
    }
    void OnRunStateLoadErrorConfirmCb(bool _confirmed) override {
        answers.push_back(std::string("run:") + (_confirmed ? "yes" : "no"));
    }
    void OnLaterIncompatibleVersionDroppedCb() override { answers.push_back("dropped"); }
    std::vector<std::string> answers;
};

class SerializationErrorHandlingTest : public SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
        i18n::Reset();
        // The reset comes before the two setters, so that it cannot undo them.
        ISerializationErrorHandlerExtensions::Reset();
        // The presenter and the reports are members of the fixture, so these addresses hold only
        // for the running test.
        ISerializationErrorHandlerExtensions::SetDialogPresenter(&presenter);
        ISerializationErrorHandlerExtensions::SetBugReportService(&reports);
        // Stands for the player's agreement, without which no report goes out; the rate limit test
        // takes it away again at its end.
        Engine::StoredSettings::SetInt("dataProcessingOn", 1);
    }
    void TearDown() override {
        i18n::Reset();
        Engine::ContentPaths::Reset();
        SaveFixture::TearDown();
    }

    // The tests pass either an exception or a list of errors and leave the other null. A later or
    // beta version comes only as a list entry, never as an exception.
    void Handle(std::exception_ptr _exception, SerializationErrorKind _kind,
                const std::vector<Core::SerializationErrorEntry>* _errors = nullptr) {
        ISerializationErrorHandlerExtensions::HandleSerializationError(handler, _exception, _kind, "ignored",
                                                                       _errors);
    }
    // Asks the tested class for the key, so the expectations follow its naming of keys; whether a
    // text exists under that key is checked apart with HasT.
    static std::string Key(SerializationErrorKind _kind, std::string_view _suffix) {
        return ISerializationErrorHandlerExtensions::ErrorKey(_kind, _suffix);
    }

    RecordingPresenter presenter;
    RecordingReports reports;
    RecordingHandler handler;
};

TEST_F(SerializationErrorHandlingTest, EachErrorShowsItsDialogAndHandsTheAnswerOn) {
    // A report of each kind goes out once in 15 minutes: the repeated kinds are held back.
    logCapture.Expect("Error not sent to dev because already sent within 15 minutes", 5);
    using K = SerializationErrorKind;
    // The entry has no detail text; its type alone makes the case a later version.
    const Core::SerializationErrorEntry later{"Load/saveVersion", std::nullopt,
                                              Core::SerializationErrorType::IncompatibleLaterVersion};
    // A later version outranks a previous copy: the case with both set still expects the text
    // without backup and the choice between dropping the save and quitting. Without a backup, a
    // profile uses the key messageWithoutBackup, while a run uses plain message.
    const struct {
        K kind;
        bool previousExists;
        bool laterVersion;
        std::string message;  // key of the text before the error
        std::string confirm;
        std::string dismiss;
        std::string answer;  // what confirming hands on ("" when nobody listens)
    } cases[] = {
        {K::SaveRunStateError, false, false, Key(K::SaveRunStateError, "message"), "global.buttons.ok.label",
         "", "notif"},
        {K::DeleteSaveError, false, false, Key(K::DeleteSaveError, "message"), "global.buttons.ok.label", "",
         "notif"},
        {K::LoadSaveStateError, true, false, Key(K::LoadSaveStateError, "messageWithBackup"),
         Key(K::LoadSaveStateError, "confirmWithBackup"), "", "profile:yes"},
        {K::LoadSaveStateError, false, false, Key(K::LoadSaveStateError, "messageWithoutBackup"),
         "global.buttons.ok.label", "", ""},
        {K::LoadSaveStateError, true, true, Key(K::LoadSaveStateError, "messageWithoutBackup"),
         "serialization.buttons.dropSave.label", "velx.ui.quitButton.label", "dropped"},
        {K::LoadRunStateError, true, false, Key(K::LoadRunStateError, "messageWithBackup"),
         Key(K::LoadRunStateError, "confirmWithBackup"), "", "run:yes"},
        {K::LoadRunStateError, false, false, Key(K::LoadRunStateError, "message"), "global.buttons.ok.label",
         "", ""},
        {K::LoadRunStateError, false, true, Key(K::LoadRunStateError, "message"),
         "serialization.buttons.dropSave.label", "velx.ui.quitButton.label", "dropped"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(ToString(c.kind)) + (c.previousExists ? " with previous" : "") +
                     (c.laterVersion ? " later version" : ""));
        // Each case starts with an empty save folder. The previous copies written for the third
        // case would otherwise make the fourth offer a backup.
        ASSERT_TRUE(Engine::Files::DeleteRecursive(SavePaths::GetMainSaveDirectory()));
        // Both copies are written whatever the kind. Their content is no readable save, so the
        // backup text depends on the file being there and not on what it holds.
        if (c.previousExists) {
            Write(SavePaths::PreviousSaveStatePath(), "p");
            Write(SavePaths::PreviousRunStatePath(), "p");
        }
        presenter.dialogs.clear();
        handler.answers.clear();
        const std::vector<Core::SerializationErrorEntry> entries{later};
        // The six cases without a later version all carry this one text, and the report limit goes
        // by the text, not by the kind. The first is reported and the other five give the five log
        // lines expected above.
        const std::exception_ptr failure = std::make_exception_ptr(std::runtime_error("disk <b>full</b>"));
        Handle(c.laterVersion ? nullptr : failure, c.kind, c.laterVersion ? &entries : nullptr);

        ASSERT_EQ(presenter.dialogs.size(), 1u);
        const SaveErrorDialog& dialog = presenter.dialogs[0];
        // Both sides of the next comparison go through i18n::t, so a missing key could pass unseen
        // there; HasT rules that out.
        EXPECT_TRUE(i18n::HasT(Key(c.kind, "title")));
        EXPECT_EQ(dialog.title, i18n::t(Key(c.kind, "title")));
        EXPECT_TRUE(i18n::HasT(c.message)) << c.message;
        EXPECT_TRUE(dialog.message.starts_with(i18n::t(c.message) + "\n")) << dialog.message;
        EXPECT_EQ(dialog.confirmText, i18n::t(c.confirm));
        EXPECT_EQ(dialog.dismissText, c.dismiss.empty() ? "" : i18n::t(c.dismiss));
        // Only the opening angle brackets are replaced, the closing ones stay. A later version has
        // no exception text, so there is nothing to compare for it.
        if (!c.laterVersion) {
            // The technical text is coloured, and its markup shows as written.
            const std::string title = std::string(ToString(c.kind)) + ": disk <lt>b>full<lt>/b>";
            EXPECT_TRUE(dialog.message.ends_with("<color=#522>" + title + "</color>")) << dialog.message;
        }
        // An empty expected answer means the dialog had no callback: Answer gives false and the
        // handler's list stays empty.
        EXPECT_EQ(presenter.Answer(true), !c.answer.empty());
        EXPECT_EQ(handler.answers, c.answer.empty() ? std::vector<std::string>{} : std::vector{c.answer});
    }
    // The French pack knows the same keys.
    i18n::SetLang("FR");
    for (const auto& c : cases) EXPECT_TRUE(i18n::HasT(c.message)) << c.message;
    EXPECT_TRUE(i18n::HasT("serialization.buttons.dropSave.label"));
}

// Dropping a profile takes the run with it, while dropping a run leaves the profile in place. In
// both passes the run file must turn up in the backup folder.
TEST_F(SerializationErrorHandlingTest, DroppingOrQuittingALaterVersionSave) {
    const std::vector<Core::SerializationErrorEntry> later{
        {"Load/saveVersion", std::nullopt, Core::SerializationErrorType::IncompatibleLaterVersion}};
    for (const bool profile : {true, false}) {
        SCOPED_TRACE(profile ? "profile" : "run");
        Write(SavePaths::GetSaveStateFullPath(), "profile");
        Write(SavePaths::GetRunStateFullPath(), "run");
        // The clock stands still between the passes, so both use the same folder name. A run file
        // left there by the first pass would satisfy the check of the second.
        ASSERT_TRUE(
            Engine::Files::DeleteRecursive(SavePaths::GetMainSaveDirectory("backup_2026-12-27T200000")));
        Handle(
            nullptr,
            profile ? SerializationErrorKind::LoadSaveStateError : SerializationErrorKind::LoadRunStateError,
            &later);
        presenter.Answer(true);
        // Gone in the profile pass, still there in the run pass.
        EXPECT_EQ(Engine::Files::Exists(SavePaths::GetSaveStateFullPath()), !profile);
        EXPECT_FALSE(Engine::Files::Exists(SavePaths::GetRunStateFullPath()));
        EXPECT_TRUE(Engine::Files::Exists(SavePaths::GetMainSaveDirectory("backup_2026-12-27T200000") /
                                          SavePaths::GetRunStateFullPath().filename()));
    }
    EXPECT_TRUE(reports.sent.empty());  // a later version is never reported

    // Quitting leaves both files as they are.
    Write(SavePaths::GetSaveStateFullPath(), "profile");
    // Both files are written anew because the last pass of the loop moved the run away.
    Write(SavePaths::GetRunStateFullPath(), "run");
    Handle(nullptr, SerializationErrorKind::LoadSaveStateError, &later);
    presenter.Answer(false);
    EXPECT_TRUE(Engine::Device::QuitRequested());
    EXPECT_TRUE(Engine::Files::Exists(SavePaths::GetSaveStateFullPath()));
    EXPECT_TRUE(Engine::Files::Exists(SavePaths::GetRunStateFullPath()));
}

// The same failure comes at 0, 60 and 960 seconds: the first and the third are reported, the
// second falls within the 15 minutes and is held back.
TEST_F(SerializationErrorHandlingTest, ReportsAreRateLimitedPerMessageAndNeedTheAgreement) {
    const std::exception_ptr failure = std::make_exception_ptr(std::runtime_error("disk full"));
    Handle(failure, SerializationErrorKind::SaveSaveStateError);
    AdvanceClock(60);
    LogCapture log;
    log.Expect("Error not sent to dev because already sent within 15 minutes");
    log.Expect("Unable to find ConfigurationHolder in the scene", 5);
    Handle(failure, SerializationErrorKind::SaveSaveStateError);
    EXPECT_TRUE(log.Contains("Error not sent to dev because already sent within 15 minutes"));
    // Now 960 seconds after the first report and 900 after the attempt that was held back.
    AdvanceClock(15 * 60);
    Handle(failure, SerializationErrorKind::SaveSaveStateError);
    ASSERT_EQ(reports.sent.size(), 2u);
    EXPECT_EQ(reports.sent[0].summary, "[1x][auto][saveError]SaveSaveStateError: disk full");
    // The number in front is not the total of failures: it says 2x although the third failure has
    // just happened.
    EXPECT_EQ(reports.sent[1].summary, "[2x][auto][saveError]SaveSaveStateError: disk full");
    ASSERT_EQ(reports.sent[0].fields.size(), 2u);
    EXPECT_EQ(reports.sent[0].fields[0].first, "Description");
    EXPECT_EQ(reports.sent[0].fields[0].second, "std::runtime_error: disk full\n");
    // Once for each report sent; the failure held back adds none.
    EXPECT_EQ(reports.closed, 2);
    // Found by the exception's text alone, without the kind. The failure that was held back has
    // its date kept too, hence three.
    EXPECT_EQ(ISerializationErrorHandlerExtensions::Occurrences("disk full")->exceptionDates.size(), 3u);

    // Without an exception every error is reported; a beta version change never is.
    const std::vector<Core::SerializationErrorEntry> damaged{
        {"Load/EnsureGetInt/counter", "not an integer", Core::SerializationErrorType::UnknownErrorType}};
    const std::vector<Core::SerializationErrorEntry> beta{
        {"Load/saveVersion", std::nullopt, Core::SerializationErrorType::BetaVersionChange}};
    // Twice with the clock standing still: both are sent, which makes four reports with the two
    // above, and the beta change adds none.
    Handle(nullptr, SerializationErrorKind::LoadRunStateError, &damaged);
    Handle(nullptr, SerializationErrorKind::LoadRunStateError, &damaged);
    Handle(nullptr, SerializationErrorKind::LoadSaveStateError, &beta);
    ASSERT_EQ(reports.sent.size(), 4u);
    // The second of the two equal reports still says 1x, so errors without an exception are not
    // counted up.
    EXPECT_EQ(reports.sent[3].summary, "[1x][auto][saveError]LoadRunStateError: " + damaged[0].ToString());
    // Three for the exception, two for the damaged run and one for the beta change: a dialog
    // appears whether or not a report goes out.
    EXPECT_EQ(presenter.dialogs.size(), 6u);

    // Only with the player's agreement to data processing.
    for (const bool agreed : {false, true}) {
        // A missing setting counts like a zero. The loop tries the zero first and then no key at
        // all, and the total stays at four.
        if (agreed)
            Engine::StoredSettings::DeleteKey("dataProcessingOn");
        else
            Engine::StoredSettings::SetInt("dataProcessingOn", 0);
        Handle(nullptr, SerializationErrorKind::LoadRunStateError, &damaged);
    }
    EXPECT_EQ(reports.sent.size(), 4u);
}

// With no screen to ask the player, each load-error dialog takes its default answer: the broken
// file stays in its backup, the game starts from the previous save (or without the later
// version's save), it says so in the log, and saving goes on.
TEST_F(SerializationErrorHandlingTest, AHeadlessGameAnswersWithTheDefaultAndSavesAgain) {
    // Which files are damaged before loading, and what the game must hold afterwards; an empty
    // runAfter means no run at all.
    struct Case {
        const char* name;
        bool brokenProfile;
        bool brokenRun;
        bool laterVersion;
        FakeState profileAfter;
        std::optional<FakeState> runAfter;
    };
    // A broken profile costs no intact run: the run gives way to its previous copy only when it is
    // broken itself.
    const Case cases[] = {
        {"broken profile", true, false, false, FakeState{4, "previous profile"}, FakeState{7, "run"}},
        {"broken run", false, true, false, FakeState{5, "profile"}, FakeState{6, "previous run"}},
        {"broken profile and run", true, true, false, FakeState{4, "previous profile"},
         FakeState{6, "previous run"}},
        {"later version", false, false, true, FakeState{}, std::nullopt},
    };
    // A null presenter is what makes the game headless here; the fixture's recording handler takes
    // no part in this test.
    ISerializationErrorHandlerExtensions::SetDialogPresenter(nullptr);
    // Gets its errors through the emitter of SaveFiles, so it has to live as long as the loop that
    // loads.
    LoggingSerializationErrorHandler headless(SaveFiles::GameEmitter());
    // Files are written and read in their encoded form, which is why the plain word written below
    // fails as invalid Base64.
    SaveFileContainer::SetDevelopmentFormOverride(false);
    // A failed ASSERT_TRUE leaves only this lambda and not the whole test.
    auto put = [](const std::filesystem::path& _path, auto _document) {
        ASSERT_TRUE(Engine::Files::CreateDirectories(_path.parent_path()));
        SaveFileContainer::SaveOnDisk(_path, _document.ToJson(), SaveFormatForcedMode::None);
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Engine::Files::DeleteRecursive(SavePaths::GetMainSaveDirectory());
        FakeDocument<false> profile;
        // The four documents count 4, 5, 6 and 7, so the state after loading tells which file it
        // came from.
        profile.state = FakeState{5, "profile"};
        // Only the version differs; the file itself is well formed, so this takes the path of the
        // later version and not that of a damaged file.
        if (test.laterVersion) profile.saveVersion = "9.0.0";
        FakeDocument<false> previousProfile;
        previousProfile.state = FakeState{4, "previous profile"};
        FakeDocument<true> run;
        run.state = FakeState{7, "run"};
        FakeDocument<true> previousRun;
        previousRun.state = FakeState{6, "previous run"};
        if (test.brokenProfile)
            Write(SavePaths::GetSaveStateFullPath(), "broken");
        else
            put(SavePaths::GetSaveStateFullPath(), profile);
        if (test.brokenRun)
            Write(SavePaths::GetRunStateFullPath(), "broken");
        else
            put(SavePaths::GetRunStateFullPath(), run);
        // The previous copies exist in every case, also for the later version, where the empty
        // profile and the missing run prove that they were not used.
        put(SavePaths::PreviousSaveStatePath(), previousProfile);
        put(SavePaths::PreviousRunStatePath(), previousRun);

        LogCapture log;
        // The fake documents ask for a configuration these tests do not load.
        log.Allow("Unable to find ConfigurationHolder in the scene");
        if (test.laterVersion) {
            log.Expect("Save error: Your save file version is incompatible");
            log.Expect("LoadSaveStateError: Error during save loading");
        } else {
            // With both files broken, only the profile's error kind is expected in the log.
            const std::string kind = test.brokenProfile ? "LoadSaveStateError" : "LoadRunStateError";
            log.Expect("Save file is not valid Base64: ");
            log.Expect("Error during save loading ");
            log.Expect(kind +
                       ": Error during save loading (std::runtime_error: Save file is not valid Base64");
        }
        // False although the game has a state by now: the load itself failed, and the default
        // answer has already put the replacement in place.
        EXPECT_FALSE(SaveFiles::LoadFromFiles(nullptr));
        EXPECT_TRUE(log.Contains("Save error dialog with no screen to show it, answered with its default"));
        EXPECT_FALSE(SaveFiles::LoadErrorDecisionPending());
        EXPECT_EQ(game.profile, test.profileAfter);
        EXPECT_EQ(game.run, test.runAfter);
        // The file that failed is kept in a backup folder.
        const auto backedUp = SaveBackups::GetBackupedStates(1);
        // When both are broken, the profile is the one looked for. The comparison goes by file
        // name, as the copy lies in another folder.
        const std::filesystem::path broken =
            test.brokenProfile ? SavePaths::GetSaveStateFullPath() : SavePaths::GetRunStateFullPath();
        EXPECT_TRUE(std::any_of(backedUp.begin(), backedUp.end(), [&](const std::filesystem::path& _file) {
            return _file.filename() == broken.filename();
        }));

        // No document above counts 40, so reading it back proves that this save reached the disk.
        game.profile->counter = 40;
        EXPECT_TRUE(SaveFiles::ImmediateSave());
        // The file must be fully written before it is read back below.
        SaveFiles::WaitForSaves();
        EXPECT_EQ(SaveFiles::TryLoadingSaveState(SavePaths::GetSaveStateFullPath())->Condition(),
                  Core::SerializableStateCondition::Complete);
        // The cast is unchecked; it holds because the profile saved and loaded here is a
        // FakeDocument<false>.
        EXPECT_EQ(static_cast<FakeDocument<false>&>(
                      *SaveFiles::TryLoadingSaveState(SavePaths::GetSaveStateFullPath()))
                      .state.counter,
                  40);
        // Past the next immediate save's spacing and the 15 minutes between reports of one error.
        AdvanceClock(16 * 60.0);
    }
}

}  // namespace
}  // namespace Velmora::Testing
