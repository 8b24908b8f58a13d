/*
 * Works out the two writable folders from an ordered chain of sources: the override, then the XDG
 * variables, then the home directory. The only state kept is the path given to SetOverride, so a
 * change to the environment shows in the next call.
 */
#include "1_foundation/engine/DataDirectories.h"

#include "1_foundation/engine/PlatformLog.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace Velmora::Engine {

namespace {

constexpr std::string_view kAppFolder = "velmora";

std::filesystem::path& OverridePath() {
    static std::filesystem::path dataDir;
    return dataDir;
}

// An environment variable that holds an absolute path. XDG asks for relative values to be ignored.
std::optional<std::filesystem::path> AbsoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    std::filesystem::path path(value);
    if (!path.is_absolute()) return std::nullopt;
    return path;
}

std::filesystem::path HomeDirectory() {
    if (auto home = AbsoluteFromEnvironment("HOME")) return *home;
    // sysconf gives -1 when there is no fixed limit, so 16384 bytes stand in. The strings of
    // `entry` point into this buffer, which must live until pw_dir has been copied into the
    // returned path.
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384u);
    passwd entry{};
    passwd* found = nullptr;
    // A user without an entry is reported as 0 with a null `found`, so both are tested.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr && found->pw_dir[0] == '/') {
        return found->pw_dir;
    }
    // No home at all (a bare service account): stay next to the working directory.
    std::error_code ec;
    // With an error_code, a failure yields an empty path instead of an exception.
    return std::filesystem::current_path(ec);
}

std::optional<std::filesystem::path> ActiveOverride() {
    if (!OverridePath().empty()) return OverridePath();
    const char* value = std::getenv("VELMORA_DATA_DIR");
    // Unlike the XDG variables, a relative value is accepted here and stays relative.
    if (value != nullptr && *value != '\0') return std::filesystem::path(value);
    return std::nullopt;
}

}  // namespace

std::filesystem::path DataDirectories::PersistentDataPath() {
    if (auto dataDir = ActiveOverride()) return *dataDir;
    if (auto xdg = AbsoluteFromEnvironment("XDG_DATA_HOME")) return *xdg / kAppFolder;
    return HomeDirectory() / ".local" / "share" / kAppFolder;
}

std::filesystem::path DataDirectories::ConfigPath() {
    if (auto dataDir = ActiveOverride()) return *dataDir / "config";
    if (auto xdg = AbsoluteFromEnvironment("XDG_CONFIG_HOME")) return *xdg / kAppFolder;
    return HomeDirectory() / ".config" / kAppFolder;
}

void DataDirectories::SetOverride(std::filesystem::path dataDir) {
    OverridePath() = std::move(dataDir);
}

void DataDirectories::Reset() {
    OverridePath().clear();
}

}  // namespace Velmora::Engine
