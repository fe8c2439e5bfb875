/*
 * Sends one command to the key-value store and turns the reply into the ask's results. It has a
 * handwritten callback because the texts arrive as a single handle that must become plain strings,
 * a conversion `takeResult` doesn't make.
 */
#include "backend/asks/redis_command_invoke_ask.h"

#include "backend/asks/completion.h"

namespace corvane {

using namespace native;

namespace {

void Callback_OnRedisCommandInvokeComplete(uint32_t askId, Text label, native::Handle texts, int32_t errorCode,
                                           Bool succeeded) {
    // The texts are copied out, and the library's list is released here, also when reading it fails.
    const SCStringArray strings(texts);
    // `__func__` gives the callback's own name to the log line when the id is not pending.
    if (const auto ask = takeAsk<RedisCommandInvokeAsk>(__func__, askId)) {
        ask->OnRedisCommandInvokeComplete(received(label).value_or(""), strings.GetStrings(), errorCode,
                                          isTrue(succeeded));
    }
}

}  // namespace

RedisCommandInvokeAsk::RedisCommandInvokeAsk(int redisId, std::string command, std::string key,
                                             std::vector<std::string> arguments)
    : RedisID(redisId), Command(std::move(command)), Key(std::move(key)), Arguments(std::move(arguments)) {}

void RedisCommandInvokeAsk::OnExecutionStart() {
    // This ask has no label input, so an empty one is sent.
    NativeRedisFunctions::RedisCommandInvoke(AskID(), "", Callback_OnRedisCommandInvokeComplete, RedisID, Command, Key,
                                             Arguments, countOf(Arguments));
}

}  // namespace corvane
