#pragma once

#include "2_rules/save/SerializableStateData.h"
#include "2_rules/save/SerializationEventEmitter.h"

#include "1_foundation/core/AbstractSerializableSaveData.h"
#include "1_foundation/engine/DateTime.h"
#include "1_foundation/engine/TweenHandle.h"

#include <filesystem>
#include <memory>
#include <string>

namespace Velmora {

class ISaveGameModel;

// Writing and reading the two save documents of the slot (SavePaths), for the game state.
//
// A save never stalls a frame: the frame only builds the documents from the live game, and the
// save writer (SaveWriter) encodes, writes, syncs, checks and renames them on its own thread, one
// save at a time. Each document goes through its "_tmp" file, is read back and checked, the old
// document is kept as "_previous", and the "_tmp" file is renamed over it; so a crash at any
// moment leaves the old or the new document whole. A failure is reported on the main thread
// (SaveSaveStateError / SaveRunStateError) at the start of a later frame (or when someone waits for
// the saves), with the old document and the "_tmp" file kept. A save asked for while one is being
// written waits for it; a newer one replaces a save still waiting. Loading, deleting and quitting
// (EngineLoop::OnShutdown) first wait for the save being written. No save runs in confined mode
// (it then reports success), while no profile is held, or while the player has still to answer a
// load error (the "_previous" file the answer may bring back must not be overwritten).
//
// Loading reads the profile, then the run. A document that cannot be read is backed up with its
// error dump, a failed profile deletes the run file, and the error goes to the given emitter or
// to the game-wide one (GameEmitter). A document written by a later version is left untouched
// until the player decides.
class SaveFiles {
public:
    static constexpr float SAVE_DELAY = 0.5f;
    static constexpr const char* LAST_LOCAL_SAVE_TIMESTAMP = "lastLocalSaveTimestamp";

    // The live game the saves read and the loads fill; none until the game state installs it.
    static void SetModel(ISaveGameModel* _model);
    static ISaveGameModel* Model();
    // Where errors go when no emitter is given (the game state's OnSerializationError).
    static SerializationEventEmitter& GameEmitter();

    // Reads a file and its document: none when the reader failed inside; file faults, a file that
    // is not Base64 and malformed JSON throw.
    static std::unique_ptr<Core::AbstractSerializableSaveData> TryLoadingSaveState(
        const std::filesystem::path& _path);
    static std::unique_ptr<Core::AbstractSerializableSaveData> TryLoadingRunState(
        const std::filesystem::path& _path);
    // The run document is there and reads as a whole document (nothing is thrown or logged).
    static bool RunStateReadsWhole();
    // Answer to a broken profile: the previous profile goes in its place; the run stays when it
    // reads whole, and only a run that is missing or broken itself gives way to its previous copy.
    // Returns whether the run's previous copy was put in place.
    static bool UsePreviousSaveStateKeepingIntactRun();

    // One file each; true on failure. A missing profile (or confined mode) gives a new profile; a
    // missing run gives no run. The document read is handed out either way.
    static bool LoadSaveStateFromFiles(std::unique_ptr<Core::AbstractSerializableSaveData>& _document);
    static bool LoadRunStateFromFiles(std::unique_ptr<Core::AbstractSerializableSaveData>& _document);
    // Loads both files; true when both are fine. A profile is held afterwards in every case.
    static bool LoadFromFiles(SerializationEventEmitter* _emitter);

    // One save SAVE_DELAY seconds of real time later; calls while one is pending add nothing.
    static void ScheduleSave();
    // Saves at once, replacing a pending save.
    static bool ImmediateSave();
    // An immediate save was made less than SAVE_DELAY seconds ago, on the game's clock.
    static bool ImmediateSaveIsRecent();
    // Builds both documents from the live game and hands them to the save writer; false when the
    // save was skipped or its profile could not be built (reported at once). The writing's errors
    // come later, on the main thread. A save of `_overrideStateData` (two JSON texts) is waited
    // for: it returns false after an error, which it reports through the data itself.
    static bool Save(SerializableStateData* _overrideStateData);
    static bool IsSavePending();
    // A save is being written or waits for the writer.
    static bool IsWritingSave();
    // Returns once no save is being written, with the finished saves' reports delivered.
    static void WaitForSaves();
    // A replay waits for its saves: a save waits for the one before to be written (whose report
    // comes with the next frame), and a save counts as being written for the rest of the frame it
    // was handed over in and as written after, so no save gives way to a newer one and what waits
    // on a save goes on at the same frame, however the machine's load schedules the writer.
    static void SetWaitsForWrites(bool _waits);
    // Delivers the reports of the saves written so far (main thread; each frame prompts it).
    static void DeliverFinishedSaves();
    // How many written saves have failed since the start (reported when delivered): whoever must
    // know how one save ended compares it before and after.
    static int FailedSaveCount();
    // The pending save's handle and the time of the last immediate save.
    static Engine::TweenHandle& DelayedSaveTween();
    static Engine::DateTime& LastImmediateSave();

    // Deletes the slot with its backups and starts a new profile.
    static void DeleteSave();
    // Backs the slot up with the documents' error dumps, then deletes the chosen files.
    static void CleanAfterError(bool _deleteRunState, bool _deleteSaveState,
                                const Core::AbstractSerializableSaveData* _loadedSaveState,
                                const Core::AbstractSerializableSaveData* _loadedRunState);
    static void BackupSaveAndFlushLoadErrors(const Core::AbstractSerializableSaveData* _loadedSaveState,
                                             const Core::AbstractSerializableSaveData* _loadedRunState);

    // The decoded JSON text of the document, or the empty text when anything fails.
    static std::string GetUnobfuscatedSaveState();
    static std::string GetUnobfuscatedRunState();

    // A load error was reported and its dialog still waits for the player's answer.
    static bool LoadErrorDecisionPending();
    // The answer came (or the dialog asks none): saves may run again.
    static void ResolveLoadErrorDecision();

    // Waits for the save being written, then forgets the model, the pending save, the reports not
    // delivered and the emitter's handlers (tests).
    static void Reset();
};

}  // namespace Velmora
