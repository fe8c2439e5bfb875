#pragma once

#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/data/data_folder.h"

struct sqlite3;

namespace corvane {

/// The file's content is at fault, not the disk or its permissions.
struct DamagedFile : StorageError {
    using StorageError::StorageError;
};

/// The SQLite file behind `Settings`. Everything here throws `StorageError` or `DamagedFile`.
class SettingsFile {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    enum class Access { readWrite, readOnly };

    /// Checks the whole file before anything is written to it. Read-only, the file must exist, and is taken to stay as
    /// it is while it is open, which needs neither a lock nor a journal beside it.
    explicit SettingsFile(const std::filesystem::path& file, Access access = Access::readWrite);

    Values readAll();
    /// Stores the values of `keys` and deletes the keys that have none, in one transaction.
    void write(const std::set<std::string>& keys, const Values& values);

    /// Renames a closed file, with its journal, to the first free `<name>.damaged-<n>`, and gives that path.
    static std::filesystem::path setAside(const std::filesystem::path& file);

private:
    /// Runs one statement. Rows come back as a map from their first column to their second.
    Values run(const char* sql, std::initializer_list<std::string_view> arguments = {});
    void openReadOnly();
    void checkWhole();
    void check(int result);
    [[noreturn]] void failAsDamaged(std::string_view problem);

    std::filesystem::path path;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
};

}  // namespace corvane
