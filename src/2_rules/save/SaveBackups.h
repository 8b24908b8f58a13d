#pragma once

#include <exception>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace Velmora {

// Copies of the save slot: backup folders "backup_" + UTC time ("yyyy-MM-ddTHHmmss"), optionally
// + "_beta" or "_classic", and a counter ("_2", "_3" ...) when a folder of that name exists already;
// taking over or setting aside the saves of a beta build; putting a "_previous" file back in place.
// Backup folders are never deleted here. Operations that can fail throw std::runtime_error unless
// they say otherwise.
class SaveBackups {
public:
    // Logs a failed backup or file move: the exception, then the "Error during save backup" report.
    static void ReportBackupError(const std::exception& _error);
    // How many of the latest backup folders a bug report attaches.
    static constexpr int MAX_BACKUPED_FILES = 4;

    // Copies the six files of the slot chosen by `_useBetaPathSrc` (profile, its "_previous" and
    // "_tmp", then the same for the run; each only if it exists) into a new backup folder of the
    // slot chosen by `_useBetaPathDst`. The folder name carries "_beta"/"_classic" when the source
    // is given. Returns the folder's path.
    static std::filesystem::path BackupSaves(std::optional<bool> _useBetaPathSrc,
                                             std::optional<bool> _useBetaPathDst);
    // Copies one document file (with `_fileSuffix` "", "_previous" or "_tmp") from the source slot
    // to the same name in the destination slot, or in its sub-folder `_additionalPathDst`,
    // replacing what is there. Nothing happens when the source file does not exist.
    static void MoveSaveFile(bool _isRunState, std::string_view _additionalPathDst,
                             std::optional<bool> _useBetaPathSrc, std::optional<bool> _useBetaPathDst,
                             std::string_view _fileSuffix);

    // Puts the "_previous" profile (run) in the document's place. Returns whether there was one
    // and it was put in place; never throws (a failure is logged).
    static bool UsePreviousSaveState();
    static bool UsePreviousRunState();

    // The beta slot holds a profile document.
    static bool HasBetaSaves();
    // Keeps the beta saves: backs up the normal slot ("_classic"), copies the beta files over it,
    // then deletes the beta saves. When the backup fails nothing is copied and the beta saves stay.
    // Returns false after a failure (logged).
    static bool UseBetaAndBackupClassicSave();
    // A "_classic" backup folder of the normal slot.
    static std::filesystem::path BackupClassicSaves();
    // Sets the beta saves aside: a "_beta" backup folder in the normal slot, then deletes the beta
    // saves. When the backup fails the beta saves stay. Returns false after a failure (logged).
    static bool BackupAndDeleteBetaSaves();

    // The files inside the `_max` backup folders of the slot whose names sort last (ignoring
    // case), folder by folder.
    static std::vector<std::filesystem::path> GetBackupedStates(int _max);
};

}  // namespace Velmora
