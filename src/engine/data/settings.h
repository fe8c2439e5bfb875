#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/data/data_folder.h"

namespace corvane {

class SettingsFile;

/// The key-value store that holds the profile and other small things between runs. Reads and changes work on memory;
/// `flush` writes all changes to the file at once, or none of them. Numbers are stored as text.
class Settings {
public:
    /// Lives in memory only, until `open` is called.
    Settings();
    ~Settings();

    /// Replaces the values with those of the file, which is made if it is missing. A damaged file is renamed to
    /// `<name>.damaged-<n>` and the store starts empty. A folder, pipe or device where the file or its log belongs is
    /// set aside the same way, alone, and where it cannot be moved the store starts empty and never writes, as
    /// `StorageProblem::noFile`. A file that may be read but not written is opened as by `openReadOnly`. Throws
    /// `StorageError` if the file cannot be used, or not even read.
    void open(const std::filesystem::path& path);
    /// Replaces the values with those of the file, if there is one, and never writes to it: every flush of a change
    /// fails quietly, as `StorageProblem::readOnly`. A file that cannot be read leaves the store empty, and so does a
    /// folder, pipe or device in the place of the file or its log, which is never opened, as `StorageProblem::noFile`.
    void openReadOnly(const std::filesystem::path& path);

    bool has(std::string_view key) const;
    /// These give `fallback` when the key is missing or its value is of another kind.
    std::string getText(std::string_view key, std::string_view fallback = {}) const;
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;

    void setText(std::string_view key, std::string_view value);
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void remove(std::string_view key);
    void removeAll();

    /// On failure it gives false; the file keeps its previous values, and the next flush tries again. The first failure
    /// after a write logs an error, and the first write after failures says so.
    bool flush();
    /// What kept the last flush from writing, or none once one has written. Read-only, it is so from the start.
    StorageProblem problem() const { return lastProblem; }
    /// Opened read-only: nothing of this run is kept.
    bool isReadOnly() const { return readOnly; }
    /// The file, or none while the store lives in memory only.
    const std::filesystem::path& path() const { return filePath; }
    /// With `StorageProblem::noFile`, the folder, pipe or device that stands where the file or its log belongs.
    const std::filesystem::path& blockingEntry() const { return blocking; }

private:
    void close();
    void readOnlyFile(const std::filesystem::path& path, std::map<std::string, std::string, std::less<>> held);
    /// Sets aside what is no file among the file and its log. False, with the store left empty and unwritable, where
    /// one of them cannot be moved.
    bool setAsideWhatIsNoFile(const std::filesystem::path& path);
    static void setAsideLogOfAnotherFile(const std::filesystem::path& entry);
    void blockedBy(const std::filesystem::path& path, const std::filesystem::path& entry);
    void writeChanges();
    void markAllChanged();

    std::map<std::string, std::string, std::less<>> values;
    std::set<std::string> changedKeys;
    std::filesystem::path filePath;
    std::filesystem::path blocking;
    std::unique_ptr<SettingsFile> file;
    bool readOnly = false;
    StorageProblem lastProblem = StorageProblem::none;
};

/// The store of this run, which the engine opens as `settings.db` in its data folder and flushes at the end.
Settings& settings();

}  // namespace corvane
