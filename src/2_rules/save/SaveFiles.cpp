/*
 * Saves, loads and deletes the profile and the run around one shared state: the model, the pending
 * delayed save and the open load-error decision. Save takes the two documents from the model and
 * hands them to SaveWriter; outcomes come back through Deliver, which stores the time or reports
 * the error. Loading waits for the writer, reads the profile and, if that worked, the run. A model
 * must be installed before loading, and saves are skipped while a load error waits for its answer.
 */
#include "2_rules/save/SaveFiles.h"

#include "2_rules/save/ISaveGameModel.h"
#include "2_rules/save/SaveBackups.h"
#include "2_rules/save/SaveFileContainer.h"
#include "2_rules/save/SavePaths.h"
#include "2_rules/save/SaveWriter.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "2_rules/save/CaughtException.h"

#include "1_foundation/engine/DateTime.h"
#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/EngineLoop.h"
#include "1_foundation/engine/Files.h"
#include "1_foundation/engine/MainThreadQueue.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/StoredSettings.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/TweenHandle.h"
#include "1_foundation/engine/Tweens.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

namespace Velmora {

namespace {

using Core::AbstractSerializableSaveData;
using DocumentPtr = std::unique_ptr<AbstractSerializableSaveData>;

constexpr std::string_view kLogContext = "Save";

// The model is borrowed, not owned. It must outlive its use here and in the readers that jobs
// carry to the writer.
struct SaveFilesState {
    ISaveGameModel* model = nullptr;
    SerializationEventEmitter gameEmitter;
    Engine::TweenHandle delayedSaveTween;
    Engine::DateTime lastImmediateSave;
    // When the last immediate save was made on the game's own real-time clock (headless runs count
    // it in frames), so the spacing check holds however fast the frames run.
    double lastImmediateSaveClock = 0.0;
    // Set by a failed LoadFromFiles when somebody listens. A later successful load leaves it as it
    // is, so whoever answers must call ResolveLoadErrorDecision.
    bool loadErrorDecisionPending = false;
    // When set, Save and IsWritingSave wait for the writer, so what they answer depends on frames
    // and not on disk speed.
    bool waitsForWrites = false;
    // The frame the last save was handed to the writer in (a replay's).
    std::int64_t handedOverFrame = -1;
    int failedSaves = 0;
    // Quitting waits for the save being written.
    Engine::Subscription shutdown;
};

SaveFilesState& State() {
    static SaveFilesState state;
    return state;
}

void Log(Engine::LogType _type, std::string_view _text) {
    Engine::PlatformLog::Write(_type, _text, kLogContext);
}

void ThrowIfFailed(bool _ok, const std::string& _error) {
    if (!_ok) throw std::runtime_error(_error);
}

// Throws instead of returning null, so a load without a model ends as an exception that
// AttemptLoad catches.
ISaveGameModel& RequireModel() {
    ISaveGameModel* model = State().model;
    if (model == nullptr) throw std::logic_error("No game model is installed for the save files");
    return *model;
}

// Reports a failed save: an assertion, the exception, then the error to the override data's own
// listeners or to the game's.
void ReportSaveError(std::exception_ptr _exception, SerializationErrorKind _kind,
                     SerializableStateData* _overrideStateData) {
    const std::string message(ToString(_kind));
    Engine::PlatformLog::Assert(message, kLogContext);
    if (const std::optional<CaughtException> caught = CaughtException::From(_exception))
        Log(Engine::LogType::Exception, caught->message);
    if (_overrideStateData != nullptr)
        _overrideStateData->NotifySerializationError(_exception, _kind, message, nullptr);
    else
        State().gameEmitter.NotifySerializationError(_exception, _kind, message, nullptr);
}

// The outcome of one written save, on the main thread: what the writer logged, then the stored
// time of the last save or the error.
void Deliver(SaveWriter::Result& _result) {
    for (const Engine::LogMessage& message : _result.log) Engine::PlatformLog::Deliver(message);
    if (_result.ok) {
        // The time is taken at delivery, so it can lie slightly after the write itself.
        Engine::StoredSettings::SetString(SaveFiles::LAST_LOCAL_SAVE_TIMESTAMP,
                                          Engine::DateTime::UtcNow().ToRoundTripString());
        // This build has no cloud-save handler, so nothing is handed over here.
        return;
    }
    // Raised before the report, so a listener that asks for FailedSaveCount already sees this
    // failure.
    ++State().failedSaves;
    ReportSaveError(_result.exception, _result.kind, _result.overrideData);
}

// The model is captured when the save is made, so a later SetModel does not change a job already
// handed over. Null is checked only when the reader runs, because override data may be saved
// without a model.
SaveWriter::Reader ReaderOf(ISaveGameModel* _model, bool _run) {
    return [_model, _run](std::string_view _json) -> std::unique_ptr<AbstractSerializableSaveData> {
        if (_model == nullptr) throw std::logic_error("No game model is installed for the save files");
        return _run ? _model->ReadRunState(_json) : _model->ReadSaveState(_json);
    };
}

// Results wait for the main thread's next frame, or for whoever waits for the saves first.
void PromptDelivery() {
    // The posted call captures nothing and so depends on no object of the save that asked for it.
    Engine::MainThreadQueue::Post([] { SaveFiles::DeliverFinishedSaves(); });
}

// Gives a path only in a development build whose configuration names a non-empty one; otherwise
// the run is loaded from its normal place.
std::optional<std::filesystem::path> DebugRunStatePath() {
    if (!Engine::Device::IsDevelopmentBuild()) return std::nullopt;
    const Configuration* config = GameConfig::Configuration();
    if (config == nullptr) return std::nullopt;
    std::optional<std::string> path = config->DebugRunStatePath();
    if (!path || path->empty()) return std::nullopt;
    return std::filesystem::path(*path);
}

// One document's load at start-up, with the error it gave.
struct LoadAttempt {
    // True without an exception means that the file was read but gave no document or an incomplete
    // one.
    bool failed = false;
    std::exception_ptr exception;
    std::optional<std::vector<Core::SerializationErrorEntry>> entries;
};

// `_load` returns true for failure. The document is an out parameter so that one read before an
// exception is still there to give its logged errors.
LoadAttempt AttemptLoad(bool (*_load)(DocumentPtr&), DocumentPtr& _document) {
    LoadAttempt attempt;
    try {
        attempt.failed = _load(_document);
        if (attempt.failed && _document != nullptr) attempt.entries = _document->LoggedErrors();
    } catch (const std::exception& e) {
        Log(Engine::LogType::Exception, e.what());
        Engine::PlatformLog::Assert("Error during save loading ", kLogContext);
        attempt.failed = true;
        // Keeps the exception alive beyond this block, for the report that LoadFromFiles sends
        // later.
        attempt.exception = std::current_exception();
        // A document read whole whose rebuild failed carries the cause in its entries too.
        if (_document != nullptr) attempt.entries = _document->LoggedErrors();
    }
    return attempt;
}

// A file fault gives an empty string, so callers cannot tell a missing file from an unreadable
// one.
std::string ReadDecoded(const std::filesystem::path& _path) {
    SaveFiles::WaitForSaves();
    try {
        return SaveFileContainer::LoadFromDisk(_path);
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace

void SaveFiles::SetModel(ISaveGameModel* _model) {
    State().model = _model;
}
ISaveGameModel* SaveFiles::Model() {
    return State().model;
}
SerializationEventEmitter& SaveFiles::GameEmitter() {
    return State().gameEmitter;
}

std::unique_ptr<AbstractSerializableSaveData> SaveFiles::TryLoadingSaveState(
    const std::filesystem::path& _path) {
    // The writer may still be replacing this very file; waiting makes the read see the finished
    // save.
    WaitForSaves();
    return RequireModel().ReadSaveState(SaveFileContainer::LoadFromDisk(_path));
}

std::unique_ptr<AbstractSerializableSaveData> SaveFiles::TryLoadingRunState(
    const std::filesystem::path& _path) {
    WaitForSaves();
    return RequireModel().ReadRunState(SaveFileContainer::LoadFromDisk(_path));
}

// A trial read: the document is thrown away and the model is not told to use it. A missing file,
// an incomplete document and an exception all count as not whole.
bool SaveFiles::RunStateReadsWhole() {
    const std::filesystem::path path = SavePaths::GetRunStateFullPath();
    if (State().model == nullptr || !Engine::Files::Exists(path)) return false;
    try {
        const DocumentPtr document = TryLoadingRunState(path);
        return document != nullptr && document->Condition() == Core::SerializableStateCondition::Complete;
    } catch (const std::exception&) {
        return false;
    }
}

// Returns whether the previous run was put in place, so false also covers the case where the
// current run was kept. The wait comes first so that no write under way replaces the files during
// the swap.
bool SaveFiles::UsePreviousSaveStateKeepingIntactRun() {
    WaitForSaves();
    SaveBackups::UsePreviousSaveState();
    if (RunStateReadsWhole()) {
        Log(Engine::LogType::Log, "The run reads whole: it is kept beside the previous profile.");
        return false;
    }
    return SaveBackups::UsePreviousRunState();
}

// Returns true on failure, and then leaves in `_document` whatever was read, for its errors. The
// reset at the start keeps an older document from being taken for this one when the read throws.
bool SaveFiles::LoadSaveStateFromFiles(DocumentPtr& _document) {
    _document.reset();
    ISaveGameModel& model = RequireModel();
    const std::filesystem::path path = SavePaths::GetSaveStateFullPath();
    // No file means a new game, not an error. In confined mode a file that exists is ignored too.
    if (!Engine::Files::Exists(path) || GameConfig::GameInConfinedMode()) {
        model.NewSaveState();
        return false;
    }
    _document = TryLoadingSaveState(path);
    if (_document == nullptr || _document->Condition() != Core::SerializableStateCondition::Complete)
        return true;
    model.UseSaveState(*_document);
    return false;
}

bool SaveFiles::LoadRunStateFromFiles(DocumentPtr& _document) {
    _document.reset();
    ISaveGameModel& model = RequireModel();
    const std::filesystem::path path = DebugRunStatePath().value_or(SavePaths::GetRunStateFullPath());
    if (!Engine::Files::Exists(path)) return false;
    _document = TryLoadingRunState(path);
    if (_document == nullptr || _document->Condition() != Core::SerializableStateCondition::Complete)
        return true;
    // The answer depends on the profile, which is why LoadFromFiles loads the profile before the
    // run.
    if (model.IsClosedRun(*_document)) {
        Log(Engine::LogType::Warning,
            "The run file holds a run the profile has already ended; it is deleted.");
        _document.reset();
        // LoadFromFiles waited for the writer before reading: nothing writes the file meanwhile.
        std::string error;
        // Only the slot's own file is deleted; a run file named by the debug configuration stays.
        // A failed deletion is logged, and the load still counts as successful, without a run.
        if (path == SavePaths::GetRunStateFullPath() && !Engine::Files::Delete(path, &error))
            Log(Engine::LogType::Error, error);
        return false;
    }
    model.UseRunState(*_document);
    return false;
}

bool SaveFiles::LoadFromFiles(SerializationEventEmitter* _emitter) {
    if (State().model == nullptr) {
        Engine::PlatformLog::Assert("No game model is installed for the save files", kLogContext);
        return false;
    }
    // The files are read as the last save left them.
    WaitForSaves();
    ISaveGameModel& model = *State().model;
    // Dropped before reading, so a failed load does not leave the former game's states in the
    // model.
    model.DropStates();

    DocumentPtr saveDocument;
    DocumentPtr runDocument;
    // Names the document being tried; it moves on to the run only once the profile has loaded.
    SerializationErrorKind kind = SerializationErrorKind::LoadSaveStateError;
    LoadAttempt attempt = AttemptLoad(&SaveFiles::LoadSaveStateFromFiles, saveDocument);
    const bool saveStateFailed = attempt.failed;
    if (!saveStateFailed) {
        kind = SerializationErrorKind::LoadRunStateError;
        attempt = AttemptLoad(&SaveFiles::LoadRunStateFromFiles, runDocument);
    }

    const bool loaded = !attempt.failed;
    if (!loaded) {
        // The first logged entry alone decides. A save of a later version is neither backed up nor
        // deleted at this point; what happens to it is left to the answer.
        const bool laterVersion =
            attempt.entries && !attempt.entries->empty() &&
            attempt.entries->front().errorType == Core::SerializationErrorType::IncompatibleLaterVersion;
        // A broken profile takes the run with it only when the run does not read whole either: an
        // intact run stays in place for the previous profile (both are in the backup all the same).
        const bool dropRun = saveStateFailed && !RunStateReadsWhole();
        // The profile file is not deleted here, whatever failed. With a broken profile, a whole
        // run stays and a broken one is deleted; with only the run broken, `dropRun` is false and
        // its file stays until the answer.
        if (!laterVersion) CleanAfterError(dropRun, false, saveDocument.get(), runDocument.get());
        // After a failed run the loaded profile is still held and stays in use; after a failed
        // profile an empty one takes its place.
        if (!model.HasSaveState()) model.NewSaveState();

        SerializationEventEmitter& target = _emitter != nullptr ? *_emitter : State().gameEmitter;
        // Saves wait for the answer of whoever shows the error; nobody listening, nobody answers.
        State().loadErrorDecisionPending = target.HasHandlers();
        // A listener may answer inside this call and clear the pending flag, so the flag is set
        // before it; set afterwards, it would block saving although the answer was given. The
        // entries belong to this function, so a listener that needs them later must copy them.
        target.NotifySerializationError(attempt.exception, kind, "Error during save loading",
                                        attempt.entries ? &*attempt.entries : nullptr);
    }
    // Also runs after a failure. A listener may have loaded again by now, but the result returned
    // is still that of this call's own attempt.
    model.RefreshAchievements();
    return loaded;
}

void SaveFiles::ScheduleSave() {
    SaveFilesState& state = State();
    // Requests made while a delayed save is pending join it and do not push it back: one at time 0
    // and one halfway through the delay give a single save at SAVE_DELAY.
    if (GameConfig::GameInConfinedMode() || state.delayedSaveTween.IsActive()) return;
    state.delayedSaveTween = Engine::Tweens::DelayedCall(
        SAVE_DELAY,
        [] {
            // The handle is emptied first because Save kills the stored tween, which here is the
            // one running this callback.
            State().delayedSaveTween = Engine::TweenHandle();
            Save(nullptr);
        },
        true);
}

bool SaveFiles::ImmediateSaveIsRecent() {
    const SaveFilesState& state = State();
    // No save yet (the record still holds the smallest date), or a clock started again, is no
    // recent save.
    const double since = Engine::Time::RealtimeSinceStartup() - state.lastImmediateSaveClock;
    // Both ends count, so a gap of exactly SAVE_DELAY is still recent. After a restart of the
    // clock, a last save at 120 and a present time of 3 give -117, which is not recent.
    return state.lastImmediateSave != Engine::DateTime() && since >= 0.0 && since <= SAVE_DELAY;
}

// A save that comes too soon is reported but still made. The check must come before the new times
// are stored, or each save would look recent. They are stored before saving, so a skipped or
// failed save counts for the spacing too.
bool SaveFiles::ImmediateSave() {
    SaveFilesState& state = State();
    if (ImmediateSaveIsRecent()) {
        Engine::PlatformLog::Assert("Time span between two immediate saves must be greater than 0.5 seconds.",
                                    kLogContext);
    }
    state.lastImmediateSaveClock = Engine::Time::RealtimeSinceStartup();
    state.lastImmediateSave = Engine::DateTime::UtcNow();
    state.delayedSaveTween.Kill();
    state.delayedSaveTween = Engine::TweenHandle();
    return Save(nullptr);
}

bool SaveFiles::IsSavePending() {
    return State().delayedSaveTween.IsActive();
}

Engine::TweenHandle& SaveFiles::DelayedSaveTween() {
    return State().delayedSaveTween;
}
Engine::DateTime& SaveFiles::LastImmediateSave() {
    return State().lastImmediateSave;
}

// For the live game, true means that the save was handed to the writer; a later write error
// arrives through the emitter. For override data the result is that of the finished write. In
// confined mode it returns true without writing.
bool SaveFiles::Save(SerializableStateData* _overrideStateData) {
    SaveFilesState& state = State();
    if (GameConfig::GameInConfinedMode()) return true;
    // Any save ends the pending one: this save writes what it would have written.
    state.delayedSaveTween.Kill();
    state.delayedSaveTween = Engine::TweenHandle();
    if (state.waitsForWrites) {
        // The save before is written first; its report comes with the next frame, as the writer
        // posts it.
        SaveWriter::WaitUntilIdle();
    } else {
        // Takes what is already finished without waiting, so known outcomes of earlier saves are
        // reported before this save starts.
        DeliverFinishedSaves();
    }

    // The delayed save was ended above, so a skipped save is not made up for; a new one must be
    // requested after the answer.
    if (state.loadErrorDecisionPending) {
        Log(Engine::LogType::Warning, "Save skipped: a save loading error waits for the player's answer.");
        return false;
    }
    ISaveGameModel* model = state.model;
    // Override data brings its own JSON and needs neither a model nor a held profile.
    if (_overrideStateData == nullptr && (model == nullptr || !model->HasSaveState())) {
        Log(Engine::LogType::Warning, "Save skipped: no profile is held.");
        return false;
    }

    // On the frame: only what reads the live game, the two documents.
    SaveWriter::Job job;
    // Paths and file form are fixed now, so changing the slot or the form later does not affect
    // this job.
    job.folder = SavePaths::GetMainSaveDirectory();
    job.obfuscate = !SaveFileContainer::UsesDevelopmentForm();
    job.overrideData = _overrideStateData;
    job.profile.path = SavePaths::GetSaveStateFullPath();
    job.profile.read = ReaderOf(model, false);
    job.runPath = SavePaths::GetRunStateFullPath();
    try {
        if (_overrideStateData != nullptr)
            job.profile.json = _overrideStateData->saveStateJson;
        else
            job.profile.built = model->BuildSaveState();
    } catch (const std::exception&) {
        // Without a profile there is no job: the save ends here and the files on disk stay as they
        // are.
        ReportSaveError(std::current_exception(), SerializationErrorKind::SaveSaveStateError,
                        _overrideStateData);
        return false;
    }
    try {
        const bool hasRun = _overrideStateData != nullptr ? _overrideStateData->runStateJson.has_value()
                                                          : model->HasRunState();
        if (hasRun) {
            SaveWriter::Document run;
            run.path = job.runPath;
            run.read = ReaderOf(model, true);
            if (_overrideStateData != nullptr)
                run.json = *_overrideStateData->runStateJson;
            else
                run.built = model->BuildRunState();
            job.run = std::move(run);
        }
    } catch (const std::exception&) {
        // A run that cannot be built does not end the save. The error travels with the job, which
        // still carries the profile.
        job.runBuildError = std::current_exception();
    }

    // Off the frame: encoding, writing, syncing, checking and renaming.
    if (!state.shutdown.Active())
        state.shutdown = Engine::EngineLoop::OnShutdown().Subscribe([] { SaveFiles::WaitForSaves(); });
    // The shutdown handler is subscribed before the job goes out, so quitting waits for it. The
    // job is moved from and must not be used below. It keeps a plain pointer to the override data,
    // which therefore has to live until the result is delivered.
    SaveWriter::Submit(std::move(job), PromptDelivery);
    state.handedOverFrame = Engine::Time::FrameCount();
    if (_overrideStateData == nullptr) return true;

    // Override data reports through itself, so its save is waited for and its result given.
    SaveWriter::WaitUntilIdle();
    bool ok = true;
    // Earlier saves may have results waiting here too. All are delivered, but only those with this
    // override pointer affect the return value.
    for (SaveWriter::Result& result : SaveWriter::TakeResults()) {
        if (result.overrideData == _overrideStateData) ok = ok && result.ok;
        Deliver(result);
    }
    return ok;
}

// Waiting comes first, so the delivery covers the saves handed over before. Error listeners can
// run inside this call, so callers must expect their effects.
void SaveFiles::WaitForSaves() {
    SaveWriter::WaitUntilIdle();
    DeliverFinishedSaves();
}

void SaveFiles::SetWaitsForWrites(bool _waits) {
    State().waitsForWrites = _waits;
}

bool SaveFiles::IsWritingSave() {
    const SaveFilesState& state = State();
    if (state.waitsForWrites) {
        // A save is under way for the rest of the frame it was handed over in, and written after.
        if (state.handedOverFrame == Engine::Time::FrameCount()) return true;
        SaveWriter::WaitUntilIdle();
        return false;
    }
    return !SaveWriter::Idle();
}

void SaveFiles::DeliverFinishedSaves() {
    for (SaveWriter::Result& result : SaveWriter::TakeResults()) Deliver(result);
}

int SaveFiles::FailedSaveCount() {
    return State().failedSaves;
}

void SaveFiles::DeleteSave() {
    // A write still under way could otherwise put files back after the deletion.
    WaitForSaves();
    try {
        Engine::StoredSettings::Save();
        std::string error;
        // The backup folders lie in this directory and are deleted with it.
        ThrowIfFailed(Engine::Files::DeleteRecursive(SavePaths::GetMainSaveDirectory(), &error), error);
        // Reached only when the deletion worked; after a failure the model keeps the profile it
        // holds.
        RequireModel().NewSaveState();
    } catch (const std::exception& e) {
        Engine::PlatformLog::Assert("Error during save deletion", kLogContext);
        Log(Engine::LogType::Exception, e.what());
        State().gameEmitter.NotifySerializationError(std::current_exception(),
                                                     SerializationErrorKind::DeleteSaveError,
                                                     "Error during save deletion", nullptr);
    }
}

void SaveFiles::CleanAfterError(bool _deleteRunState, bool _deleteSaveState,
                                const AbstractSerializableSaveData* _loadedSaveState,
                                const AbstractSerializableSaveData* _loadedRunState) {
    // Waits without delivering results, so no save error listener runs between here and the
    // deletions.
    SaveWriter::WaitUntilIdle();
    // The backup copies the files from their places, so it has to come before they are deleted.
    BackupSaveAndFlushLoadErrors(_loadedSaveState, _loadedRunState);
    std::string error;
    if (_deleteSaveState && !Engine::Files::Delete(SavePaths::GetSaveStateFullPath(), &error))
        Log(Engine::LogType::Error, error);
    if (_deleteRunState && !Engine::Files::Delete(SavePaths::GetRunStateFullPath(), &error))
        Log(Engine::LogType::Error, error);
}

void SaveFiles::BackupSaveAndFlushLoadErrors(const AbstractSerializableSaveData* _loadedSaveState,
                                             const AbstractSerializableSaveData* _loadedRunState) {
    try {
        // With neither slot named, the backup stays in the current slot and its name gets no
        // "_beta" or "_classic". The folder exists once this returns, so the documents can write
        // their errors into it.
        const std::filesystem::path folder = SaveBackups::BackupSaves(std::nullopt, std::nullopt);
        if (_loadedSaveState != nullptr) _loadedSaveState->FlushErrors(folder);
        if (_loadedRunState != nullptr) _loadedRunState->FlushErrors(folder);
    } catch (const std::exception& e) {
        Engine::PlatformLog::Assert("Error during save backup", kLogContext);
        Log(Engine::LogType::Exception, e.what());
    }
}

std::string SaveFiles::GetUnobfuscatedSaveState() {
    return ReadDecoded(SavePaths::GetSaveStateFullPath());
}
std::string SaveFiles::GetUnobfuscatedRunState() {
    return ReadDecoded(SavePaths::GetRunStateFullPath());
}

bool SaveFiles::LoadErrorDecisionPending() {
    return State().loadErrorDecisionPending;
}
// Only lifts the block on saving; it starts neither a save nor a load.
void SaveFiles::ResolveLoadErrorDecision() {
    State().loadErrorDecisionPending = false;
}

void SaveFiles::Reset() {
    // The writer goes first because its jobs may hold readers that point to the model, which is
    // let go below.
    SaveWriter::Reset();
    SaveFilesState& state = State();
    // Killed and not just forgotten, so that a delayed save does not fire after the reset.
    state.delayedSaveTween.Kill();
    state.model = nullptr;
    state.gameEmitter.OnSerializationError().Clear();
    state.delayedSaveTween = Engine::TweenHandle();
    state.lastImmediateSave = Engine::DateTime();
    state.lastImmediateSaveClock = 0.0;
    state.loadErrorDecisionPending = false;
    state.waitsForWrites = false;
    state.handedOverFrame = -1;
    state.failedSaves = 0;
    state.shutdown.Reset();
}

}  // namespace Velmora
