#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace corvane {

/// Why the player's files could not be written, in the terms that the player is told.
/// `noFile`: a folder, a pipe or a device stands where the settings file or its log belongs, and cannot be moved away.
enum class StorageProblem { none, readOnly, diskFull, noFile, other };

/// The player's files cannot be used. The message is written for the player.
struct StorageError : std::runtime_error {
    explicit StorageError(const std::string& message, StorageProblem why = StorageProblem::other)
        : std::runtime_error(message), problem(why) {}

    StorageProblem problem;
};

/// True when something stands at the path that is not a regular file, such as a folder, a pipe or a device. A link
/// counts as what it leads to.
bool holdsNoFile(const std::filesystem::path& path);

/// The first `<name>.damaged-<n>` beside the file that is free.
std::filesystem::path freeDamagedName(const std::filesystem::path& file);

/// Every file of the data folder goes through this before it is opened: what stands there that is not a file holds
/// nothing of the game's, and a pipe would keep the game waiting for good. It is renamed to the first free
/// `<name>.damaged-<n>`, and the warning that names both is given for the log; where there is a file or nothing, no
/// warning. Throws `StorageError`, worded for the player, when it cannot be moved.
std::optional<std::string> setAsideIfNoFile(const std::filesystem::path& file);

/// `setAsideIfNoFile` for a file that the game can do without, with what happens in a warning in the log. False where
/// the file is to be left unused, as what stands in its place cannot be moved.
bool makeWayForFile(const std::filesystem::path& file);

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
