/*
 * Builds the slot's paths from the persistent data directory downwards and tells which documents
 * exist. Base directory, slot, optional sub-folder and file name are joined in that order, and a
 * companion's suffix goes onto the finished document path. Nothing is stored here: each call works
 * the path out again from the configuration and the document form in force.
 */
#include "2_rules/save/SavePaths.h"

#include "2_rules/save/SaveFileContainer.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/DataDirectories.h"
#include "1_foundation/engine/Files.h"

#include <string>

namespace Velmora {

namespace {

std::filesystem::path DocumentPath(std::string_view _fileName, std::string_view _additionalPath,
                                   std::optional<bool> _useBetaPath) {
    std::string name(_fileName);
    if (SaveFileContainer::UsesDevelopmentForm()) name += SavePaths::UNOBFUSCATED_SUFFIX;
    return SavePaths::GetMainSaveDirectory(_additionalPath, _useBetaPath) / name;
}

}  // namespace

bool SavePaths::IsBetaBuild() {
    const Configuration* config = GameConfig::Configuration();
    // Without a configuration the build counts as not Beta, which leads to "saves".
    return config != nullptr && config->PlayMode() == PlayMode::Beta;
}

std::filesystem::path SavePaths::GetBaseSaveDirectory(std::optional<bool> _useBetaPath) {
    const bool beta = _useBetaPath.value_or(IsBetaBuild());
    return Engine::DataDirectories::PersistentDataPath() / (beta ? BETA_SAVE_DIRECTORY : BASE_SAVE_DIRECTORY);
}

std::filesystem::path SavePaths::GetMainSaveDirectory(std::string_view _additionalPath,
                                                      std::optional<bool> _useBetaPath) {
    std::filesystem::path main = GetBaseSaveDirectory(_useBetaPath) / SAVE_SLOT;
    // Joining an empty part would leave a trailing separator on the path. The part must be
    // relative, since an absolute one would replace everything before it.
    if (!_additionalPath.empty()) main /= _additionalPath;
    return main;
}

std::filesystem::path SavePaths::GetSaveStateFullPath(std::string_view _additionalPath,
                                                      std::optional<bool> _useBetaPath) {
    return DocumentPath(SAVE_STATE_FILE, _additionalPath, _useBetaPath);
}

std::filesystem::path SavePaths::GetRunStateFullPath(std::string_view _additionalPath,
                                                     std::optional<bool> _useBetaPath) {
    return DocumentPath(RUN_STATE_FILE, _additionalPath, _useBetaPath);
}

std::filesystem::path SavePaths::SaveStateTmpPath() {
    // Called with the defaults, so companions are always those of the slot itself, not of a backup
    // sub-folder.
    return WithSuffix(GetSaveStateFullPath(), TMP_SUFFIX);
}
std::filesystem::path SavePaths::PreviousSaveStatePath() {
    return WithSuffix(GetSaveStateFullPath(), PREVIOUS_SUFFIX);
}
std::filesystem::path SavePaths::RunStateTmpPath() {
    return WithSuffix(GetRunStateFullPath(), TMP_SUFFIX);
}
std::filesystem::path SavePaths::PreviousRunStatePath() {
    return WithSuffix(GetRunStateFullPath(), PREVIOUS_SUFFIX);
}

bool SavePaths::SaveStateFileExists() {
    // True only for the moment of the call, as the save writer's thread may be renaming these
    // files.
    return Engine::Files::Exists(GetSaveStateFullPath());
}
bool SavePaths::PreviousSaveStateFileExists() {
    return Engine::Files::Exists(PreviousSaveStatePath());
}
bool SavePaths::RunStateFileExists() {
    return Engine::Files::Exists(GetRunStateFullPath());
}
bool SavePaths::PreviousRunStateFileExists() {
    return Engine::Files::Exists(PreviousRunStatePath());
}

std::filesystem::path SavePaths::WithSuffix(const std::filesystem::path& _path, std::string_view _suffix) {
    std::filesystem::path result = _path;
    // Plain concatenation keeps the companion in the document's own folder, where "/=" would make
    // it a child of the document. SaveWriter derives its names through here too, so both sides
    // agree.
    result += _suffix;
    return result;
}

}  // namespace Velmora
