/*
 * Moves the profile and the current run between the installed game model and two documents on
 * disk. LoadFromFiles reads the profile first and tries the run once that has worked; a failure is
 * passed to an emitter and leaves the model with a profile to play on. ScheduleSave and
 * ImmediateSave both end in Save, which writes the profile, then the run, through WriteDocument.
 * One static state holds the model, the emitter, the pending save and the flag that blocks saving
 * while a load error awaits its answer. It has no lock, and SetModel must come before loading or
 * saving.
 */
#include "core/save/SaveFiles.h"

#include "core/save/ISaveGameModel.h"
#include "core/save/SaveBackups.h"
#include "core/save/SaveFileContainer.h"
#include "core/save/SavePaths.h"

#include "definitions/Configuration.h"
#include "definitions/GameConfig.h"
#include "engine/DateTime.h"
#include "engine/Device.h"
#include "engine/Files.h"
#include "engine/PlatformLog.h"
#include "engine/StoredSettings.h"
#include "engine/TweenHandle.h"
#include "engine/Tweens.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

namespace Velmora {

namespace {

using Core::AbstractSerializableSaveData;
using DocumentPtr = std::unique_ptr<AbstractSerializableSaveData>;
using Reader = std::function<DocumentPtr(std::string_view)>;

constexpr std::string_view kLogContext = "Save";

struct SaveFilesState {
    // Not owned: Reset and SetModel replace the pointer without deleting the model.
    ISaveGameModel* model = nullptr;
    SerializationEventEmitter gameEmitter;
    Engine::TweenHandle delayedSaveTween;
    Engine::DateTime lastImmediateSave;
    // While true, Save refuses to write. Set by a failed load that has a listener, cleared by
    // ResolveLoadErrorDecision or Reset.
    bool loadErrorDecisionPending = false;
};

// Built on first use, so callers do not depend on the order in which static objects are
// initialised.
SaveFilesState& State() {
    static SaveFilesState state;
    return state;
}

void Log(Engine::LogType _type, std::string_view _text) {
    Engine::PlatformLog::Write(_type, _text, kLogContext);
}

// _error has to stay a reference: callers fill that same string inside the first argument, and the
// order in which arguments are evaluated is unspecified, so a copy could be taken while it is
// still empty.
void ThrowIfFailed(bool _ok, const std::string& _error) {
    if (!_ok) throw std::runtime_error(_error);
}

// The throw is caught by AttemptLoad, Save and DeleteSave, which turn it into a reported error.
ISaveGameModel& RequireModel() {
    ISaveGameModel* model = State().model;
    if (model == nullptr) throw std::logic_error("No game model is installed for the save files");
    return *model;
}

// Writes one document through its "_tmp" file, checks the written file, keeps the old document
// as "_previous" and puts the new one in place.
void WriteDocument(const std::filesystem::path& _document, const std::string& _json, const Reader& _read) {
    // Until the checks below have passed, the work stays in the "_tmp" file, so a failed write or
    // check leaves both the document and its "_previous" copy as they were.
    const std::filesystem::path tmp = SavePaths::WithSuffix(_document, SavePaths::TMP_SUFFIX);
    SaveFileContainer::SaveOnDisk(tmp, _json, SaveFormatForcedMode::None);
    const std::string reread = SaveFileContainer::LoadFromDisk(tmp);
    if (reread != _json)
        throw std::runtime_error("The written save file reads back differently: " + tmp.string());
    // Equal text is not enough: the model must also be able to parse it into a complete document,
    // or the next start could not load it.
    const DocumentPtr document = _read(reread);
    if (document == nullptr || document->Condition() != Core::SerializableStateCondition::Complete)
        throw std::runtime_error("The written save file does not read back as a whole document: " +
                                 tmp.string());
    std::string error;
    // The old document is copied, not moved, so its path still holds a file until the rename. With
    // A on disk, saving B leaves B and "_previous" A; saving C then leaves C and "_previous" B. A
    // first save has nothing to keep.
    if (Engine::Files::Exists(_document)) {
        ThrowIfFailed(Engine::Files::CopyAtomic(
                          _document, SavePaths::WithSuffix(_document, SavePaths::PREVIOUS_SUFFIX), &error),
                      error);
    }
    ThrowIfFailed(Engine::Files::Rename(tmp, _document, &error), error);
}

// Without a run file this returns silently, so the warning appears just when a file is about to
// go. The run's "_previous" copy is not touched.
void DeleteRunStateFile() {
    const std::filesystem::path run = SavePaths::GetRunStateFullPath();
    if (!Engine::Files::Exists(run)) return;
    Log(Engine::LogType::Warning, "No run state, deleting run state file.");
    std::string error;
    ThrowIfFailed(Engine::Files::Delete(run, &error), error);
}

// Call it from inside a catch block: std::current_exception gives null elsewhere. A save of
// override data reports to that data's own listeners, other saves to the game emitter.
void ReportSaveError(const std::exception& _exception, SerializationErrorKind _kind,
                     SerializableStateData* _overrideStateData) {
    const std::string message(ToString(_kind));
    Engine::PlatformLog::Assert(message, kLogContext);
    Log(Engine::LogType::Exception, _exception.what());
    const std::exception_ptr caught = std::current_exception();
    if (_overrideStateData != nullptr)
        _overrideStateData->NotifySerializationError(caught, _kind, message, nullptr);
    else
        State().gameEmitter.NotifySerializationError(caught, _kind, message, nullptr);
}

// Gives nothing outside development builds, without a configuration, or when the path is unset or
// empty; the run is then loaded from its normal place. Save does not use this path.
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
    // A failure need not carry an exception: a document that reads back null or incomplete sets
    // failed alone. The entries stay unset when there was no document to ask.
    bool failed = false;
    std::exception_ptr exception;
    std::optional<std::vector<Core::SerializationErrorEntry>> entries;
};

// _load returns true for failure. The document is an out parameter so that it outlives a throw
// from the loader and its logged errors can still be collected.
LoadAttempt AttemptLoad(bool (*_load)(DocumentPtr&), DocumentPtr& _document) {
    LoadAttempt attempt;
    try {
        attempt.failed = _load(_document);
        if (attempt.failed && _document != nullptr) attempt.entries = _document->LoggedErrors();
    } catch (const std::exception& e) {
        Log(Engine::LogType::Exception, e.what());
        Engine::PlatformLog::Assert("Error during save loading ", kLogContext);
        attempt.failed = true;
        attempt.exception = std::current_exception();
        // A document read whole whose rebuild failed carries the cause in its entries too.
        if (_document != nullptr) attempt.entries = _document->LoggedErrors();
    }
    return attempt;
}

// A read that throws gives an empty string and no log line, so callers cannot tell the reason from
// the result.
std::string ReadDecoded(const std::filesystem::path& _path) {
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
    return RequireModel().ReadSaveState(SaveFileContainer::LoadFromDisk(_path));
}

std::unique_ptr<AbstractSerializableSaveData> SaveFiles::TryLoadingRunState(
    const std::filesystem::path& _path) {
    return RequireModel().ReadRunState(SaveFileContainer::LoadFromDisk(_path));
}

// Returns true when the load failed, the reverse of LoadFromFiles. A missing file or confined mode
// counts as success with a new profile.
bool SaveFiles::LoadSaveStateFromFiles(DocumentPtr& _document) {
    _document.reset();
    ISaveGameModel& model = RequireModel();
    const std::filesystem::path path = SavePaths::GetSaveStateFullPath();
    if (!Engine::Files::Exists(path) || GameConfig::GameInConfinedMode()) {
        model.NewSaveState();
        return false;
    }
    // An incomplete document stays in _document, because AttemptLoad takes the error entries from
    // it and CleanAfterError flushes them beside the backup.
    _document = TryLoadingSaveState(path);
    if (_document == nullptr || _document->Condition() != Core::SerializableStateCondition::Complete)
        return true;
    model.UseSaveState(*_document);
    return false;
}

// Returns true on failure, like the profile loader. A missing file is a success that leaves the
// model without a run, as LoadFromFiles has dropped the old states before.
bool SaveFiles::LoadRunStateFromFiles(DocumentPtr& _document) {
    _document.reset();
    ISaveGameModel& model = RequireModel();
    const std::filesystem::path path = DebugRunStatePath().value_or(SavePaths::GetRunStateFullPath());
    if (!Engine::Files::Exists(path)) return false;
    _document = TryLoadingRunState(path);
    if (_document == nullptr || _document->Condition() != Core::SerializableStateCondition::Complete)
        return true;
    model.UseRunState(*_document);
    return false;
}

bool SaveFiles::LoadFromFiles(SerializationEventEmitter* _emitter) {
    if (State().model == nullptr) {
        Engine::PlatformLog::Assert("No game model is installed for the save files", kLogContext);
        return false;
    }
    ISaveGameModel& model = *State().model;
    model.DropStates();

    DocumentPtr saveDocument;
    DocumentPtr runDocument;
    SerializationErrorKind kind = SerializationErrorKind::LoadSaveStateError;
    LoadAttempt attempt = AttemptLoad(&SaveFiles::LoadSaveStateFromFiles, saveDocument);
    const bool saveStateFailed = attempt.failed;
    // A run is not read without its profile. The kind changes before the attempt so that a failure
    // from here on is reported as a run error.
    if (!saveStateFailed) {
        kind = SerializationErrorKind::LoadRunStateError;
        attempt = AttemptLoad(&SaveFiles::LoadRunStateFromFiles, runDocument);
    }

    const bool loaded = !attempt.failed;
    if (!loaded) {
        // The first entry decides. Files from a later version are neither backed up nor deleted
        // here, so the game that wrote them can still read them.
        const bool laterVersion =
            attempt.entries && !attempt.entries->empty() &&
            attempt.entries->front().errorType == Core::SerializationErrorType::IncompatibleLaterVersion;
        // A broken profile takes the run file with it after the backup; a broken run is backed up
        // and left in place.
        if (!laterVersion) CleanAfterError(saveStateFailed, false, saveDocument.get(), runDocument.get());
        // When just the run failed, the loaded profile is kept.
        if (!model.HasSaveState()) model.NewSaveState();

        SerializationEventEmitter& target = _emitter != nullptr ? *_emitter : State().gameEmitter;
        // Saves wait for the answer of whoever shows the error; nobody listening, nobody answers.
        State().loadErrorDecisionPending = target.HasHandlers();
        // The entries pointer leads into the local attempt, so a handler that needs them later
        // must copy them.
        target.NotifySerializationError(attempt.exception, kind, "Error during save loading",
                                        attempt.entries ? &*attempt.entries : nullptr);
    }
    model.RefreshAchievements();
    return loaded;
}

// The first request starts the delay and later ones fall into it without extending it, so a burst
// of changes ends in one save, SAVE_DELAY after the first.
void SaveFiles::ScheduleSave() {
    SaveFilesState& state = State();
    if (GameConfig::GameInConfinedMode() || state.delayedSaveTween.IsActive()) return;
    state.delayedSaveTween = Engine::Tweens::DelayedCall(
        SAVE_DELAY,
        [] {
            // Cleared first, so that the Kill in Save meets an empty handle and not the tween that
            // is running this callback.
            State().delayedSaveTween = Engine::TweenHandle();
            Save(nullptr);
        },
        true);
}

// Coming too soon after the last immediate save, a span of exactly SAVE_DELAY included, is
// reported but does not stop the save.
bool SaveFiles::ImmediateSave() {
    SaveFilesState& state = State();
    const Engine::DateTime now = Engine::DateTime::UtcNow();
    const auto minimumSpan =
        Engine::DateTime::Ticks(static_cast<std::int64_t>(SAVE_DELAY * Engine::DateTime::ticksPerSecond));
    if (now - state.lastImmediateSave <= minimumSpan) {
        Engine::PlatformLog::Assert("Time span between two immediate saves must be greater than 0.5 seconds.",
                                    kLogContext);
    }
    state.lastImmediateSave = now;
    state.delayedSaveTween.Kill();
    state.delayedSaveTween = Engine::TweenHandle();
    return Save(nullptr);
}

bool SaveFiles::IsSavePending() {
    return State().delayedSaveTween.IsActive();
}

// Save finishes its writes before it returns, so there is no running write to wait for. A
// scheduled save is neither awaited nor started; IsSavePending tells of it.
void SaveFiles::WaitForSaves() {}

// Hands out the live handle, so assigning to it changes what ScheduleSave and IsSavePending see.
Engine::TweenHandle& SaveFiles::DelayedSaveTween() {
    return State().delayedSaveTween;
}
Engine::DateTime& SaveFiles::LastImmediateSave() {
    return State().lastImmediateSave;
}

// Without override data the model's current state is written; with it, the given texts are, even
// if the model holds no profile. A model is still needed then, because WriteDocument parses the
// file through it. Confined mode returns true with nothing written.
bool SaveFiles::Save(SerializableStateData* _overrideStateData) {
    SaveFilesState& state = State();
    if (GameConfig::GameInConfinedMode()) return true;
    // Any save ends the pending one: this save writes what it would have written.
    state.delayedSaveTween.Kill();
    state.delayedSaveTween = Engine::TweenHandle();

    if (state.loadErrorDecisionPending) {
        Log(Engine::LogType::Warning, "Save skipped: a save loading error waits for the player's answer.");
        return false;
    }
    ISaveGameModel* model = state.model;
    if (_overrideStateData == nullptr && (model == nullptr || !model->HasSaveState())) {
        Log(Engine::LogType::Warning, "Save skipped: no profile is held.");
        return false;
    }

    SerializableStateData liveData;
    SerializableStateData& data = _overrideStateData != nullptr ? *_overrideStateData : liveData;
    try {
        std::string error;
        ThrowIfFailed(Engine::Files::CreateDirectories(SavePaths::GetMainSaveDirectory(), &error), error);
        if (_overrideStateData == nullptr) data.saveStateJson = model->SaveStateToJson();
        WriteDocument(SavePaths::GetSaveStateFullPath(), data.saveStateJson,
                      [](std::string_view _json) { return RequireModel().ReadSaveState(_json); });
    } catch (const std::exception& e) {
        ReportSaveError(e, SerializationErrorKind::SaveSaveStateError, _overrideStateData);
        return false;
    }

    // Reached once the profile is on disk. A failure here returns false with the new profile
    // already in place.
    try {
        // For override data, an empty runStateJson means that there is no run, and the run file is
        // deleted just as for a model without one.
        const bool hasRun =
            _overrideStateData != nullptr ? data.runStateJson.has_value() : model->HasRunState();
        if (!hasRun) {
            DeleteRunStateFile();
        } else {
            if (_overrideStateData == nullptr) data.runStateJson = model->RunStateToJson();
            WriteDocument(SavePaths::GetRunStateFullPath(), *data.runStateJson,
                          [](std::string_view _json) { return RequireModel().ReadRunState(_json); });
        }
    } catch (const std::exception& e) {
        ReportSaveError(e, SerializationErrorKind::SaveRunStateError, _overrideStateData);
        return false;
    }

    Engine::StoredSettings::SetString(LAST_LOCAL_SAVE_TIMESTAMP,
                                      Engine::DateTime::UtcNow().ToRoundTripString());
    // This build has no cloud-save handler, so nothing is handed over here.
    return true;
}

// The new profile comes after the deletion, so a failed deletion leaves the model's held profile
// as it was.
void SaveFiles::DeleteSave() {
    try {
        Engine::StoredSettings::Save();
        std::string error;
        ThrowIfFailed(Engine::Files::DeleteRecursive(SavePaths::GetMainSaveDirectory(), &error), error);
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
    // The backup has to come first, since the deletions below remove what it copies.
    BackupSaveAndFlushLoadErrors(_loadedSaveState, _loadedRunState);
    std::string error;
    if (_deleteSaveState && !Engine::Files::Delete(SavePaths::GetSaveStateFullPath(), &error))
        Log(Engine::LogType::Error, error);
    if (_deleteRunState && !Engine::Files::Delete(SavePaths::GetRunStateFullPath(), &error))
        Log(Engine::LogType::Error, error);
}

// The error entries go into the folder of the backup they belong to. Exceptions end here, so
// LoadFromFiles still gets to its notification.
void SaveFiles::BackupSaveAndFlushLoadErrors(const AbstractSerializableSaveData* _loadedSaveState,
                                             const AbstractSerializableSaveData* _loadedRunState) {
    try {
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
// Lets the next Save through; saves skipped in the meantime are not made up for.
void SaveFiles::ResolveLoadErrorDecision() {
    State().loadErrorDecisionPending = false;
}

void SaveFiles::Reset() {
    SaveFilesState& state = State();
    // Killed before the handle is dropped; otherwise the delayed call could still run Save on the
    // reset state.
    state.delayedSaveTween.Kill();
    state.model = nullptr;
    state.gameEmitter.OnSerializationError().Clear();
    state.delayedSaveTween = Engine::TweenHandle();
    state.lastImmediateSave = Engine::DateTime();
    state.loadErrorDecisionPending = false;
}

}  // namespace Velmora
