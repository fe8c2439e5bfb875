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
    // The first check is set here and not at start, which would undo the one that the loading gate forces.
    if (claimInstance()) {
        _connectionCheckTime = Time::now() + kFirstCheckDelay;
        ConsoleCommandManager::RegisterConsoleCommand("net", {this, [] {}}, "display information about connection");
    }
    const bool isInMission = static_cast<bool>(SceneObject::findByName("LevelController"));
    Instance()->setCheckConnectionInterval(isInMission ? ingameConnectionCheckInterval : connectionCheckInterval);
}

void InternetConnectionManager::forceCheckConnection(float delay) {
    _connectionChecked = false;
    _connectionCheckTime = Time::now() + delay;
}

void InternetConnectionManager::onUpdate() {
    if (Time::now() < _connectionCheckTime) return;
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
    _isConnected = !client || (_internetReachability && client->ConnectionState() >= EConnectionState::Connected);
    (_isConnected ? isOnlineAction : isOfflineAction)();
    _connectionChecked = true;
    _checkConnectionRunning = false;
}

}  // namespace corvane
