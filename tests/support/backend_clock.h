#pragma once

#include "backend/client/configurable_sdk_settings.h"
#include "backend/client/social_sdk.h"
#include "backend/native/sdk_settings_data.h"
#include "engine/scene/templates.h"
#include "services/device/device_service.h"
#include "services/services.h"

namespace corvane {

/// The game clock moves only while the backend's time is current, and otherwise stands still at its last reading. A
/// test that moves the device clock to move the game's time therefore needs a client connected to the local backend,
/// whose time follows the device clock. This starts a bare one, without the manager that the game starts it with and
/// without checking in, so that nothing else of the backend takes part in the test.
inline void startBackendClock() {
    if (SocialSDK::Instance()) return;
    instantiate(loadTemplate("Prefabs/Managers/SocialSDK"));
    SocialSDK& client = *SocialSDK::Instance();
    client.Initialize(ESCLogLevel::None, true);
    ConfigurableSDKSettings local;
    local.GameVersion = service<DeviceService>().applicationVersion();
    local.ServerAddress = "embedded";
    local.ServerPort = 1;
    SDKSettingsData settings = SDKSettingsData::Construct();
    local.FillSDKSettingsData(settings);
    client.Setup(settings);
    settings.Dispose();
    client.KvelStart(false);
}

/// Takes the bare client away again, for a test that needs the device's network alone: nothing would bring the bare
/// client back once it lost its connection, as the game's backend manager does.
inline void stopBackendClock() {
    if (const Ref<SocialSDK> client = SocialSDK::Instance()) destroyNow(Ref(client->object()));
}

inline bool isBackendTimeCurrent() {
    const Ref<SocialSDK> client = SocialSDK::Instance();
    return client && client->ConnectionState() >= EConnectionState::Connected && SocialSDK::IsTimeActual();
}

}  // namespace corvane
