/*
 * Keeps a cached answer to whether the game is online. On each due tick it asks the device for a
 * network; without one the answer is offline at once, otherwise a routine waits for the backend
 * client to settle and then decides. The running flag keeps the timer from starting a second
 * routine while one waits.
 */
#include "shell/connectivity/internet_connection_manager.h"

#include "backend/client/social_sdk.h"
#include "engine/scene/describe.h"
#include "services/device/device_service.h"
#include "services/services.h"
#include "state/console_command_manager.h"

namespace corvane {
namespace {

constexpr float kFirstCheckDelay = 1;

bool isClientConnecting() {
    const Ref<SocialSDK> client = SocialSDK::Instance();
    return client && SocialSDK::IsAnyConnectingState(client->ConnectionState());
}

}  // namespace

void InternetConnectionManager::describe(Type<InternetConnectionManager>& type) {
    DESCRIBE_FIELDS(type, connectionCheckInterval, ingameConnectionCheckInterval);
    DESCRIBE_STATE(type, _connectionCheckInterval, _isConnected);
}

void InternetConnectionManager::onCreate() {
    claimInstance();
    const bool isInMission = static_cast<bool>(SceneObject::findByName("LevelController"));
    // Goes to the live manager even from a scene's copy, so a mission slows the checks, by default
    // from every 5 to every 15 seconds.
    Instance()->setCheckConnectionInterval(isInMission ? ingameConnectionCheckInterval : connectionCheckInterval);
}

/// Only the live manager starts. Its first check comes a second later, also when the loading gate has already asked
/// for one at once.
void InternetConnectionManager::onStart() {
    ConsoleCommandManager::RegisterConsoleCommand("net", {this, [] {}}, "display information about connection");
    _internetReachability = true;
    _isConnected = true;
    _connectionChecked = false;
    _checkConnectionRunning = false;
    _connectionCheckTime = Time::now() + kFirstCheckDelay;
}

void InternetConnectionManager::forceCheckConnection(float delay) {
    // isConnected answers false from here until a check completes.
    _connectionChecked = false;
    _connectionCheckTime = Time::now() + delay;
}

void InternetConnectionManager::onUpdate() {
    if (Time::now() < _connectionCheckTime) return;
    // Set before the check starts, so intervals count from tick to tick: with 5, a tick at 20
    // leads to one at 25.
    _connectionCheckTime = Time::now() + _connectionCheckInterval;
    _internetReachability = service<DeviceService>().isNetworkReachable();
    if (!_internetReachability) {
        _connectionChecked = true;
        _isConnected = false;
    } else if (!_checkConnectionRunning) {
        start(checkConnection({}, {}));
    }
}

Routine InternetConnectionManager::checkConnection(Callback<> isOnlineAction, Callback<> isOfflineAction) {
    _checkConnectionRunning = true;
    co_await endOfFrame();
    co_await until([] { return !isClientConnecting(); });

    const Ref<SocialSDK> client = SocialSDK::Instance();
    // Without a client the answer is online. With one, the network flag counts again, because a
    // tick may have cleared it while the routine waited.
    _isConnected = !client || (_internetReachability && client->ConnectionState() >= EConnectionState::Connected);
    (_isConnected ? isOnlineAction : isOfflineAction)();
    _connectionChecked = true;
    _checkConnectionRunning = false;
}

}  // namespace corvane
