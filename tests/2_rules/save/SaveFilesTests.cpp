#include "2_rules/save/SaveTestSupport.h"

#include "2_rules/save/CaughtException.h"
#include "2_rules/save/SaveBackups.h"
#include "2_rules/save/SavePaths.h"

#include "1_foundation/engine/Base64.h"
#include "1_foundation/engine/EngineLoop.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/ManualClock.h"

#include <vector>

namespace Velmora::Testing {
namespace {

using Engine::Files;
using Engine::Testing::LogCapture;

// Every error the game-wide emitter raises.
struct RecordedError {
    SerializationErrorKind kind = SerializationErrorKind::None;
    std::optional<CaughtException> exception;
    std::string message;
    std::optional<std::vector<Core::SerializationErrorEntry>> entries;
};

class SaveFilesTest : public SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        subscription = SaveFiles::GameEmitter().OnSerializationError().Subscribe(
            [this](std::exception_ptr _exception, SerializationErrorKind _kind, const std::string& _message,
                   const std::vector<Core::SerializationErrorEntry>* _entries) {
                RecordedError& error = errors.emplace_back();
                error.kind = _kind;
                error.exception = CaughtException::From(_exception);
                error.message = _message;
                if (_entries != nullptr) error.entries = *_entries;
            });
    }

    // The JSON a document of the fake game holds in its file.
    static FakeState StateIn(const std::filesystem::path& _path) {
        const Engine::Json tree = Engine::Json::parse(SaveFileContainer::LoadFromDisk(_path));
        return {tree.at("counter").get<int>(), tree.at("payload").get<std::string>()};
    }

    std::vector<RecordedError> errors;
    Engine::Subscription subscription;
};

TEST_F(SaveFilesTest, ReleaseFilesHoldBase64AndDevelopmentFilesHoldTheJson) {
    const std::string json = R"({"payload": "caf\u00e9 \u00e9t\u00e9"})";
    for (const bool development : {false, true}) {
        SaveFileContainer::SetDevelopmentFormOverride(development);
        const std::filesystem::path path = SavePaths::GetSaveStateFullPath();
        EXPECT_EQ(path,
                  dir.Path() / "saves" / "save0" / (development ? "saved_data_unobfuscated" : "saved_data"));
        EXPECT_EQ(SavePaths::PreviousRunStatePath().filename(),
                  development ? "runstate_data_unobfuscated_previous" : "runstate_data_previous");
        ASSERT_TRUE(Files::CreateDirectories(path.parent_path()));

        SaveFileContainer::SaveOnDisk(path, json, SaveFormatForcedMode::None);
        const std::string raw = Read(path);
        EXPECT_EQ(raw == json, development);
        if (!development) {
            EXPECT_EQ(Engine::Base64::DecodeText(raw), json);
        }
        EXPECT_EQ(SaveFileContainer::LoadFromDisk(path), json);

        // A forced form wins over the build's.
        SaveFileContainer::SaveOnDisk(path, json, SaveFormatForcedMode::ForceUnobfuscated);
        EXPECT_EQ(Read(path), json);
        SaveFileContainer::SaveOnDisk(path, json, SaveFormatForcedMode::ForceObfuscated);
        EXPECT_EQ(Read(path), Engine::Base64::EncodeText(json));
    }
    SaveFileContainer::SetDevelopmentFormOverride(false);
    Write(SavePaths::GetRunStateFullPath(), "{not base64}");
    EXPECT_THROW(SaveFileContainer::LoadFromDisk(SavePaths::GetRunStateFullPath()), std::runtime_error);
    EXPECT_THROW(SaveFileContainer::LoadFromDisk(dir / "missing"), std::runtime_error);
    EXPECT_EQ(SavePaths::GetBaseSaveDirectory(true), dir.Path() / "betaSaves");
}

TEST_F(SaveFilesTest, SavesGoThroughTmpAndKeepAPreviousCopyFromTheFirstOn) {
    game.profile = FakeState{1, "first"};
    ASSERT_TRUE(SaveFiles::Save(nullptr));
    SaveFiles::WaitForSaves();
    EXPECT_EQ(StateIn(SavePaths::GetSaveStateFullPath()), (FakeState{1, "first"}));
    EXPECT_FALSE(Files::Exists(SavePaths::SaveStateTmpPath()));
    // The first save's previous copy is the first save itself, in a file of its own: damage done
    // to the document in place leaves it whole.
    EXPECT_EQ(StateIn(SavePaths::PreviousSaveStatePath()), (FakeState{1, "first"}));
    EXPECT_NE(std::filesystem::hard_link_count(SavePaths::PreviousSaveStatePath()), 2u);
    EXPECT_FALSE(Files::Exists(SavePaths::GetRunStateFullPath()));
    EXPECT_EQ(Engine::StoredSettings::GetString(SaveFiles::LAST_LOCAL_SAVE_TIMESTAMP),
              "2026-12-27T20:00:00.0000000Z");

    game.profile = FakeState{2, "second"};
    game.run = FakeState{7, "run"};
    ASSERT_TRUE(SaveFiles::Save(nullptr));
    SaveFiles::WaitForSaves();
    EXPECT_EQ(StateIn(SavePaths::GetSaveStateFullPath()), (FakeState{2, "second"}));
    EXPECT_EQ(StateIn(SavePaths::PreviousSaveStatePath()), (FakeState{1, "first"}));
    EXPECT_EQ(StateIn(SavePaths::GetRunStateFullPath()), (FakeState{7, "run"}));
    EXPECT_EQ(StateIn(SavePaths::PreviousRunStatePath()), (FakeState{7, "run"}));
    EXPECT_FALSE(Files::Exists(SavePaths::RunStateTmpPath()));

    // The run ended: the next save deletes its file.
    game.run.reset();
    LogCapture log;
    log.Expect("Unable to find ConfigurationHolder in the scene", 10);
    ASSERT_TRUE(SaveFiles::Save(nullptr));
    SaveFiles::WaitForSaves();
    EXPECT_FALSE(Files::Exists(SavePaths::GetRunStateFullPath()));
    EXPECT_TRUE(log.Contains("No run state, deleting run state file."));
    EXPECT_TRUE(errors.empty());

    // Override data writes its texts instead of the live game's.
    SerializableStateData data;
    FakeDocument<false> document;
    document.state = {9, "cloud"};
    data.saveStateJson = document.ToJson();
    ASSERT_TRUE(SaveFiles::Save(&data));
    EXPECT_EQ(StateIn(SavePaths::GetSaveStateFullPath()), (FakeState{9, "cloud"}));
    EXPECT_EQ(game.profileWrites, 3);
}

TEST_F(SaveFilesTest, AFailedWriteOrReReadIsReportedAndKeepsTheOldDocument) {
    logCapture.Expect("SaveSaveStateError", 2);
    logCapture.Expect("SaveRunStateError");
    logCapture.Expect("does not read back as a whole document: ");
    logCapture.Expect("saves/save0/saved_data_unobfuscated_tmp: No space left on device");
    logCapture.Expect("parse error at line 2, column 24");
    game.profile = FakeState{1, "old"};
    game.run = FakeState{1, "old run"};
    ASSERT_TRUE(SaveFiles::Save(nullptr));
    SaveFiles::WaitForSaves();
    const std::string oldProfile = Read(SavePaths::GetSaveStateFullPath());
    const std::string oldRun = Read(SavePaths::GetRunStateFullPath());

    const struct {
        const char* what;
        int failReads;  // reads of the fake game that give none: the profile's re-read first
        bool shortWrite;
        SerializationErrorKind kind;
    } cases[] = {
        {"profile re-read gives no document", 1, false, SerializationErrorKind::SaveSaveStateError},
        {"profile written short", 0, true, SerializationErrorKind::SaveSaveStateError},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        errors.clear();
        game.profile = FakeState{2, "new"};
        game.failReads = c.failReads;
        if (c.shortWrite) Files::FailNextWriteAfter(10);
        // Handed to the writer; its error comes back on the main thread, once the save is written.
        EXPECT_TRUE(SaveFiles::Save(nullptr));
        SaveFiles::WaitForSaves();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].kind, c.kind);
        EXPECT_EQ(errors[0].message, "SaveSaveStateError");
        EXPECT_TRUE(errors[0].exception.has_value());
        EXPECT_EQ(Read(SavePaths::GetSaveStateFullPath()), oldProfile);
        EXPECT_EQ(Read(SavePaths::GetRunStateFullPath()), oldRun);
        EXPECT_TRUE(Files::Exists(SavePaths::SaveStateTmpPath()));
    }

    // The profile goes through, the run's re-read fails: the new profile stays, the old run too.
    errors.clear();
    game.failReads = 0;
    game.run = FakeState{2, "new run"};
    SerializableStateData data;
    data.saveStateJson = game.SaveStateToJson();
    data.runStateJson = game.RunStateToJson();
    (*data.runStateJson)[0] = '[';  // no longer the document
    std::vector<SerializationErrorKind> dataErrors;
    Engine::Subscription own = data.OnSerializationError().Subscribe(
        [&](std::exception_ptr, SerializationErrorKind _kind, const std::string&,
            const std::vector<Core::SerializationErrorEntry>*) { dataErrors.push_back(_kind); });
    EXPECT_FALSE(SaveFiles::Save(&data));
    EXPECT_EQ(dataErrors, std::vector{SerializationErrorKind::SaveRunStateError});
    EXPECT_TRUE(errors.empty());  // the override data reports through itself
    EXPECT_EQ(StateIn(SavePaths::GetSaveStateFullPath()), (FakeState{2, "new"}));
    EXPECT_EQ(Read(SavePaths::GetRunStateFullPath()), oldRun);
}

TEST_F(SaveFilesTest, NoSaveWithoutAProfileOrWhileALoadErrorAwaitsTheAnswer) {
    logCapture.Expect("Save file is not valid Base64: ");
    logCapture.Expect("Error during save loading");
    EXPECT_FALSE(SaveFiles::Save(nullptr));
    EXPECT_FALSE(Files::Exists(SavePaths::GetMainSaveDirectory()));

    // A broken profile with a previous one: the answer is pending once someone shows the error.
    SaveFileContainer::SetDevelopmentFormOverride(false);
    Write(SavePaths::GetSaveStateFullPath(), "broken");
    Write(SavePaths::PreviousSaveStatePath(), "previous");
    EXPECT_FALSE(SaveFiles::LoadFromFiles(nullptr));
    EXPECT_TRUE(SaveFiles::LoadErrorDecisionPending());
    EXPECT_FALSE(SaveFiles::Save(nullptr));
    EXPECT_EQ(Read(SavePaths::PreviousSaveStatePath()), "previous");
    EXPECT_EQ(Read(SavePaths::GetSaveStateFullPath()), "broken");
    SaveFiles::ResolveLoadErrorDecision();
    EXPECT_TRUE(SaveFiles::Save(nullptr));
    SaveFiles::WaitForSaves();

    // In confined mode nothing is written and the save counts as done.
    GameConfig::SetGameInConfinedMode(true);
    game.profile = FakeState{5, "confined"};
    EXPECT_TRUE(SaveFiles::Save(nullptr));
    EXPECT_EQ(StateIn(SavePaths::GetSaveStateFullPath()), FakeState{});
}

TEST_F(SaveFilesTest, ANonBase64RunFileLoadsTheProfileWithoutARunAndBacksUp) {
    logCapture.Expect("Save file is not valid Base64: ");
    logCapture.Expect("Error during save loading");
    SaveFileContainer::SetDevelopmentFormOverride(false);
    game.profile = FakeState{3, "profile"};
    game.run = FakeState{4, "run"};
    ASSERT_TRUE(SaveFiles::Save(nullptr));
    SaveFiles::WaitForSaves();
    ASSERT_TRUE(SaveFiles::Save(nullptr));  // a "_previous" of each too
    SaveFiles::WaitForSaves();
    Write(SavePaths::GetRunStateFullPath(), "this is {not} base64!");

    EXPECT_FALSE(SaveFiles::LoadFromFiles(nullptr));
    EXPECT_EQ(game.profile, (FakeState{3, "profile"}));
    EXPECT_FALSE(game.run.has_value());
    EXPECT_EQ(game.refreshes, 1);
    EXPECT_EQ(Read(SavePaths::GetRunStateFullPath()), "this is {not} base64!");

    const std::vector<std::filesystem::path> backups =
        Files::ListDirectories(SavePaths::GetMainSaveDirectory());
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(backups[0].filename(), "backup_2026-12-27T200000");
    std::vector<std::string> names;
    for (const auto& file : Files::ListFiles(backups[0])) names.push_back(file.filename().string());
    EXPECT_EQ(names, (std::vector<std::string>{"runstate_data", "runstate_data_previous", "saved_data",
                                               "saved_data_previous"}));
    EXPECT_EQ(Read(backups[0] / "runstate_data"), "this is {not} base64!");

    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].kind, SerializationErrorKind::LoadRunStateError);
    EXPECT_EQ(errors[0].message, "Error during save loading");
    EXPECT_TRUE(errors[0].exception.has_value());
    EXPECT_FALSE(errors[0].entries.has_value());
}

TEST_F(SaveFilesTest, AFailedProfileKeepsAnIntactRunDropsABrokenOneAndALaterVersionTouchesNothing) {
    logCapture.Expect("Save error: counter", 2);
    logCapture.Expect("expected integer, found string", 2);
    logCapture.Expect(
        "Save error: Your save file version is incompatible with the current version of the game");
    game.profile = FakeState{3, "profile"};
    game.run = FakeState{4, "run"};
    ASSERT_TRUE(SaveFiles::Save(nullptr));
    SaveFiles::WaitForSaves();

    // A profile whose reading logs an error: a new profile, a backup with the error dump; the run
    // reads whole, so its file stays for the previous profile (it is not used with the new one).
    Engine::Json tree =
        Engine::Json::parse(SaveFileContainer::LoadFromDisk(SavePaths::GetSaveStateFullPath()));
    tree["counter"] = "three";
    SaveFileContainer::SaveOnDisk(SavePaths::GetSaveStateFullPath(), tree.dump(), SaveFormatForcedMode::None);
    EXPECT_FALSE(SaveFiles::LoadFromFiles(nullptr));
    EXPECT_EQ(game.profile, FakeState{});
    EXPECT_EQ(game.newProfiles, 1);
    EXPECT_FALSE(game.run.has_value());
    EXPECT_TRUE(Files::Exists(SavePaths::GetSaveStateFullPath()));
    EXPECT_EQ(StateIn(SavePaths::GetRunStateFullPath()), (FakeState{4, "run"}));
    const std::filesystem::path backup = SavePaths::GetMainSaveDirectory("backup_2026-12-27T200000");
    EXPECT_TRUE(Files::Exists(backup / SavePaths::GetRunStateFullPath().filename()));
    EXPECT_NE(Read(backup / "savestate_errors.txt").find("counter"), std::string::npos);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].kind, SerializationErrorKind::LoadSaveStateError);
    EXPECT_FALSE(errors[0].exception.has_value());
    ASSERT_TRUE(errors[0].entries.has_value());

    // A broken run beside the broken profile goes (to the backup only).
    ASSERT_TRUE(Files::DeleteRecursive(backup));
    SaveFiles::ResolveLoadErrorDecision();
    Write(SavePaths::GetRunStateFullPath(), "{ not a run");
    errors.clear();
    EXPECT_FALSE(SaveFiles::LoadFromFiles(nullptr));
    EXPECT_FALSE(Files::Exists(SavePaths::GetRunStateFullPath()));
    EXPECT_EQ(Read(backup / SavePaths::GetRunStateFullPath().filename()), "{ not a run");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].kind, SerializationErrorKind::LoadSaveStateError);

    // A profile of a later version: reported, nothing backed up or deleted.
    ASSERT_TRUE(Files::DeleteRecursive(backup));
    SaveFiles::ResolveLoadErrorDecision();
    game.run = FakeState{4, "run"};
    ASSERT_TRUE(SaveFiles::Save(nullptr));
    SaveFiles::WaitForSaves();
    tree["counter"] = 3;
    tree["saveVersion"] = "3.0.2";
    SaveFileContainer::SaveOnDisk(SavePaths::GetSaveStateFullPath(), tree.dump(), SaveFormatForcedMode::None);
    errors.clear();
    EXPECT_FALSE(SaveFiles::LoadFromFiles(nullptr));
    EXPECT_TRUE(Files::Exists(SavePaths::GetRunStateFullPath()));
    EXPECT_TRUE(Files::ListDirectories(SavePaths::GetMainSaveDirectory()).empty());
    ASSERT_EQ(errors.size(), 1u);
    ASSERT_TRUE(errors[0].entries && !errors[0].entries->empty());
    EXPECT_EQ(errors[0].entries->front().errorType, Core::SerializationErrorType::IncompatibleLaterVersion);

    // Both fine: the profile and the run are back, nothing reported.
    SaveFiles::ResolveLoadErrorDecision();
    game.profile = FakeState{5, "fine"};
    game.run = FakeState{4, "run"};
    ASSERT_TRUE(SaveFiles::Save(nullptr));
    SaveFiles::WaitForSaves();
    errors.clear();
    EXPECT_TRUE(SaveFiles::LoadFromFiles(nullptr));
    EXPECT_EQ(game.profile, (FakeState{5, "fine"}));
    EXPECT_EQ(game.run, (FakeState{4, "run"}));
    EXPECT_TRUE(errors.empty());
}

TEST_F(SaveFilesTest, ScheduledSavesMergeAndRunInRealTimeWhilePaused) {
    game.profile = FakeState{1, "scheduled"};
    Engine::Time::SetTimeScale(0);
    for (int i = 0; i < 10; ++i) {
        SaveFiles::ScheduleSave();
        Step(0.03f);
    }
    EXPECT_EQ(game.profileWrites, 0);
    EXPECT_TRUE(SaveFiles::IsSavePending());
    for (int i = 0; i < 10; ++i) Step(0.03f);
    EXPECT_EQ(game.profileWrites, 1);
    EXPECT_FALSE(SaveFiles::IsSavePending());
    for (int i = 0; i < 40; ++i) Step(0.05f);
    EXPECT_EQ(game.profileWrites, 1);

    // An immediate save replaces the pending one.
    SaveFiles::ScheduleSave();
    EXPECT_TRUE(SaveFiles::ImmediateSave());
    EXPECT_EQ(game.profileWrites, 2);
    for (int i = 0; i < 20; ++i) Step(0.05f);
    EXPECT_EQ(game.profileWrites, 2);

    // A direct save ends the pending one too.
    SaveFiles::ScheduleSave();
    EXPECT_TRUE(SaveFiles::Save(nullptr));
    EXPECT_FALSE(SaveFiles::IsSavePending());
    for (int i = 0; i < 20; ++i) Step(0.05f);
    EXPECT_EQ(game.profileWrites, 3);

    // Two immediate saves within half a second of the game's clock are reported, and both still
    // save; the wall clock does not count (headless frames run faster than it).
    LogCapture log;
    log.Allow("Time span between two immediate saves");
    log.Expect("Unable to find ConfigurationHolder in the scene", 8);
    EXPECT_TRUE(SaveFiles::ImmediateSave());
    EXPECT_FALSE(log.Contains("Time span between two immediate saves"));
    Engine::DateTime::SetNowOverride(
        Engine::DateTime::UtcNow().AddTicks(3600 * Engine::DateTime::ticksPerSecond));
    Step(0.2f);
    EXPECT_TRUE(SaveFiles::ImmediateSave());
    EXPECT_EQ(game.profileWrites, 5);
    EXPECT_TRUE(log.Contains("Time span between two immediate saves must be greater than 0.5 seconds."));
}

// Saves asked for back to back are written one after the other, the last one last; ending the
// game waits for the save being written and delivers its outcome.
TEST_F(SaveFilesTest, SavesWriteInTurnAndQuittingWaitsForTheLastOne) {
    for (int i = 1; i <= 3; ++i) {
        game.profile = FakeState{i, "turn"};
        game.run = FakeState{10 + i, "turn"};
        ASSERT_TRUE(SaveFiles::Save(nullptr));
    }
    EXPECT_EQ(game.profileWrites, 3);  // every document is built on the frame that asks
    Engine::ManualClock clock(1.0f / 60.0f);
    Engine::EngineLoop loop(clock);
    loop.Shutdown();
    EXPECT_FALSE(SaveFiles::IsWritingSave());
    EXPECT_EQ(StateIn(SavePaths::GetSaveStateFullPath()), (FakeState{3, "turn"}));
    EXPECT_EQ(StateIn(SavePaths::GetRunStateFullPath()), (FakeState{13, "turn"}));
    EXPECT_EQ(Engine::StoredSettings::GetString(SaveFiles::LAST_LOCAL_SAVE_TIMESTAMP),
              "2026-12-27T20:00:00.0000000Z");
    EXPECT_TRUE(errors.empty());
}

// Waited for (as a replay waits for its saves), saves asked for back to back are each written
// before the next is built, so the previous copies hold the one before the last; the last counts
// as being written until its frame ends, and as written from the next frame on. Otherwise a save
// still waiting for the writer gives way to a newer one, and whether one is still being written
// depends on how the writer's thread is scheduled.
TEST_F(SaveFilesTest, WaitedForSavesEachReachTheirFilesAndEndWithTheirFrame) {
    SaveFiles::SetWaitsForWrites(true);
    for (int i = 1; i <= 3; ++i) {
        game.profile = FakeState{i, "turn"};
        game.run = FakeState{10 + i, "turn"};
        ASSERT_TRUE(SaveFiles::Save(nullptr));
    }
    EXPECT_TRUE(SaveFiles::IsWritingSave()) << "in the frame it was handed over";
    Engine::Time::BeginFrame(1.0f / 60.0f, 1.0 / 60.0);
    EXPECT_FALSE(SaveFiles::IsWritingSave()) << "in the next frame";
    EXPECT_EQ(StateIn(SavePaths::GetSaveStateFullPath()), (FakeState{3, "turn"}));
    EXPECT_EQ(StateIn(SavePaths::PreviousSaveStatePath()), (FakeState{2, "turn"}));
    EXPECT_EQ(StateIn(SavePaths::GetRunStateFullPath()), (FakeState{13, "turn"}));
    EXPECT_EQ(StateIn(SavePaths::PreviousRunStatePath()), (FakeState{12, "turn"}));
    SaveFiles::WaitForSaves();
    EXPECT_TRUE(errors.empty());
}

TEST_F(SaveFilesTest, BackupsPreviousFilesBetaSavesAndDeletion) {
    game.profile = FakeState{1, "first"};
    game.run = FakeState{1, "run"};
    ASSERT_TRUE(SaveFiles::Save(nullptr));
    SaveFiles::WaitForSaves();
    game.profile = FakeState{2, "second"};
    ASSERT_TRUE(SaveFiles::Save(nullptr));
    SaveFiles::WaitForSaves();

    // Folders of the same second get a counter; the latest four are attached to reports.
    std::vector<std::filesystem::path> folders;
    for (int i = 0; i < 3; ++i) folders.push_back(SaveBackups::BackupSaves(std::nullopt, std::nullopt));
    EXPECT_EQ(folders[1].filename(), "backup_2026-12-27T200000_2");
    EXPECT_EQ(folders[2].filename(), "backup_2026-12-27T200000_3");
    AdvanceClock(-3600);
    folders.insert(folders.begin(), SaveBackups::BackupSaves(std::nullopt, std::nullopt));
    AdvanceClock(7200);
    folders.push_back(SaveBackups::BackupSaves(std::nullopt, std::nullopt));
    folders.push_back(SaveBackups::BackupSaves(std::nullopt, std::nullopt));
    std::vector<std::filesystem::path> expected;
    for (std::size_t i = 2; i < folders.size(); ++i) {
        for (auto& file : Files::ListFiles(folders[i])) expected.push_back(file);
    }
    EXPECT_EQ(expected.size(), 4u * 4u);  // the documents and their previous versions
    EXPECT_EQ(SaveBackups::GetBackupedStates(SaveBackups::MAX_BACKUPED_FILES), expected);

    // The previous documents back in place, once.
    EXPECT_TRUE(SaveBackups::UsePreviousSaveState());
    EXPECT_EQ(StateIn(SavePaths::GetSaveStateFullPath()), (FakeState{1, "first"}));
    EXPECT_FALSE(SaveBackups::UsePreviousSaveState());
    EXPECT_TRUE(SaveBackups::UsePreviousRunState());
    EXPECT_FALSE(Files::Exists(SavePaths::PreviousRunStatePath()));
    EXPECT_FALSE(SaveBackups::UsePreviousRunState());

    // Beta saves taken over: the normal slot is backed up as "_classic" first.
    const std::filesystem::path betaProfile = SavePaths::GetSaveStateFullPath({}, true);
    Write(betaProfile, Read(SavePaths::GetSaveStateFullPath()));
    game.profile = FakeState{3, "beta"};
    SerializableStateData beta;
    beta.saveStateJson = game.SaveStateToJson();
    SaveFileContainer::SaveOnDisk(betaProfile, beta.saveStateJson, SaveFormatForcedMode::None);
    ASSERT_TRUE(SaveBackups::HasBetaSaves());
    ASSERT_TRUE(SaveBackups::UseBetaAndBackupClassicSave());
    EXPECT_FALSE(Files::Exists(SavePaths::GetBaseSaveDirectory(true)));
    EXPECT_EQ(StateIn(SavePaths::GetSaveStateFullPath()), (FakeState{3, "beta"}));
    EXPECT_EQ(StateIn(SavePaths::GetMainSaveDirectory("backup_2026-12-27T210000_classic") /
                      SavePaths::GetSaveStateFullPath().filename()),
              (FakeState{1, "first"}));

    // Deleting the save removes the slot with its backups and starts a new profile.
    SaveFiles::DeleteSave();
    EXPECT_FALSE(Files::Exists(SavePaths::GetMainSaveDirectory()));
    EXPECT_EQ(game.profile, FakeState{});
    EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace Velmora::Testing
