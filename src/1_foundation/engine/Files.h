#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Engine {

// File work for the game's own data (saves, backups, settings, error dumps). Everything is
// synchronous and never throws. A failure returns false or nothing; its message goes to `error`
// when the caller passes one, else it is logged as an error. Writes are flushed and synced to the
// device before they report success, so a save that reports success survives a power cut.
class Files {
public:
    static std::optional<std::string> ReadAllText(const std::filesystem::path& path,
                                                  std::string* error = nullptr);
    static std::optional<std::vector<std::uint8_t>> ReadAllBytes(const std::filesystem::path& path,
                                                                 std::string* error = nullptr);

    // Creates or truncates the file, writes it whole, flushes and syncs it. A write that fails
    // midway leaves a partial file behind and returns false. The folder must exist.
    static bool WriteAllText(const std::filesystem::path& path, std::string_view text,
                             std::string* error = nullptr);
    static bool WriteAllBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                              std::string* error = nullptr);
    // Writes "<path>.tmp" as WriteAllText does, then renames it over `path`: the file holds either
    // its old content or the new one, never a mix. On failure the old file is untouched.
    static bool WriteAllTextAtomic(const std::filesystem::path& path, std::string_view text,
                                   std::string* error = nullptr);

    // Copies a file over `to` (replacing it) and syncs the copy.
    static bool Copy(const std::filesystem::path& from, const std::filesystem::path& to,
                     std::string* error = nullptr);
    // Copies into "<to>.tmp", syncs it and renames it over `to`: `to` holds either its old content
    // or the whole copy, never a part of it.
    static bool CopyAtomic(const std::filesystem::path& from, const std::filesystem::path& to,
                           std::string* error = nullptr);
    // Renames a file or folder, replacing a file already at `to`. With `syncFolder` the rename is
    // made durable before this returns; without, a later SyncFolder makes it so.
    static bool Rename(const std::filesystem::path& from, const std::filesystem::path& to,
                       std::string* error = nullptr, bool syncFolder = true);
    // Makes `to` (replacing it) hold what `from` holds without writing it again: a hard link where
    // the file system has them, else a synced copy. `to` holds its old content or the new one at
    // every moment. The folder is not synced.
    static bool LinkOrCopy(const std::filesystem::path& from, const std::filesystem::path& to,
                           std::string* error = nullptr);
    // Makes the renames and the new files of a folder durable.
    static bool SyncFolder(const std::filesystem::path& folder, std::string* error = nullptr);
    // Deletes a file or an empty folder. Nothing to delete counts as success.
    static bool Delete(const std::filesystem::path& path, std::string* error = nullptr);
    // Deletes a folder with everything in it (or a single file). Nothing to delete counts as success.
    static bool DeleteRecursive(const std::filesystem::path& path, std::string* error = nullptr);
    static bool CreateDirectories(const std::filesystem::path& path, std::string* error = nullptr);

    static bool Exists(const std::filesystem::path& path);
    // The folders / regular files directly inside `path`, sorted by name. Empty when `path` is not
    // a readable folder (an error is reported unless it simply does not exist).
    static std::vector<std::filesystem::path> ListDirectories(const std::filesystem::path& path,
                                                              std::string* error = nullptr);
    static std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& path,
                                                        std::string* error = nullptr);

    // Test seam: the next write stops after `bytes` bytes and fails as a full device would.
    static void FailNextWriteAfter(std::size_t bytes);
    static void Reset();
};

}  // namespace Velmora::Engine
