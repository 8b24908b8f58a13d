/*
 * Connects the game state to the save files through a model that turns the live profile and run
 * into documents and turns documents read back into live objects. The entry points that save, load
 * or delete first make sure a model is installed, then hand the work on. Saving also stops early
 * while a dialog simulation holds its scratch run. Loading goes the other way: the text becomes a
 * document, the document an object, and only an object that was built successfully replaces the
 * current one. Path and backup calls mostly pass straight through, turning paths into strings.
 */
#include "4_game/gamestate/GameState.h"

#include "2_rules/profile/SaveState.h"
#include "2_rules/save/ISaveGameModel.h"
#include "2_rules/save/SaveBackups.h"
#include "2_rules/save/SaveFiles.h"
#include "2_rules/save/SavePaths.h"
#include "2_rules/save/SerializableStateData.h"
#include "2_rules/save/SerializationEventEmitter.h"

#include "1_foundation/engine/PlatformLog.h"
#include "2_rules/save/SerializableRunState.h"
#include "2_rules/save/SerializableSaveState.h"

#include <stdexcept>

// The save-file side of the game state: the file work is SaveFiles' and SaveBackups'; this side
// gives them the profile and the run as documents. The questions about the files wait for the
// save being written, so they answer as the last save left the slot.

namespace Velmora {

namespace {

using Serialization::SerializableRunState;
using Serialization::SerializableSaveState;

// A rebuild that failed without naming its cause in the document's entries logs it there, so the
// error dump and the error report hold it.
void KeepCause(Core::AbstractSerializableSaveData& _document, std::string_view _part,
               const std::string& _error) {
    // Entries already in the document name the cause, so nothing is added to them; without a
    // loader there is nowhere to log.
    if (_document.HasErrors() || _document.Loader() == nullptr) return;
    _document.Loader()->LogError(_part, _error);
}

// The live profile and run, as the save files see them.
class GameStateSaveModel : public ISaveGameModel {
public:
    bool HasSaveState() const override { return GameState::HasSaveState(); }
    // Needs a profile: the pointer is used unchecked, so HasSaveState must have answered true
    // first. BuildRunState depends on HasRunState in the same way.
    std::unique_ptr<Core::AbstractSerializableSaveData> BuildSaveState() override {
        std::unique_ptr<SerializableSaveState> document = GameState::CurrentSaveState()->ToSerialisableData();
        document->UpdateHistorics();
        return document;
    }
    bool HasRunState() const override { return GameState::HasCurrentRunState(); }
    std::unique_ptr<Core::AbstractSerializableSaveData> BuildRunState() override {
        auto document =
            std::make_unique<SerializableRunState>(GameState::CurrentRunState()->ToSerializableData());
        document->UpdateHistorics();
        return document;
    }

    // Only parses the text. The live state does not change until the document is given to
    // UseSaveState, so a document can be inspected or refused before that.
    std::unique_ptr<Core::AbstractSerializableSaveData> ReadSaveState(std::string_view _json) override {
        return SerializableSaveState::DeserializeFromJson(_json);
    }
    std::unique_ptr<Core::AbstractSerializableSaveData> ReadRunState(std::string_view _json) override {
        return SerializableRunState::DeserializeFromJson(_json);
    }

    // The cast is unchecked, so the document must be of the kind ReadSaveState returns.
    void UseSaveState(Core::AbstractSerializableSaveData& _document) override {
        std::string error;
        std::unique_ptr<SaveState> profile =
            SaveState::CreateFromData(static_cast<const SerializableSaveState&>(_document), &error);
        if (profile == nullptr) {
            KeepCause(_document, "SaveState", error);
            // Thrown before the current profile is touched, so a failed rebuild leaves the profile
            // held until now in place. The message carries the same cause as the document's log.
            throw std::runtime_error("The profile could not be rebuilt from its save: " + error);
        }
        GameState::SetCurrentSaveState(std::move(profile));
    }
    // Works like UseSaveState, but the document is passed on as non-const, so it should not be
    // taken as unchanged afterwards.
    void UseRunState(Core::AbstractSerializableSaveData& _document) override {
        std::string error;
        std::shared_ptr<RunState> run =
            RunState::CreateFromData(static_cast<SerializableRunState&>(_document), &error);
        // A document that gives no run is a failed load, with what went wrong.
        if (run == nullptr) {
            KeepCause(_document, "RunState", error);
            throw std::runtime_error("The run could not be rebuilt from its save: " + error);
        }
        // Making the run current also registers its seams and, if it already has a map, hooks its
        // graph to the story. The profile it belongs to should therefore be in place first.
        GameState::SetCurrentRunState(std::move(run));
    }
    // Compares the run's number with the one EndRun stored in the profile. If run 5 was closed and
    // its file is still there, 5 equals 5 and the file counts as closed; a file of run 6 does not.
    // A number of 0 is never closed, even when the profile's stored number is 0 too.
    bool IsClosedRun(const Core::AbstractSerializableSaveData& _runDocument) const override {
        const SaveState* profile = GameState::CurrentSaveState();
        const int runNumber = static_cast<const SerializableRunState&>(_runDocument).runNumber;
        return profile != nullptr && runNumber > 0 && runNumber == profile->lastClosedRunNumber;
    }
    void NewSaveState() override { GameState::NewSaveState(); }
    void DropStates() override {
        // The run goes first, so that its graph lets go of the profile's story while that profile
        // still exists.
        GameState::SetCurrentRunState(nullptr);
        GameState::CleanSaveState();
    }
    void RefreshAchievements() override { GameState::RefreshAchievements(); }
};

// The save files work on the game state unless a test installed a model of its own.
void UseGameState() {
    // Static, because SaveFiles keeps the address after this call returns. Calling this again is
    // harmless: once a model is installed, it is left alone.
    static GameStateSaveModel model;
    if (SaveFiles::Model() == nullptr) SaveFiles::SetModel(&model);
}

// Moves ownership from the base pointer to the concrete one. The cast is unchecked, so `Document`
// must be the type the matching Read method creates. A null `_read` leaves `_document` null, and
// whatever it held before is deleted.
template <class Document>
void HandOut(std::unique_ptr<Core::AbstractSerializableSaveData> _read,
             std::unique_ptr<Document>& _document) {
    _document.reset(static_cast<Document*>(_read.release()));
}

}  // namespace

GameState::SerializationErrorEvent& GameState::OnSerializationError() {
    return SaveFiles::GameEmitter().OnSerializationError();
}

Engine::TweenHandle& GameState::DelayedSaveTween() {
    return SaveFiles::DelayedSaveTween();
}

Engine::DateTime& GameState::LastImmediateSave() {
    return SaveFiles::LastImmediateSave();
}

// While a dialog simulation holds its scratch profile, a save would write it over the player's.
static bool SkipForScratchRun() {
    // Answers true when the caller must give up. ImmediateSave and Save then return false, while
    // ScheduleSave returns without arming anything.
    if (!GameState::HasScratchRun()) return false;
    Engine::PlatformLog::Write(Engine::LogType::Warning,
                               "Save skipped: a dialog simulation holds a scratch profile.", "Save");
    return true;
}

void GameState::ScheduleSave() {
    // The model is installed when the save is scheduled, so it is already there when the delayed
    // save runs.
    UseGameState();
    if (SkipForScratchRun()) return;
    SaveFiles::ScheduleSave();
}

bool GameState::ImmediateSave() {
    UseGameState();
    if (SkipForScratchRun()) return false;
    return SaveFiles::ImmediateSave();
}

bool GameState::Save(SerializableStateData* _overrideStateData) {
    UseGameState();
    if (SkipForScratchRun()) return false;
    return SaveFiles::Save(_overrideStateData);
}

bool GameState::LoadFromFiles(SerializationEventEmitter* _emitter) {
    UseGameState();
    return SaveFiles::LoadFromFiles(_emitter);
}

// Returns the failure flag, so true means that the load failed, the opposite of LoadFromFiles. The
// document is handed out in both cases and has to be checked for null.
bool GameState::LoadSaveStateFromFiles(std::unique_ptr<SerializableSaveState>& _document) {
    UseGameState();
    std::unique_ptr<Core::AbstractSerializableSaveData> read;
    const bool failed = SaveFiles::LoadSaveStateFromFiles(read);
    HandOut(std::move(read), _document);
    return failed;
}

// Same reversed result as LoadSaveStateFromFiles: true means failure. This gives the caller the
// document alone and does not itself make a run current.
bool GameState::LoadRunStateFromFiles(std::unique_ptr<SerializableRunState>& _document) {
    UseGameState();
    std::unique_ptr<Core::AbstractSerializableSaveData> read;
    const bool failed = SaveFiles::LoadRunStateFromFiles(read);
    HandOut(std::move(read), _document);
    return failed;
}

void GameState::DeleteSave() {
    UseGameState();
    SaveFiles::DeleteSave();
}

std::string GameState::GetBaseSaveDirectory(std::optional<bool> _useBetaPath) {
    return SavePaths::GetBaseSaveDirectory(_useBetaPath).string();
}

std::string GameState::GetMainSaveDirectory(const std::string& _additionalPath,
                                            std::optional<bool> _useBetaPath) {
    return SavePaths::GetMainSaveDirectory(_additionalPath, _useBetaPath).string();
}

std::string GameState::GetSaveStateFullPath(const std::string& _additionalPath,
                                            std::optional<bool> _useBetaPath) {
    return SavePaths::GetSaveStateFullPath(_additionalPath, _useBetaPath).string();
}

std::string GameState::GetRunStateFullPath(const std::string& _additionalPath,
                                           std::optional<bool> _useBetaPath) {
    return SavePaths::GetRunStateFullPath(_additionalPath, _useBetaPath).string();
}

std::string GameState::SaveStateTmpPath() {
    return SavePaths::SaveStateTmpPath().string();
}
std::string GameState::PreviousSaveStatePath() {
    return SavePaths::PreviousSaveStatePath().string();
}
std::string GameState::RunStateTmpPath() {
    return SavePaths::RunStateTmpPath().string();
}
std::string GameState::PreviousRunStatePath() {
    return SavePaths::PreviousRunStatePath().string();
}
bool GameState::SaveStateFileExists() {
    // Waiting first keeps the answer from falling in the middle of a write, at the price that the
    // call can block until that write is done.
    SaveFiles::WaitForSaves();
    return SavePaths::SaveStateFileExists();
}
bool GameState::PreviousSaveStateFileExists() {
    SaveFiles::WaitForSaves();
    return SavePaths::PreviousSaveStateFileExists();
}
bool GameState::RunStateFileExists() {
    SaveFiles::WaitForSaves();
    return SavePaths::RunStateFileExists();
}
bool GameState::PreviousRunStateFileExists() {
    SaveFiles::WaitForSaves();
    return SavePaths::PreviousRunStateFileExists();
}

void GameState::CleanAfterError(bool _deleteRunState, bool _deleteSaveState,
                                const SerializableSaveState* _loadedSaveState,
                                const SerializableRunState* _loadedRunState) {
    SaveFiles::CleanAfterError(_deleteRunState, _deleteSaveState, _loadedSaveState, _loadedRunState);
}

void GameState::BackupSaveAndFlushLoadErrors(const SerializableSaveState* _loadedSaveState,
                                             const SerializableRunState* _loadedRunState) {
    SaveFiles::BackupSaveAndFlushLoadErrors(_loadedSaveState, _loadedRunState);
}

// A failed backup is reported and gives an empty string instead of an exception, so a caller that
// needs the folder must test for an empty path.
std::string GameState::BackupSaves(std::optional<bool> _useBetaPathSrc, std::optional<bool> _useBetaPathDst) {
    try {
        return SaveBackups::BackupSaves(_useBetaPathSrc, _useBetaPathDst).string();
    } catch (const std::exception& e) {
        SaveBackups::ReportBackupError(e);
        return {};
    }
}

// Nothing is returned, so a caller learns of a failed move only through the report.
void GameState::MoveSaveFile(bool _isRunState, const std::string& _additionalPathDst,
                             std::optional<bool> _useBetaPathSrc, std::optional<bool> _useBetaPathDst,
                             const std::string& _fileSuffix) {
    try {
        SaveBackups::MoveSaveFile(_isRunState, _additionalPathDst, _useBetaPathSrc, _useBetaPathDst,
                                  _fileSuffix);
    } catch (const std::exception& e) {
        SaveBackups::ReportBackupError(e);
    }
}

void GameState::UsePreviousSaveState() {
    SaveBackups::UsePreviousSaveState();
}
bool GameState::UsePreviousRunState() {
    return SaveBackups::UsePreviousRunState();
}
bool GameState::HasBetaSaves() {
    return SaveBackups::HasBetaSaves();
}
void GameState::UseBetaAndBackupClassicSave() {
    SaveBackups::UseBetaAndBackupClassicSave();
}
void GameState::BackupClassicSaves() {
    // Passing false twice names the classic directory as both source and destination. Leaving the
    // arguments empty would follow the play mode and could pick the beta directory. The new
    // folder's path is dropped, and a failure is already reported inside BackupSaves.
    BackupSaves(false, false);
}
void GameState::BackupAndDeleteBetaSaves() {
    SaveBackups::BackupAndDeleteBetaSaves();
}

// Keeps the order SaveBackups gives and passes `_max` on unchanged, so the limit is applied there.
std::vector<std::string> GameState::GetBackupedStates(int _max) {
    std::vector<std::string> paths;
    for (const std::filesystem::path& path : SaveBackups::GetBackupedStates(_max))
        paths.push_back(path.string());
    return paths;
}

std::string GameState::GetUnobfuscatedSaveState() {
    return SaveFiles::GetUnobfuscatedSaveState();
}
std::string GameState::GetUnobfuscatedRunState() {
    return SaveFiles::GetUnobfuscatedRunState();
}

}  // namespace Velmora
