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

/// While it lives, the settings store cannot open the given file, as one that nobody may read: even for the
/// administrator, whom the file's mode would not stop.
class UnreadableFile {
public:
    explicit UnreadableFile(const std::filesystem::path& file);
    ~UnreadableFile();
    UnreadableFile(const UnreadableFile&) = delete;
    UnreadableFile& operator=(const UnreadableFile&) = delete;
};

/// While it lives, SQLite can open the given file for reading only, as one whose mode forbids writing: even for the
/// administrator, whom the mode would not stop.
class UnwritableFile {
public:
    explicit UnwritableFile(const std::filesystem::path& file);
    ~UnwritableFile();
    UnwritableFile(const UnwritableFile&) = delete;
    UnwritableFile& operator=(const UnwritableFile&) = delete;
};

/// While it lives, nothing can be made, changed or removed in the folder, as on a disk that is mounted read-only: by
/// the files' modes and, where the test runs with the rights to, by the system's immutable flag, which holds for the
/// administrator too. Given a file, only that file is locked so, in a folder that can still be written to.
class ReadOnlyPath {
public:
    explicit ReadOnlyPath(std::filesystem::path folderOrFile);
    ~ReadOnlyPath();
    ReadOnlyPath(const ReadOnlyPath&) = delete;
    ReadOnlyPath& operator=(const ReadOnlyPath&) = delete;

    /// False where this system lets the test write there all the same.
    bool holds() const;

private:
    void setLocked(bool locked) const;

    std::filesystem::path path;
};

/// What a test stands where a file of the data folder belongs: a folder with a file in it, or a named pipe, which keeps
/// whoever opens it waiting for a writer or a reader.
enum class NoFile { folder, pipe };

void placeNoFile(const std::filesystem::path& path, NoFile kind);

}  // namespace corvane
