#include "engine/data/data_folder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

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

/// The value of an environment variable, if it is an absolute path.
std::filesystem::path pathFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value && *value == '/' ? value : "";
}

}  // namespace

DataFolder::DataFolder(const std::filesystem::path& path) : folder(path) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    int refusal = error.value();
    if (!refusal && access(folder.c_str(), W_OK | X_OK) != 0) refusal = errno;
    if (refusal && !forbidsWriting(refusal)) failToUse(folder, refusal);
    readOnly = refusal != 0;

    // Close-on-exec, so that a browser opened from the game does not keep the lock.
    if (!readOnly) {
        lock = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (lock < 0 && !forbidsWriting(errno)) failToUse(folder, errno);
        readOnly = lock < 0;
    }
    // A copy that only reads shares the lock, if there is one, so that it still keeps out a copy that writes.
    if (readOnly) lock = open((folder / "lock").c_str(), O_RDONLY | O_CLOEXEC);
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
