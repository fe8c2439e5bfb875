#pragma once

#include <filesystem>

namespace corvane {

/// While it lives, the settings store's writes fail as on a full disk once the given number of them have been made.
class FullDisk {
public:
    explicit FullDisk(int allowedWrites);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
};

/// While it lives, nothing can be made, changed or removed in the folder, as on a disk that is mounted read-only: by
/// the files' modes and, where the test runs with the rights to, by the system's immutable flag, which holds for the
/// administrator too.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::filesystem::path folder);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    /// False where this system lets the test write to the folder all the same.
    bool holds() const;

private:
    void setLocked(bool locked) const;

    std::filesystem::path folder;
};

}  // namespace corvane
