#pragma once

#include <deque>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/ref.h"

namespace corvane {

/// What the backend's developer window shows. The window owns it; `KVELManager` fills it in.
struct KVELDebugInfo : Tracked {
    std::string UDID;
    int AccountID = 0;
    std::string DeviceID;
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
