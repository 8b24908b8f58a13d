#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace Velmora {

// Where the save slot lies in the persistent data directory:
//   saves/save0/saved_data      the profile
//   saves/save0/runstate_data   the run, only while one is in progress
// each with its "_tmp" (being written) and "_previous" (before the last save) companions, and
// backup folders "backup_..." beside them. Beta builds use "betaSaves" instead of "saves";
// development builds add "_unobfuscated" to both document names (before "_tmp"/"_previous").
// `useBetaPath` picks the base directory: absent means the beta one exactly in a Beta build.
class SavePaths {
public:
    static constexpr std::string_view BASE_SAVE_DIRECTORY = "saves";
    static constexpr std::string_view BETA_SAVE_DIRECTORY = "betaSaves";
    static constexpr std::string_view SAVE_SLOT = "save0";
    static constexpr std::string_view SAVE_STATE_FILE = "saved_data";
    static constexpr std::string_view RUN_STATE_FILE = "runstate_data";
    static constexpr std::string_view UNOBFUSCATED_SUFFIX = "_unobfuscated";
    static constexpr std::string_view TMP_SUFFIX = "_tmp";
    static constexpr std::string_view PREVIOUS_SUFFIX = "_previous";
    static constexpr std::string_view BACKUP_PREFIX = "backup_";

    static std::filesystem::path GetBaseSaveDirectory(std::optional<bool> _useBetaPath = std::nullopt);
    // The slot, or a sub-folder of it when `_additionalPath` is not empty.
    static std::filesystem::path GetMainSaveDirectory(std::string_view _additionalPath = {},
                                                      std::optional<bool> _useBetaPath = std::nullopt);
    static std::filesystem::path GetSaveStateFullPath(std::string_view _additionalPath = {},
                                                      std::optional<bool> _useBetaPath = std::nullopt);
    static std::filesystem::path GetRunStateFullPath(std::string_view _additionalPath = {},
                                                     std::optional<bool> _useBetaPath = std::nullopt);

    static std::filesystem::path SaveStateTmpPath();
    static std::filesystem::path PreviousSaveStatePath();
    static std::filesystem::path RunStateTmpPath();
    static std::filesystem::path PreviousRunStatePath();

    static bool SaveStateFileExists();
    static bool PreviousSaveStateFileExists();
    static bool RunStateFileExists();
    static bool PreviousRunStateFileExists();

    // The path with `_suffix` appended to its file name.
    static std::filesystem::path WithSuffix(const std::filesystem::path& _path, std::string_view _suffix);
    // Whether the configured play mode is Beta.
    static bool IsBetaBuild();
};

}  // namespace Velmora
