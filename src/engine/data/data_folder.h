#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace corvane {

/// Why the player's files could not be written, in the terms that the player is told.
enum class StorageProblem { none, readOnly, diskFull, other };

/// The player's files cannot be used. The message is written for the player.
struct StorageError : std::runtime_error {
    explicit StorageError(const std::string& message, StorageProblem why = StorageProblem::other)
        : std::runtime_error(message), problem(why) {}

    StorageProblem problem;
};

/// The folder of saves and logs, kept from other copies of the game for as long as this object lives. The lock is the
/// operating system's, so a crash never leaves it behind.
class DataFolder {
public:
    /// Creates the folder if need be. A folder that the system will not let us write to, such as one on a read-only
    /// disk, is opened read-only: what it holds can be read, and nothing is written. Throws `StorageError` if it cannot
    /// be used at all, or another copy of the game is using it.
    explicit DataFolder(const std::filesystem::path& path);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    /// `$XDG_DATA_HOME/corvane`, or `~/.local/share/corvane` without it.
    static std::filesystem::path defaultPath();

    const std::filesystem::path& path() const { return folder; }
    bool isReadOnly() const { return readOnly; }

private:
    std::filesystem::path folder;
    int lock = -1;
    bool readOnly = false;
};

}  // namespace corvane
