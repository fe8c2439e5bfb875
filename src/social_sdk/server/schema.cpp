/*
 * Lays out a new backend database and fills in the rows it starts with. The version number stored
 * in the file decides what happens: 0 means new and runs both scripts, the current version changes
 * nothing, and another one is refused. EmbeddedServer's constructor calls this inside its write
 * transaction, so tables, rows and version appear together or not at all. The queries of the
 * backend depend on the columns, keys and indexes defined here.
 */
#include "social_sdk/server/schema.h"

#include "social_sdk/server/database.h"
#include "social_sdk/server/server.h"

namespace social_sdk {
namespace {

// Must equal the user_version that kTables sets. If this were 2 while the script still wrote 1, a
// new file would be created without complaint and refused the next time it was opened.
constexpr int kVersion = 1;

// The code leans on several of these definitions. The key of scores lets REPLACE swap an account's
// single entry on a board, and scores_by_rank has the order in which ranked pages are read, so
// they need no sorting. The counts in rooms repeat the number of rows in members and scores, so
// code that adds such rows must update them. Rows of packages and hashes are inserted without
// column names, so their column order matters.
constexpr Sql kTables = R"sql(
PRAGMA user_version = 1;

CREATE TABLE service (
    maintenance INTEGER NOT NULL DEFAULT 0, maintenance_message TEXT NOT NULL DEFAULT '',
    maintenance_end INTEGER NOT NULL DEFAULT 0, minimum_version TEXT NOT NULL DEFAULT '',
    clock_offset INTEGER NOT NULL DEFAULT 0, country TEXT NOT NULL, language TEXT NOT NULL);

CREATE TABLE devices (id INTEGER PRIMARY KEY, install_id TEXT NOT NULL UNIQUE, account INTEGER NOT NULL);

CREATE TABLE accounts (
    id INTEGER PRIMARY KEY, name TEXT NOT NULL DEFAULT '', custom_data TEXT NOT NULL DEFAULT '',
    state TEXT NOT NULL DEFAULT '', country TEXT NOT NULL, language TEXT NOT NULL,
    active_device INTEGER NOT NULL DEFAULT 0, present INTEGER NOT NULL DEFAULT 0,
    banned INTEGER NOT NULL DEFAULT 0, ban_name TEXT NOT NULL DEFAULT '', ban_text TEXT NOT NULL DEFAULT '',
    ban_other TEXT NOT NULL DEFAULT '');

CREATE TABLE networks (
    kind INTEGER NOT NULL, network_id TEXT NOT NULL, account INTEGER NOT NULL,
    PRIMARY KEY (kind, network_id), UNIQUE (account, kind));

-- Who took a link from whom: the right to send that player one takeover message.
CREATE TABLE takeovers (loser INTEGER NOT NULL, taker INTEGER NOT NULL, PRIMARY KEY (loser, taker));

CREATE TABLE friends (account INTEGER NOT NULL, friend INTEGER NOT NULL, PRIMARY KEY (account, friend));
CREATE INDEX friends_by_friend ON friends (friend);

CREATE TABLE packages (account INTEGER PRIMARY KEY, content TEXT NOT NULL);

-- Ids are never reused: a client deletes by id, and reads notices from the last id it saw.
CREATE TABLE messages (
    id INTEGER PRIMARY KEY AUTOINCREMENT, recipient INTEGER NOT NULL, sender INTEGER NOT NULL,
    title TEXT NOT NULL, body TEXT NOT NULL, time INTEGER NOT NULL);
CREATE INDEX messages_by_recipient ON messages (recipient);

CREATE TABLE notices (
    id INTEGER PRIMARY KEY AUTOINCREMENT, recipient INTEGER NOT NULL, sender INTEGER NOT NULL,
    kind INTEGER NOT NULL, title TEXT NOT NULL, body TEXT NOT NULL, time INTEGER NOT NULL);

-- An end of 0 is never; a room size of 0 is unlimited.
CREATE TABLE tournaments (
    id INTEGER PRIMARY KEY, name TEXT NOT NULL, start_time INTEGER NOT NULL, end_time INTEGER NOT NULL DEFAULT 0,
    span INTEGER NOT NULL CHECK (span > 0), room_size INTEGER NOT NULL DEFAULT 0,
    time_buffer INTEGER NOT NULL DEFAULT 0, reward_expiration INTEGER NOT NULL DEFAULT 0,
    resource_id TEXT NOT NULL DEFAULT '');

CREATE TABLE tournament_values (
    tournament INTEGER NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL, PRIMARY KEY (tournament, key));

CREATE TABLE leagues (
    tournament INTEGER NOT NULL, id INTEGER NOT NULL, range_limit INTEGER NOT NULL,
    configuration TEXT NOT NULL DEFAULT '{}', PRIMARY KEY (tournament, id));

-- A room's id is also the key of its board.
CREATE TABLE rooms (
    id INTEGER PRIMARY KEY, tournament INTEGER NOT NULL, league INTEGER NOT NULL, start_time INTEGER NOT NULL,
    end_time INTEGER NOT NULL, member_count INTEGER NOT NULL DEFAULT 0, score_count INTEGER NOT NULL DEFAULT 0,
    last_turn INTEGER NOT NULL DEFAULT 0);
CREATE INDEX rooms_by_period ON rooms (tournament, start_time);

CREATE TABLE members (
    account INTEGER NOT NULL, room INTEGER NOT NULL, settled INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (account, room)) WITHOUT ROWID;

-- `turn` numbers a board's submissions, so that the earlier of two equal scores ranks higher.
CREATE TABLE scores (
    board INTEGER NOT NULL, account INTEGER NOT NULL, value INTEGER NOT NULL, turn INTEGER NOT NULL,
    time INTEGER NOT NULL, PRIMARY KEY (board, account)) WITHOUT ROWID;
CREATE INDEX scores_by_rank ON scores (board, value DESC, turn);

CREATE TABLE hashes (
    store INTEGER NOT NULL, key TEXT NOT NULL, field TEXT NOT NULL, value INTEGER NOT NULL,
    PRIMARY KEY (store, key, field));

CREATE TABLE configs (name TEXT PRIMARY KEY, content TEXT NOT NULL, md5 TEXT NOT NULL DEFAULT '');

CREATE TABLE events (
    id INTEGER PRIMARY KEY, type TEXT NOT NULL, name TEXT NOT NULL, config TEXT NOT NULL,
    start_time INTEGER NOT NULL, end_time INTEGER NOT NULL);

CREATE TABLE profanities (language TEXT NOT NULL, word TEXT NOT NULL, PRIMARY KEY (language, word));
)sql";

// Tournament ids stay small: the game uses them as indexes of a list in the profile.
constexpr Sql kFirstRows = R"sql(
INSERT INTO service (country, language) VALUES ('US', 'en');

INSERT INTO tournaments (id, name, start_time, span) VALUES (1, 'Daily Horde', 0, 86400);
INSERT INTO tournament_values VALUES (1, 'order', '1'), (1, 'eventType', 'HORDE'), (1, 'eventLevel', '1');
INSERT INTO leagues (tournament, id, range_limit)
    VALUES (1, 1, 100), (1, 2, 300), (1, 3, 700), (1, 4, 1500), (1, 5, 3000);

INSERT INTO profanities VALUES ('en', 'bastard'), ('en', 'crap'), ('en', 'damn'), ('en', 'idiot');
)sql";

}  // namespace

// Must be called inside a transaction, because the scripts open none themselves and a failure
// between them would otherwise leave a file that has a version but lacks its first rows.
void createSchema(Database& database) {
    // SQLite reports 0 for a database whose version was never set, which is how a new file is
    // recognised.
    const int version = database.value<int>("PRAGMA user_version").value_or(0);
    if (version == kVersion) return;
    // This is thrown before either script runs, so a file of another version is left as it was.
    if (version != 0) throw ServerError("the backend file has the unknown version " + std::to_string(version));
    database.runScript(kTables);
    // These rows are inserted only at creation, so later changes to them survive reopening. The
    // first tournament starts at 0 with a span of 86400, so at time 200000 its period runs from
    // 172800 to 259200. It has no end and no room size, so each league needs just one room per
    // period.
    database.runScript(kFirstRows);
}

}  // namespace social_sdk
