// The embedded backend: the file, the service's state and the plain tables.

#include "social_sdk/server/embedded_server.h"

#include "social_sdk/server/schema.h"

namespace social_sdk {

using std::string;

// The doorbell's path is the database's with "-bell" appended, so "a.db" gets "a.db-bell"; a
// backend in memory passes an empty path.
EmbeddedServer::EmbeddedServer(const std::filesystem::path& file, TimeSourceDelegate timeSource)
    : localTime(timeSource), database(file), doorbell(file.empty() ? "" : file.string() + "-bell") {
    // Taking the write lock even when there is nothing to create shows a locked file now, not at the first request.
    write([&] { createSchema(database); });
}

// BEGIN IMMEDIATE takes the write lock before the change reads anything, so what it reads cannot
// be altered by another install before it writes. SQLite does not nest BEGIN, so a change must not
// call write again.
void EmbeddedServer::write(const std::function<void()>& change) {
    database.run("BEGIN IMMEDIATE");
    try {
        change();
        // The commit is inside the try block so that a failed commit is rolled back too.
        database.run("COMMIT");
    } catch (...) {
        database.rollBack();
        throw;
    }
    // The bell rings after the commit, so a client that looks at once finds the new data. A change
    // that returned early without writing rings it as well.
    doorbell.ring();
}

bool EmbeddedServer::hasNews() { return doorbell.hasRung(); }

// The offset is read from the file on each call, so a changed offset takes effect at once for
// every install on that file. A local time of 1000 with an offset of 50 gives 1050.
int64_t EmbeddedServer::now() {
    return localTime() + database.value<int64_t>("SELECT clock_offset FROM service").value_or(0);
}

ServiceStatus EmbeddedServer::status() {
    // The columns must stay in the field order of ServiceStatus, which is filled by position.
    const auto row = database.row<bool, string, int64_t, string, int64_t, string, string>(
        "SELECT maintenance, maintenance_message, maintenance_end, minimum_version, clock_offset, country, language "
        "FROM service");
    if (!row) throw ServerError("the backend file has no service row");

    auto service = std::make_from_tuple<ServiceStatus>(*row);
    // Maintenance with a known end is over as soon as that time is reached, though the stored flag
    // stays set. An end of 0 is unknown and leaves the flag as it is.
    if (service.maintenanceEnd != 0 && service.maintenanceEnd <= now()) service.inMaintenance = false;
    return service;
}

// Every column is overwritten, so a caller who wants to change one setting must pass the current
// values of the rest.
void EmbeddedServer::setStatus(const ServiceStatus& service) {
    write([&] {
        database.run(
            "UPDATE service SET maintenance = ?, maintenance_message = ?, maintenance_end = ?, minimum_version = ?, "
            "clock_offset = ?, country = ?, language = ?",
            service.inMaintenance, service.maintenanceMessage, service.maintenanceEnd, service.minimumVersion,
            service.clockOffset, service.country, service.language);
    });
}

void EmbeddedServer::storePackage(int32_t me, const string& content) {
    write([&] { database.run("INSERT OR REPLACE INTO packages VALUES (?, ?)", me, content); });
}

std::vector<SCPackageData> EmbeddedServer::packages(const Ids& ids) {
    std::vector<SCPackageData> found;
    for (const int32_t id : ids) {
        // The left join keeps an account that has no package, while an id without an account gives
        // no row and is skipped.
        const auto row = database.row<uint32_t, string>(
            "SELECT id, content FROM accounts LEFT JOIN packages ON account = id WHERE id = ?", id);
        if (row) found.push_back(std::make_from_tuple<SCPackageData>(*row));
    }
    return found;
}

std::optional<int64_t> EmbeddedServer::incrementHash(int32_t store, const string& key, const string& field,
                                                     int64_t amount) {
    std::optional<int64_t> result;
    // Reading and writing under one lock keeps two installs from adding to the same old value and
    // losing one of the amounts. A missing field counts as 0, so adding 5 creates it with 5.
    write([&] {
        const auto before = database.value<int64_t>(
            "SELECT value FROM hashes WHERE store = ? AND key = ? AND field = ?", store, key, field);
        int64_t sum = 0;
        // On overflow, such as 9223372036854775807 plus 1, the stored value stays as it was and
        // the result stays empty.
        if (__builtin_add_overflow(before.value_or(0), amount, &sum)) return;
        database.run("INSERT OR REPLACE INTO hashes VALUES (?, ?, ?, ?)", store, key, field, sum);
        result = sum;
    });
    return result;
}

std::vector<std::pair<string, int64_t>> EmbeddedServer::readHash(int32_t store, const string& key) {
    std::vector<std::pair<string, int64_t>> fields;
    for (auto& [field, value] : database.rows<string, int64_t>(
             "SELECT field, value FROM hashes WHERE store = ? AND key = ? ORDER BY field", store, key)) {
        fields.emplace_back(std::move(field), value);
    }
    return fields;
}

bool EmbeddedServer::deleteHash(int32_t store, const string& key) {
    bool existed = false;
    // A hash is nothing but its field rows, so it existed if at least one row was deleted.
    write([&] { existed = database.run("DELETE FROM hashes WHERE store = ? AND key = ?", store, key) > 0; });
    return existed;
}

// The result follows the order of the names and leaves out unknown ones, so it can be shorter than
// the request and must be matched by name, not by index.
std::vector<SCConfigsTypeMap> EmbeddedServer::configs(const std::vector<string>& names) {
    std::vector<SCConfigsTypeMap> found;
    for (const string& name : names) {
        const auto row =
            database.row<string, string, string>("SELECT name, content, md5 FROM configs WHERE name = ?", name);
        if (row) found.push_back(std::make_from_tuple<SCConfigsTypeMap>(*row));
    }
    return found;
}

std::vector<SCEventData> EmbeddedServer::events(int64_t endTime) {
    std::vector<SCEventData> found;
    // At time 100 with a limit of 200, events running from 50 to 150 and from 180 to 400 are
    // listed, while one that ends at 100 or starts at 201 is not.
    for (const auto& row : database.rows<int32_t, string, string, string, int64_t, int64_t>(
             "SELECT id, type, name, config, start_time, end_time FROM events "
             "WHERE end_time > ?1 AND (?2 = 0 OR start_time <= ?2) ORDER BY start_time, id",
             now(), endTime)) {
        found.push_back(std::make_from_tuple<SCEventData>(row));
    }
    return found;
}

std::vector<string> EmbeddedServer::profanities(const string& language) {
    return database.column<string>("SELECT word FROM profanities WHERE language = ?", language);
}

}  // namespace social_sdk
