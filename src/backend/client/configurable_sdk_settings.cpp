/*
 * Describes the settings asset's fields to the engine and copies them into the record that the
 * client is set up with. The asset is the source for one of the two Connect overloads in
 * DefaultConnectionService.
 */
#include "backend/client/configurable_sdk_settings.h"

#include "backend/native/sdk_settings_data.h"
#include "engine/scene/describe.h"

namespace corvane {

void ConfigurableSDKSettings::describe(Type<ConfigurableSDKSettings>& type) {
    // A new setting needs an entry here as well as a member, and a setter call below if the
    // library is to receive it.
    DESCRIBE_FIELDS(type, GameVersion, AppId, ServerAddress, ServerPort, ServerHeartBeatEnabled, ServerHeartBeatPeriod,
                    ServerMaxMissedHeartBeats, ServerMaxUnsentHeartBeats, ConnectionTimeout, SilentReconnectEnabled,
                    QuickReconnectionsPeriod, QuickReconnectionsAmount, UseGlobalTimeLockOnFail, DefaultGlobalTimeLock,
                    BlowFishKey, BlowFishPassword, DebugMode);
}

// Values are passed on unchecked. A field that the content leaves out arrives with its default:
// without a ConnectionTimeout, for example, the record gets 0.
void ConfigurableSDKSettings::FillSDKSettingsData(SDKSettingsData& Data) const {
    Data.SetGameVersion(GameVersion);
    Data.SetAppId(AppId);
    Data.SetServerAddress(ServerAddress);
    Data.SetServerPort(ServerPort);
    Data.SetServerHeartBeatEnabled(ServerHeartBeatEnabled);
    Data.SetServerHeartBeatPeriod(ServerHeartBeatPeriod);
    Data.SetServerMaxMissedHeartBeats(ServerMaxMissedHeartBeats);
    Data.SetServerMaxUnsentHeartBeats(ServerMaxUnsentHeartBeats);
    Data.SetConnectionTimeout(ConnectionTimeout);
    Data.SetQuickReconnectionsPeriod(QuickReconnectionsPeriod);
    Data.SetQuickReconnectionsAmount(QuickReconnectionsAmount);
    Data.SetUseGlobalTimeLockOnFail(UseGlobalTimeLockOnFail);
    Data.SetDefaultGlobalTimeLock(DefaultGlobalTimeLock);
    Data.SetBlowFishKey(BlowFishKey);
    Data.SetBlowFishPassword(BlowFishPassword);
    Data.SetDebugMode(DebugMode);
}

}  // namespace corvane
