#pragma once

#include <deque>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/ref.h"

namespace corvane {

/// What the backend's developer window shows. The windows share one for the run; `KVELManager` fills it in.
struct KVELDebugInfo : Tracked {
    std::string UDID;
    int AccountID = 0;
    std::string DeviceID;
    /// Not filled in.
    std::string CarrierID;
    DateTime ServerTime;
    std::string KVELConnectionState;
    std::string LastKVELSocialEvent;
    std::string EnvironmentType;
    std::string ServerAddress;
    int ServerPort = 0;
    /// The most lines that `KVELLog` keeps.
    int MaxLogMessageCount = 0;
    std::deque<std::string> KVELLog;
};

}  // namespace corvane
