#pragma once

#include <optional>
#include <vector>

#include "backend/client/ask.h"

namespace corvane {

/// One command on the backend's key-value store: HINCRBY, DEL, or HGETALL, which answers with one text, `{a=1,b=2}`.
/// Start it with `SocialSDK::RedisCommandInvoke`.
class RedisCommandInvokeAsk : public Ask {
public:
    RedisCommandInvokeAsk(int redisId, std::string command, std::string key, std::vector<std::string> arguments);

    bool Result_Status = false;
    /// None when the answer holds no text.
    std::optional<std::vector<std::string>> Result_Strings;
    int Result_ErrorCode = 0;

    void OnRedisCommandInvokeComplete(std::string label, std::optional<std::vector<std::string>> ResultStrings,
                                      int ErrorCode, bool Succeded) {
        Result_Label = std::move(label);
        Result_Status = Succeded;
        Result_Strings = std::move(ResultStrings);
        Result_ErrorCode = ErrorCode;
        MarkAsFinished();
    }

private:
    void OnExecutionStart() override;

    int RedisID;
    std::string Command;
    std::string Key;
    std::vector<std::string> Arguments;
};

}  // namespace corvane
