#pragma once

#include <string>
#include <string_view>

#include "app/all_types.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "services/services.h"
#include "state/game_data.h"
#include "state/profile/player_data.h"
#include "support/backend_clock.h"
#include "support/service_test.h"

namespace corvane {

/// A test with a new profile in a hub that holds the game's own catalogues. It starts on 15 January 2027 at 08:00.
class CatalogueTest : public ServiceTest {
protected:
    CatalogueTest() {
        registerAllTypes();
        launch();
    }

    /// Saves, quits and starts again, with remote configuration not yet downloaded.
    void relaunch() {
        hub().savePlayerData();
        runFrames();
        restartEngine();
        launch();
        if (movesTheClock) moveTimeWithTheDeviceClock();
    }

    /// For a fixture that moves time with the device clock: connects a backend client, in this launch and the later
    /// ones, so that the game clock follows the device clock.
    void moveTimeWithTheDeviceClock() {
        movesTheClock = true;
        startBackendClock();
        ASSERT_TRUE(runUntil(&isBackendTimeCurrent));
    }

    /// Downloads remote configuration, and changes the scene so that it takes effect. Once for each launch.
    void applyRemote(std::string_view json) {
        folder.write("remote.json", json);
        Services::options().remoteFile = folder.path() / "remote.json";
        addManager("RemoteConfigManager");
        runFrames(2);
        Scenes::load("Empty");
    }

    static void addManager(const std::string& name) { instantiate(loadTemplate("Prefabs/Managers/" + name)); }
    static GameData& hub() { return *GameData::Instance(); }
    static PlayerData& profile() { return hub().playerData(); }

private:
    bool movesTheClock = false;

    void launch() {
        for (const char* name : {"PriceListConfig", "WeaponConfig", "ChestsConfig"}) addManager(name);
        spawn("{from: Prefabs/Managers/HubCatalogues}");
        addManager("Localizer");
        runFrames();
    }
};

}  // namespace corvane
