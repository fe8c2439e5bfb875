#pragma once

namespace social_sdk {

class Database;

/// Gives a new file its tables and first rows. Throws `ServerError` for a file of a version it does not know.
void createSchema(Database& database);

}  // namespace social_sdk
