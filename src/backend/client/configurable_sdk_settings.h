#pragma once

#include <string>

#include "engine/data/asset.h"

namespace corvane {

class SDKSettingsData;

/// A full set of client settings as content: the second way to connect. Times are in seconds.
class ConfigurableSDKSettings : public Asset {
public:
    static void describe(Type<ConfigurableSDKSettings>& type);

    /// Copies every field except `SilentReconnectEnabled`.
    void FillSDKSettingsData(SDKSettingsData& Data) const;

    std::string GameVersion;
    int AppId = 0;
    std::string ServerAddress;
    int ServerPort = 0;
    bool ServerHeartBeatEnabled = false;
    float ServerHeartBeatPeriod = 0;
    int ServerMaxMissedHeartBeats = 0;
    int ServerMaxUnsentHeartBeats = 0;
    float ConnectionTimeout = 0;
    bool SilentReconnectEnabled = false;
    float QuickReconnectionsPeriod = 0;
    int QuickReconnectionsAmount = 0;
    bool UseGlobalTimeLockOnFail = false;
    float DefaultGlobalTimeLock = 0;
    std::string BlowFishKey;
    std::string BlowFishPassword;
    bool DebugMode = false;
};

}  // namespace corvane
