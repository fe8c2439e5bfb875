/*
 * Runs the whole game against one backend file in the test's temporary folder. A launch stops the
 * engine, gives it the install's own data folder and loads the managers, while an environment
 * variable keeps the backend file in one place, so that several installs meet on the same
 * accounts. The other helpers run frames until a state is reached, log in, or go past the library
 * with plain SQL.
 */
#include "backend/backend_test.h"

#include <sqlite3.h>

#include <cstdlib>

#include "app/all_types.h"
#include "services/services.h"
#include "shell/social/social_network_manager.h"

namespace corvane {

BackendTest::BackendTest() {
    registerAllTypes();
    setenv("CORVANE_BACKEND_FILE", backendFile().c_str(), 1);
}

BackendTest::~BackendTest() {
    // The engine stops before the count below, so that records held by running managers are not
    // taken for leaks.
    stopEngine();
    unsetenv("CORVANE_BACKEND_FILE");
    EXPECT_EQ(BaseData::GetAllocatedDataCount(), 0) << "Records were not released";
}

void BackendTest::launch(const std::string& install, const std::string& remote) {
    stopEngine();
    options.dataFolder = folder.path() / install;
    restartEngine();

    folder.write("remote.json", R"({"KVEL": {)" + remote + "}}");
    Services::options().remoteFile = folder.path() / "remote.json";
    loadScene(R"(
- {name: RemoteConfig, from: Prefabs/Managers/RemoteConfigManager}
- {name: GameData, from: Prefabs/Managers/GameData}
- {name: Localizer, from: Prefabs/Managers/Localizer}
- {name: Backend, from: Prefabs/Managers/KVELManager}
)");
    SocialNetworkManager::RaiseInitializationEvent();
}

void BackendTest::launchAndCheckIn(const std::string& install) {
    launch(install);
    ASSERT_TRUE(reaches(EConnectionState::CheckedIn));
    runFrames(2);
}

bool BackendTest::reaches(EConnectionState state) {
    return runUntil([=] { return SocialSDK::Instance() && sdk().ConnectionState() == state; });
}

void BackendTest::logIn(const std::string& id, LoginType type) {
    Services::steer("social-network", "log-in", id);
    hub().SetPlayerSocialNetworkID(id);
    hub().savePlayerData();
    // The callbacks are set before the login starts, so an outcome reported within the call is
    // heard too.
    login().ConflictOccured = note("conflict");
    login().LoginErrorOccured = note("error");
    login().LoginSuccessfull = note("success");
    login().LoginWithFacebook(type, id);
    runFrames(4);
}

std::string BackendTest::sql(const std::string& statements) const {
    sqlite3* database = nullptr;
    sqlite3_open(backendFile().c_str(), &database);
    std::optional<std::string> first;
    const auto keepFirst = [](void* kept, int, char** values, char**) {
        auto& value = *static_cast<std::optional<std::string>*>(kept);
        // SQLite calls this for each row. A NULL in the first row is kept as an empty text, so
        // later rows cannot replace it.
        if (!value) value = values[0] ? values[0] : "";
        return 0;
    };
    EXPECT_EQ(sqlite3_exec(database, statements.c_str(), keepFirst, &first, nullptr), SQLITE_OK)
        << sqlite3_errmsg(database);
    sqlite3_close(database);
    return first.value_or("");
}

}  // namespace corvane
