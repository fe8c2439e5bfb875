#include "engine/data/settings_file.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <cerrno>

namespace corvane {
namespace {

/// How long to wait for a tool that has the file open.
constexpr int kBusyMilliseconds = 250;

/// A path as SQLite's file names read it, where '?' and '#' would end the path.
std::string fileName(const std::filesystem::path& path) {
    std::string name = "file:";
    for (const char letter : path.string()) {
        if (letter == '%' || letter == '?' || letter == '#') {
            name += fmt::format("%{:02x}", letter);
        } else {
            name += letter;
        }
    }
    return name;
}

/// The player's words for what kept a statement from writing. The system's error is only that of the last failed
/// call, which is this statement's only if SQLite says that it failed in the system.
StorageProblem problemOf(int result, int systemError) {
    const int primary = result & 0xFF;
    if (primary == SQLITE_FULL) return StorageProblem::diskFull;
    if (primary == SQLITE_READONLY || primary == SQLITE_PERM) return StorageProblem::readOnly;
    if (primary != SQLITE_IOERR && primary != SQLITE_CANTOPEN) return StorageProblem::other;
    if (systemError == ENOSPC || systemError == EDQUOT) return StorageProblem::diskFull;
    if (systemError == EROFS || systemError == EACCES || systemError == EPERM) return StorageProblem::readOnly;
    return StorageProblem::other;
}

std::string columnText(sqlite3_stmt* row, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(row, column)) : std::string();
}

}  // namespace

SettingsFile::SettingsFile(const std::filesystem::path& file, Access access)
    : path(file), database(nullptr, sqlite3_close) {
    // SQLite would take a file of one byte for an empty one, and overwrite it.
    std::error_code ignored;
    if (std::filesystem::file_size(path, ignored) == 1) throw DamagedFile(fmt::format("{} is cut off", path.string()));
    if (access == Access::readOnly) {
        openReadOnly();
        return;
    }

    sqlite3* handle = nullptr;
    const int opened = sqlite3_open(path.c_str(), &handle);
    database.reset(handle);
    check(opened);
    if (sqlite3_db_readonly(handle, "main"))
        throw StorageError(fmt::format("Cannot write to {}", path.string()), StorageProblem::readOnly);
    sqlite3_busy_timeout(handle, kBusyMilliseconds);

    checkWhole();
    run("CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value TEXT)");
    run("SELECT key, value FROM settings LIMIT 0");

    // The profile is saved inside a frame. With a write-ahead log a commit survives a crash of the game without waiting
    // for the disk, and a power cut can lose the last few saves but never damages the file.
    run("PRAGMA journal_mode = WAL");
    run("PRAGMA synchronous = NORMAL");
}

void SettingsFile::openReadOnly() {
    // The log that a crash left beside the file holds the last saves, and can be read where its index lies beside it
    // too. Without them only the file itself can be read, which is then taken as it stands. Where there is no log, the
    // file is taken as it stands at once: opened for its log in a folder that can be written to, it would have an empty
    // log and index made beside it, as read-only as the file, which would keep the game from saving once the file can
    // be written again.
    std::error_code missing;
    const std::uintmax_t logSize = std::filesystem::file_size(path.string() + "-wal", missing);
    const bool hasLog = !missing && logSize > 0;
    for (const char* options : {"?mode=ro", "?immutable=1"}) {
        if (!hasLog && std::string_view(options) == "?mode=ro") continue;
        sqlite3* handle = nullptr;
        const int opened = sqlite3_open_v2((fileName(path) + options).c_str(), &handle,
                                           SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        database.reset(handle);
        try {
            check(opened);
            checkWhole();
            run("SELECT key, value FROM settings LIMIT 0");
            return;
        } catch (const DamagedFile&) {
            throw;
        } catch (const StorageError&) {
            if (std::string_view(options) != "?mode=ro") throw;
        }
    }
}

void SettingsFile::checkWhole() {
    if (!run("PRAGMA integrity_check").contains("ok")) failAsDamaged("it fails its integrity check");
}

SettingsFile::Values SettingsFile::readAll() { return run("SELECT key, value FROM settings"); }

void SettingsFile::write(const std::set<std::string>& keys, const Values& values) {
    try {
        run("BEGIN IMMEDIATE");
        for (const std::string& key : keys) {
            run("DELETE FROM settings WHERE key = ?", {key});
            const auto entry = values.find(key);
            if (entry != values.end()) run("INSERT INTO settings(key, value) VALUES(?, ?)", {key, entry->second});
        }
        run("COMMIT");
    } catch (const StorageError&) {
        // Its result is of no interest: after most failures SQLite has rolled back already.
        sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

std::filesystem::path SettingsFile::setAside(const std::filesystem::path& file) {
    std::error_code error;
    const std::string kept = freeDamagedName(file);
    for (const char* suffix : {"-wal", "-shm", "-journal", ""}) {
        std::filesystem::rename(file.string() + suffix, kept + suffix, error);
        if (error && error != std::errc::no_such_file_or_directory) {
            throw StorageError(fmt::format("Cannot set aside the damaged file {}: {}", file.string(), error.message()));
        }
    }
    return kept;
}

SettingsFile::Values SettingsFile::run(const char* sql, std::initializer_list<std::string_view> arguments) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(database.get(), sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);

    int position = 0;
    for (const std::string_view text : arguments) {
        check(sqlite3_bind_text64(statement, ++position, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    Values rows;
    int result;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) rows[columnText(statement, 0)] = columnText(statement, 1);
    check(result);
    return rows;
}

void SettingsFile::check(int result) {
    if (result == SQLITE_OK || result == SQLITE_DONE) return;
    const std::string problem = sqlite3_errmsg(database.get());
    // The statements are fixed, so a general error means that the file's table is not the one they were written for.
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) failAsDamaged(problem);
    throw StorageError(fmt::format("Cannot use {}: {}", path.string(), problem),
                       problemOf(result, sqlite3_system_errno(database.get())));
}

void SettingsFile::failAsDamaged(std::string_view problem) {
    // Closing would otherwise copy the log into the file, which must stay as it was found.
    sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    throw DamagedFile(fmt::format("Cannot read {}: {}", path.string(), problem));
}

}  // namespace corvane
