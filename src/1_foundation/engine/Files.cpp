/*
 * Wraps POSIX calls and std::filesystem in functions that report failure through a return value
 * and a message. Text calls go through the byte calls, and the atomic variants build a ".tmp"
 * neighbour with the plain write or copy before renaming it into place. Failures pass through
 * Fail, which picks between the caller's string and the log; composite calls collect inner
 * messages in a local string so that one failure is reported once. The one piece of shared state
 * is the armed write limit, held without a lock and used up by the next write that opens its file.
 */
#include "1_foundation/engine/Files.h"

#include "1_foundation/engine/PlatformLog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace Velmora::Engine {

namespace {

struct FilesState {
    std::optional<std::size_t> failNextWriteAfter;
};

// Built on the first call and shared by the whole process; Reset assigns a fresh value over it.
FilesState& State() {
    static FilesState state;
    return state;
}

// Returns false so that a caller can report and leave in one statement. Passing a string, even one
// that is then dropped, keeps the message out of the log.
bool Fail(std::string* error, std::string message) {
    if (error != nullptr) {
        *error = std::move(message);
    } else {
        PlatformLog::Write(LogType::Error, message, "Files");
    }
    return false;
}

std::string Describe(std::string_view what, const std::filesystem::path& path, const std::error_code& ec) {
    return std::string(what) + " " + path.string() + ": " + ec.message();
}

// `err` arrives by value, so later calls that change errno cannot alter the message. Callers that
// must close a descriptor first save errno before doing so.
std::string DescribeErrno(std::string_view what, const std::filesystem::path& path, int err) {
    return Describe(what, path, std::error_code(err, std::generic_category()));
}

// Makes a rename or a new file in the folder of `path` durable.
void SyncParentFolder(const std::filesystem::path& path) {
    std::filesystem::path folder = path.parent_path();
    // A bare name such as "save.dat" has an empty parent path, which cannot be opened; its folder
    // is the current one.
    if (folder.empty()) folder = ".";
    std::string ignored;  // the write itself was synced; a folder that cannot be synced is no failure
    Files::SyncFolder(folder, &ignored);
}

// write may take fewer bytes than asked: if 10 of 25 go out, the next round starts at data + 10
// with 15 left. A call interrupted by a signal is repeated; any other error goes to `err`, with
// the bytes already written left in the file.
bool WriteAll(int fd, const std::uint8_t* data, std::size_t size, int& err) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, data + done, size - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            err = errno;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

std::vector<std::filesystem::path> List(const std::filesystem::path& path, bool folders, std::string* error) {
    std::vector<std::filesystem::path> found;
    std::error_code ec;
    // A missing folder gives an empty list without a message, so this test must come before the
    // iterator, which would report it as an error.
    if (!std::filesystem::exists(path, ec)) return found;
    std::filesystem::directory_iterator it(path, ec);
    if (ec) {
        Fail(error, Describe("Cannot list", path, ec));
        return found;
    }
    // A failing increment sets `ec` and turns the iterator into the end, so the loop stops and the
    // error is reported below it. The entries found until then are still returned.
    for (const std::filesystem::directory_iterator end; it != end; it.increment(ec)) {
        std::error_code typeEc;
        const bool match = folders ? it->is_directory(typeEc) : it->is_regular_file(typeEc);
        // An entry whose type cannot be told, such as one deleted during the listing, is left out
        // without a message.
        if (match && !typeEc) found.push_back(it->path());
    }
    if (ec) Fail(error, Describe("Cannot list", path, ec));
    // Directory order is unspecified, so the names are sorted by their raw characters: "B" comes
    // before "a", and "a10" before "a2".
    std::sort(found.begin(), found.end(),
              [](const auto& a, const auto& b) { return a.filename().native() < b.filename().native(); });
    return found;
}

}  // namespace

// The bytes become characters unchanged, with no decoding or newline conversion. An empty file
// gives an empty string, which differs from the nullopt of a failure.
std::optional<std::string> Files::ReadAllText(const std::filesystem::path& path, std::string* error) {
    auto bytes = ReadAllBytes(path, error);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

std::optional<std::vector<std::uint8_t>> Files::ReadAllBytes(const std::filesystem::path& path,
                                                             std::string* error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        Fail(error, DescribeErrno("Cannot open", path, errno));
        return std::nullopt;
    }
    struct stat info {};
    // Opening a folder read-only succeeds on POSIX, so it is caught here and reported as EISDIR
    // before any read.
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        ::close(fd);
        Fail(error, DescribeErrno("Cannot read", path, EISDIR));
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    std::uint8_t buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            // close may overwrite errno, so the reason is kept first.
            const int err = errno;
            ::close(fd);
            Fail(error, DescribeErrno("Cannot read", path, err));
            return std::nullopt;
        }
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    ::close(fd);
    return bytes;
}

bool Files::WriteAllText(const std::filesystem::path& path, std::string_view text, std::string* error) {
    return WriteAllBytes(path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, error);
}

bool Files::WriteAllBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                          std::string* error) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Fail(error, DescribeErrno("Cannot create", path, errno));

    std::size_t size = bytes.size();
    bool injectedFailure = false;
    // With a limit of 10 and 25 bytes to write, 10 are written and the call fails with ENOSPC. A
    // limit equal to or above the size changes nothing, yet is used up by this write all the same.
    if (auto& limit = State().failNextWriteAfter) {
        if (*limit < size) {
            size = *limit;
            injectedFailure = true;
        }
        limit.reset();
    }
    int err = 0;
    bool ok = WriteAll(fd, bytes.data(), size, err);
    if (ok && injectedFailure) {
        ok = false;
        err = ENOSPC;
    }
    // write may leave the data in the system's cache; fsync waits for the device and can be the
    // first to show an I/O error.
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        err = errno;
    }
    // close stands first in the condition so that the descriptor is released after a failure too,
    // while `err` keeps the earliest error.
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (!ok) return Fail(error, DescribeErrno("Cannot write", path, err));
    return true;
}

bool Files::WriteAllTextAtomic(const std::filesystem::path& path, std::string_view text, std::string* error) {
    std::filesystem::path temp = path;
    // The temporary file sits in the same folder, since a rename cannot cross file systems.
    temp += ".tmp";
    std::string message;
    // The rename runs only after the content is synced; the other order could put an incomplete
    // file under the final name after a power cut.
    if (!WriteAllText(temp, text, &message) || !Rename(temp, path, &message)) {
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        return Fail(error, message);
    }
    return true;
}

bool Files::Copy(const std::filesystem::path& from, const std::filesystem::path& to, std::string* error) {
    std::error_code ec;
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) return Fail(error, "Cannot copy " + from.string() + " to " + to.string() + ": " + ec.message());
    // copy_file does not sync, so the copy is opened again just to have a descriptor for fsync.
    const int fd = ::open(to.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return Fail(error, DescribeErrno("Cannot sync", to, errno));
    const bool synced = ::fsync(fd) == 0;
    const int err = errno;
    ::close(fd);
    if (!synced) return Fail(error, DescribeErrno("Cannot sync", to, err));
    SyncParentFolder(to);
    return true;
}

bool Files::CopyAtomic(const std::filesystem::path& from, const std::filesystem::path& to,
                       std::string* error) {
    std::filesystem::path temp = to;
    temp += ".tmp";
    std::string message;
    if (!Copy(from, temp, &message) || !Rename(temp, to, &message)) {
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        return Fail(error, message);
    }
    return true;
}

bool Files::Rename(const std::filesystem::path& from, const std::filesystem::path& to, std::string* error,
                   bool syncFolder) {
    std::error_code ec;
    std::filesystem::rename(from, to, ec);
    if (ec) return Fail(error, "Cannot rename " + from.string() + " to " + to.string() + ": " + ec.message());
    if (syncFolder) SyncParentFolder(to);
    return true;
}

// After a successful link both names share one file: writing in place through WriteAllBytes
// changes both, while an atomic write replaces just the name it is given.
bool Files::LinkOrCopy(const std::filesystem::path& from, const std::filesystem::path& to,
                       std::string* error) {
    std::filesystem::path temp = to;
    temp += ".tmp";
    std::error_code ec;
    // link refuses a name that exists, so a leftover temporary file has to go first.
    std::filesystem::remove(temp, ec);
    std::string message;
    // A hard link shares the synced content of `from`; where links are refused, a synced copy.
    if (::link(from.c_str(), temp.c_str()) != 0 && !Copy(from, temp, &message)) return Fail(error, message);
    // Passing false skips the folder sync, so a caller can replace many files and then call
    // SyncFolder once.
    if (!Rename(temp, to, &message, false)) {
        std::filesystem::remove(temp, ec);
        return Fail(error, message);
    }
    return true;
}

bool Files::SyncFolder(const std::filesystem::path& folder, std::string* error) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return Fail(error, DescribeErrno("Cannot sync", folder, errno));
    const bool synced = ::fsync(fd) == 0;
    const int err = errno;
    ::close(fd);
    if (!synced) return Fail(error, DescribeErrno("Cannot sync", folder, err));
    return true;
}

bool Files::Delete(const std::filesystem::path& path, std::string* error) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
    if (ec) return Fail(error, Describe("Cannot delete", path, ec));
    return true;
}

bool Files::DeleteRecursive(const std::filesystem::path& path, std::string* error) {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
    if (ec) return Fail(error, Describe("Cannot delete", path, ec));
    return true;
}

bool Files::CreateDirectories(const std::filesystem::path& path, std::string* error) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec) return Fail(error, Describe("Cannot create folder", path, ec));
    // Catches a path that exists but is no folder, and reports it as ENOTDIR.
    if (!std::filesystem::is_directory(path, ec)) {
        return Fail(error, DescribeErrno("Cannot create folder", path, ENOTDIR));
    }
    return true;
}

// An error while looking, such as a parent folder without access, also comes back as false.
bool Files::Exists(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

std::vector<std::filesystem::path> Files::ListDirectories(const std::filesystem::path& path,
                                                          std::string* error) {
    return List(path, true, error);
}

std::vector<std::filesystem::path> Files::ListFiles(const std::filesystem::path& path, std::string* error) {
    return List(path, false, error);
}

void Files::FailNextWriteAfter(std::size_t bytes) {
    State().failNextWriteAfter = bytes;
}

void Files::Reset() {
    State() = FilesState{};
}

}  // namespace Velmora::Engine
