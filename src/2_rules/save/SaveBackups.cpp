/*
 * Copies the files of a save slot into time-stamped folders, carries saves between the beta and
 * the normal slot, and puts "_previous" files back. Copying goes file by file through
 * MoveSaveFile, and a failed step throws. The beta operations rely on this: they delete the beta
 * directory last, so an exception skips the deletion, and they turn it into a logged false.
 */
#include "2_rules/save/SaveBackups.h"

#include "2_rules/save/SavePaths.h"

#include "1_foundation/engine/AsciiText.h"
#include "1_foundation/engine/DateTime.h"
#include "1_foundation/engine/Files.h"
#include "1_foundation/engine/PlatformLog.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>
#include <string>

namespace Velmora {

namespace {

// The empty suffix stands for the document itself. Both copying loops walk this list, so a suffix
// added here is backed up and also taken over from the beta slot.
constexpr std::array<std::string_view, 3> kSuffixes = {"", SavePaths::PREVIOUS_SUFFIX, SavePaths::TMP_SUFFIX};

// An unset `_useBetaPath` is passed on as it is, which leaves the choice of slot to SavePaths.
std::filesystem::path DocumentPath(bool _isRunState, std::string_view _additionalPath,
                                   std::optional<bool> _useBetaPath) {
    return _isRunState ? SavePaths::GetRunStateFullPath(_additionalPath, _useBetaPath)
                       : SavePaths::GetSaveStateFullPath(_additionalPath, _useBetaPath);
}

// `_error` must stay a reference: callers pass the string that the call in the first argument
// fills, and it is read only in here, after that call has run.
void ThrowIfFailed(bool _ok, const std::string& _error) {
    if (!_ok) throw std::runtime_error(_error);
}

bool UsePrevious(const std::filesystem::path& _document) {
    const std::filesystem::path previous = SavePaths::WithSuffix(_document, SavePaths::PREVIOUS_SUFFIX);
    if (!Engine::Files::Exists(previous)) return false;
    std::string error;
    // A rename uses the "_previous" file up, so a second call finds none and returns false.
    if (!Engine::Files::Rename(previous, _document, &error)) {
        Engine::PlatformLog::Write(Engine::LogType::Error, error, "Save");
        return false;
    }
    return true;
}

void DeleteBetaSaves() {
    std::string error;
    ThrowIfFailed(Engine::Files::DeleteRecursive(SavePaths::GetBaseSaveDirectory(true), &error), error);
}

}  // namespace

std::filesystem::path SaveBackups::BackupSaves(std::optional<bool> _useBetaPathSrc,
                                               std::optional<bool> _useBetaPathDst) {
    std::string name =
        std::string(SavePaths::BACKUP_PREFIX) + Engine::DateTime::UtcNow().Format("yyyy-MM-ddTHHmmss");
    // Tests whether a slot was given, then which one: true adds "_beta", false adds "_classic",
    // unset adds nothing.
    if (_useBetaPathSrc) name += *_useBetaPathSrc ? "_beta" : "_classic";
    std::string folderName = name;
    // The time in the name is exact only to the second. If "backup_X" exists already, the next one
    // in that second becomes "backup_X_2", then "backup_X_3".
    for (int counter = 2; Engine::Files::Exists(SavePaths::GetMainSaveDirectory(folderName, _useBetaPathDst));
         ++counter) {
        folderName = name + "_" + std::to_string(counter);
    }
    const std::filesystem::path folder = SavePaths::GetMainSaveDirectory(folderName, _useBetaPathDst);
    std::string error;
    // Created even when the slot holds no files, so the returned folder exists and callers can
    // write more into it.
    ThrowIfFailed(Engine::Files::CreateDirectories(folder, &error), error);
    for (const bool isRunState : {false, true}) {
        for (const std::string_view suffix : kSuffixes)
            MoveSaveFile(isRunState, folderName, _useBetaPathSrc, _useBetaPathDst, suffix);
    }
    return folder;
}

void SaveBackups::MoveSaveFile(bool _isRunState, std::string_view _additionalPathDst,
                               std::optional<bool> _useBetaPathSrc, std::optional<bool> _useBetaPathDst,
                               std::string_view _fileSuffix) {
    const std::filesystem::path source =
        SavePaths::WithSuffix(DocumentPath(_isRunState, {}, _useBetaPathSrc), _fileSuffix);
    if (!Engine::Files::Exists(source)) return;
    const std::filesystem::path destination =
        SavePaths::WithSuffix(DocumentPath(_isRunState, _additionalPathDst, _useBetaPathDst), _fileSuffix);
    std::string error;
    // Needed when the target is a slot itself rather than a backup folder, as its directory may
    // not exist yet.
    ThrowIfFailed(Engine::Files::CreateDirectories(destination.parent_path(), &error), error);
    ThrowIfFailed(Engine::Files::CopyAtomic(source, destination, &error), error);
}

bool SaveBackups::UsePreviousSaveState() {
    return UsePrevious(SavePaths::GetSaveStateFullPath());
}

bool SaveBackups::UsePreviousRunState() {
    return UsePrevious(SavePaths::GetRunStateFullPath());
}

bool SaveBackups::HasBetaSaves() {
    return Engine::Files::Exists(SavePaths::GetSaveStateFullPath({}, true));
}

void SaveBackups::ReportBackupError(const std::exception& _error) {
    Engine::PlatformLog::Write(Engine::LogType::Exception, _error.what(), "Save");
    Engine::PlatformLog::Assert("Error during save backup");
}

// Source and destination are the same slot; naming the source is what puts "_classic" in the
// folder name.
std::filesystem::path SaveBackups::BackupClassicSaves() {
    return BackupSaves(false, false);
}

bool SaveBackups::UseBetaAndBackupClassicSave() {
    try {
        if (HasBetaSaves()) {
            // Must come before the loop, which overwrites the normal slot's files.
            BackupClassicSaves();
            for (const bool isRunState : {false, true}) {
                for (const std::string_view suffix : kSuffixes)
                    MoveSaveFile(isRunState, {}, true, false, suffix);
            }
        }
        DeleteBetaSaves();
        return true;
    } catch (const std::exception& e) {
        ReportBackupError(e);
        return false;
    }
}

bool SaveBackups::BackupAndDeleteBetaSaves() {
    try {
        // The backup goes to the normal slot because the beta directory is deleted in the next
        // step.
        BackupSaves(true, false);
        DeleteBetaSaves();
        return true;
    } catch (const std::exception& e) {
        ReportBackupError(e);
        return false;
    }
}

std::vector<std::filesystem::path> SaveBackups::GetBackupedStates(int _max) {
    std::vector<std::filesystem::path> folders;
    for (const std::filesystem::path& folder :
         Engine::Files::ListDirectories(SavePaths::GetMainSaveDirectory())) {
        if (folder.filename().string().starts_with(SavePaths::BACKUP_PREFIX)) folders.push_back(folder);
    }
    // The time in the names starts with the year, so sorting by name puts older backups first.
    std::stable_sort(folders.begin(), folders.end(), [](const auto& a, const auto& b) {
        return Engine::AsciiText::ToLower(a.filename().string()) <
               Engine::AsciiText::ToLower(b.filename().string());
    });
    // A negative `_max` counts as 0. With 6 folders and `_max` 4 the first 2 are erased; the size
    // check keeps the iterator subtraction inside the vector.
    const std::size_t keep = static_cast<std::size_t>(std::max(_max, 0));
    if (folders.size() > keep)
        folders.erase(folders.begin(), folders.end() - static_cast<std::ptrdiff_t>(keep));
    std::vector<std::filesystem::path> files;
    for (const std::filesystem::path& folder : folders) {
        for (std::filesystem::path& file : Engine::Files::ListFiles(folder)) files.push_back(std::move(file));
    }
    return files;
}

}  // namespace Velmora
