#pragma once

#include <filesystem>
#include <stdexcept>

namespace corvane {

/// The player's files cannot be used. The message is written for the player.
struct StorageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The folder of saves and logs, kept from other copies of the game for as long as this object lives. The lock is the
/// operating system's, so a crash never leaves it behind.
class DataFolder {
public:
    /// Creates the folder if need be. Throws `StorageError` if it cannot be written to or is in use.
    explicit DataFolder(const std::filesystem::path& path);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    /// `$XDG_DATA_HOME/corvane`, or `~/.local/share/corvane` without it.
    static std::filesystem::path defaultPath();

    const std::filesystem::path& path() const { return folder; }

private:
    std::filesystem::path folder;
    int lock = -1;
};

}  // namespace corvane
