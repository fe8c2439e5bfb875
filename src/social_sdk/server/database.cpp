#include "social_sdk/server/database.h"

#include <sqlite3.h>

#include "social_sdk/server/server.h"

namespace social_sdk {
namespace {

// Long enough for another install's write, short enough not to freeze the game on a file that stays locked.
constexpr int kBusyTimeoutMs = 100;

void check(int result, sqlite3* connection) {
    if (result == SQLITE_OK) return;
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB) throw DamagedServerFile(sqlite3_errmsg(connection));
    // A file that is locked by another install is free again soon; one that cannot be opened or written stays so.
    switch (result & 0xFF) {
        case SQLITE_CANTOPEN:
        case SQLITE_READONLY:
        case SQLITE_PERM: throw UnopenableServerFile({}, sqlite3_errmsg(connection));
    }
    throw ServerError(sqlite3_errmsg(connection));
}

}  // namespace

Database::Database(const std::filesystem::path& file) {
    // SQLite would take a file of one byte for an empty one, and overwrite it.
    std::error_code missing;
    if (!file.empty() && std::filesystem::file_size(file, missing) == 1) throw DamagedServerFile("the file is cut off");

    sqlite3* opened = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    const int result = sqlite3_open_v2(file.empty() ? ":memory:" : file.c_str(), &opened, flags, nullptr);
    connection.reset(opened);
    check(result, opened);
    sqlite3_busy_timeout(opened, kBusyTimeoutMs);
    runScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    // SQLite opens a file that it may not write for reading, and would fail only at the first write.
    if (sqlite3_db_readonly(opened, "main") == 1) throw UnopenableServerFile({}, "it cannot be written");
}

void Database::runScript(Sql script) {
    check(sqlite3_exec(connection.get(), script.text, nullptr, nullptr, nullptr), connection.get());
}

void Database::rollBack() noexcept { sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr); }

sqlite3_stmt* Database::prepare(Sql sql) {
    auto& statement = prepared[sql.text];
    if (!statement) {
        sqlite3_stmt* made = nullptr;
        check(sqlite3_prepare_v2(connection.get(), sql.text, -1, &made, nullptr), connection.get());
        statement.reset(made);
    }
    return statement.get();
}

int Database::changes() const { return sqlite3_changes(connection.get()); }

void Database::Close::operator()(sqlite3* opened) const { sqlite3_close(opened); }
void Database::Close::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

Database::Cursor::~Cursor() {
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

void Database::Cursor::bind(int64_t number) {
    check(sqlite3_bind_int64(statement, ++bound, number), sqlite3_db_handle(statement));
}

void Database::Cursor::bind(const std::string& text) {
    check(sqlite3_bind_text64(statement, ++bound, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8),
          sqlite3_db_handle(statement));
}

bool Database::Cursor::step() {
    nextColumn = 0;
    const int result = sqlite3_step(statement);
    if (result != SQLITE_ROW && result != SQLITE_DONE) check(result, sqlite3_db_handle(statement));
    return result == SQLITE_ROW;
}

int64_t Database::Cursor::readNumber() { return sqlite3_column_int64(statement, nextColumn++); }

std::string Database::Cursor::readText() {
    const unsigned char* text = sqlite3_column_text(statement, nextColumn++);
    return text ? reinterpret_cast<const char*>(text) : "";
}

}  // namespace social_sdk
