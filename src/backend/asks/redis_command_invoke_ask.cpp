#include "backend/asks/redis_command_invoke_ask.h"

#include "backend/asks/completion.h"

namespace corvane {

using namespace native;

namespace {

void Callback_OnRedisCommandInvokeComplete(uint32_t askId, Text label, native::Handle texts, int32_t errorCode,
                                           Bool succeeded) {
    const SCStringArray strings(texts);
    finishAsk<RedisCommandInvokeAsk>(__func__, askId, label, [&](RedisCommandInvokeAsk& ask) {
        ask.Result_Strings = strings.GetStrings();
        ask.Result_ErrorCode = errorCode;
        ask.Result_Status = isTrue(succeeded);
    });
}

}  // namespace

RedisCommandInvokeAsk::RedisCommandInvokeAsk(int redisId, std::string command, std::string key,
                                             std::vector<std::string> arguments)
    : RedisID(redisId), Command(std::move(command)), Key(std::move(key)), Arguments(std::move(arguments)) {}

void RedisCommandInvokeAsk::OnExecutionStart() {
    NativeRedisFunctions::RedisCommandInvoke(AskID(), "", Callback_OnRedisCommandInvokeComplete, RedisID, Command, Key,
                                             Arguments, countOf(Arguments));
}

}  // namespace corvane
