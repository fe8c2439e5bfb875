#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "app/all_types.h"
#include "engine/scene/templates.h"
#include "services/analytics/analytics_service.h"
#include "services/services.h"
#include "shell/remote_config/remote_config_manager.h"
#include "state/game_data.h"
#include "state/profile/player_data.h"
#include "support/backend_clock.h"
#include "support/service_test.h"

namespace corvane {

/// A test of the game: it begins with the real hub and managers running on a new profile. Only for test programs that
/// link the game.
class GameTest : public ServiceTest {
protected:
    GameTest() {
        registerAllTypes();
        addManagers();
        awaitRemoteConfig();
    }

    /// Quits and starts again on the same data folder. `remoteJson` is laid over the remote defaults, as in
    /// `{"Subscription": {"MaxRevives": "2"}}`.
    void relaunch(std::string_view remoteJson = "{}") {
        restartWithoutManagers(remoteJson);
        addManagers();
        awaitRemoteConfig();
        if (movesTheClock) moveTimeWithTheDeviceClock();
    }

    /// For a fixture that moves time with the device clock: connects a backend client, in this launch and the later
    /// ones, so that the game clock follows the device clock. A test that starts the game's own backend has no use
    /// for it.
    void moveTimeWithTheDeviceClock() {
        movesTheClock = true;
        startBackendClock();
        ASSERT_TRUE(runUntil(&isBackendTimeCurrent));
    }

    /// Ends the run as a kill does, with nothing kept that the data folder did not hold already, and starts again.
    void relaunchAfterAKill(std::string_view remoteJson = "{}") {
        const TempFolder kept;
        std::filesystem::copy(folder.path(), kept.path(), std::filesystem::copy_options::recursive);
        stopEngine();
        std::filesystem::remove_all(folder.path());
        std::filesystem::copy(kept.path(), folder.path(), std::filesystem::copy_options::recursive);
        relaunch(remoteJson);
        // What the run left owed is paid once remote configuration has come.
        runFrames();
    }

    // The steps of `relaunch`, for a test that has to act between them.

    void restartWithoutManagers(std::string_view remoteJson = "{}") {
        restartEngine();
        folder.write("remote.json", remoteJson);
        Services::options().remoteFile = folder.path() / "remote.json";
    }
    static void addManagers() { instantiate(loadTemplate("Prefabs/Managers/Managers")); }
    void awaitRemoteConfig() { EXPECT_TRUE(runUntil(&RemoteConfigManager::isInitializedAndDownloadedResources)); }

    /// The parameters of each event of that name that a service ("analytics", "attribution") has received. The
    /// analytics service first sends the events that it holds back. It needs `hub().SetGDPRAnalyticsAndSupport(true)`.
    std::vector<DataNode> eventsSent(std::string_view service, std::string_view name) const {
        if (service == "analytics") corvane::service<AnalyticsService>().flush();
        std::vector<DataNode> events;
        for (const std::string& line : journal(service, "event")) {
            DataNode event = parseJson(line);
            if (event.at("name").asText() == name) events.push_back(event.take("parameters"));
        }
        return events;
    }

    static GameData& hub() { return *GameData::Instance(); }
    static PlayerData& profile() { return hub().playerData(); }

private:
    bool movesTheClock = false;
};

}  // namespace corvane
