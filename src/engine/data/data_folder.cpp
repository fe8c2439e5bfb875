#include "engine/data/data_folder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "engine/core/log.h"

namespace corvane {
namespace {

[[noreturn]] void failToUse(const std::filesystem::path& folder, int error) {
    if (error == EWOULDBLOCK) {
        throw StorageError(
            fmt::format("Another copy of Space Corvane is using the data folder {}. Close it, or choose "
                        "another folder with --data-dir.",
                        folder.string()));
    }
    throw StorageError(fmt::format("Cannot write to the data folder {}: {}. Choose another folder with --data-dir.",
                                   folder.string(), std::generic_category().message(error)));
}

/// The system's ways of saying that the folder may be read but not written.
bool forbidsWriting(int error) { return error == EACCES || error == EPERM || error == EROFS; }

const char* kindOf(std::filesystem::file_type type) {
    switch (type) {
        case std::filesystem::file_type::directory: return "a folder";
        case std::filesystem::file_type::fifo: return "a pipe";
        case std::filesystem::file_type::block:
        case std::filesystem::file_type::character: return "a device";
        case std::filesystem::file_type::socket: return "a socket";
        default: return "something other than a file";
    }
}

/// The value of an environment variable, if it is an absolute path.
std::filesystem::path pathFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value && *value == '/' ? value : "";
}

}  // namespace

bool holdsNoFile(const std::filesystem::path& path) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    return std::filesystem::exists(status) && !std::filesystem::is_regular_file(status);
}

std::filesystem::path freeDamagedName(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::path kept;
    for (int n = 1; kept.empty() || std::filesystem::exists(std::filesystem::symlink_status(kept, error)); ++n) {
        kept = fmt::format("{}.damaged-{}", file.string(), n);
    }
    return kept;
}

std::optional<std::string> setAsideIfNoFile(const std::filesystem::path& file) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    if (!std::filesystem::exists(status) || std::filesystem::is_regular_file(status)) return std::nullopt;

    const std::filesystem::path kept = freeDamagedName(file);
    std::filesystem::rename(file, kept, error);
    if (error) {
        throw StorageError(
            fmt::format("{} is {}, not a file, and cannot be moved out of the way: {}. Move it away, and "
                        "start the game again",
                        file.string(), kindOf(status.type()), error.message()),
            StorageProblem::noFile);
    }
    return fmt::format("{} was {}, not a file. It is kept as {}, and a new file is started.", file.string(),
                       kindOf(status.type()), kept.string());
}

bool makeWayForFile(const std::filesystem::path& file) {
    try {
        if (const std::optional<std::string> warning = setAsideIfNoFile(file)) Log::warning(*warning);
        return true;
    } catch (const StorageError& error) {
        Log::warning(fmt::format("{}. Until then the game does without it.", error.what()));
        return false;
    }
}

DataFolder::DataFolder(const std::filesystem::path& path) : folder(path) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    int refusal = error.value();
    if (!refusal && access(folder.c_str(), W_OK | X_OK) != 0) refusal = errno;
    if (refusal && !forbidsWriting(refusal)) failToUse(folder, refusal);
    readOnly = refusal != 0;

    // Close-on-exec, so that a browser opened from the game does not keep the lock. A folder where it belongs could not
    // be opened as one: it goes aside, as what is no file anywhere in the folder does.
    if (!readOnly) makeWayForFile(folder / "lock");
    if (!readOnly) {
        lock = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK, S_IRUSR | S_IWUSR);
        if (lock < 0 && !forbidsWriting(errno)) failToUse(folder, errno);
        readOnly = lock < 0;
    }
    // A copy that only reads shares the lock, if there is one, so that it still keeps out a copy that writes.
    // Without waiting, should a pipe stand in its place.
    if (readOnly) lock = open((folder / "lock").c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (lock >= 0 && flock(lock, (readOnly ? LOCK_SH : LOCK_EX) | LOCK_NB) != 0) {
        const int reason = errno;
        close(lock);
        failToUse(folder, reason);
    }
}

DataFolder::~DataFolder() {
    if (lock >= 0) close(lock);
}

std::filesystem::path DataFolder::defaultPath() {
    if (const auto dataHome = pathFromEnvironment("XDG_DATA_HOME"); !dataHome.empty()) return dataHome / "corvane";
    return pathFromEnvironment("HOME") / ".local/share/corvane";
}

}  // namespace corvane
