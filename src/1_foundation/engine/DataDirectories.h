#pragma once

#include <filesystem>
#include <string_view>

namespace Velmora::Engine {

// Where the game keeps what it writes: the persistent data directory (saves, backups, error
// dumps) and the configuration directory (stored settings). Both follow the XDG base
// directories. A data-directory override, from `--data-dir` or the environment variable
// VELMORA_DATA_DIR, moves both: the configuration then lives in <data-dir>/config, so a test or
// a second profile never touches the player's own files. Paths are worked out on each call and
// are not created here.
class DataDirectories {
public:
    // The override from `SetOverride`, else VELMORA_DATA_DIR, else $XDG_DATA_HOME/velmora, else
    // ~/.local/share/velmora.
    static std::filesystem::path PersistentDataPath();
    // <override>/config when a data-directory override is in force, else
    // $XDG_CONFIG_HOME/velmora, else ~/.config/velmora.
    static std::filesystem::path ConfigPath();

    // An empty path removes the override.
    static void SetOverride(std::filesystem::path dataDir);

    static void Reset();
};

}  // namespace Velmora::Engine
