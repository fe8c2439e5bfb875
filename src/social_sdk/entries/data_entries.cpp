// Requests about no player in particular: the data store, configurations, events, profanity and the echo.

#include "social_sdk/entries/exports.h"
#include "social_sdk/text.h"

namespace social_sdk {
namespace {

using Strings = std::vector<std::string>;

// Owns copies of everything the caller passed, so the work does not depend on the caller's texts.
// The name is expected in lower case, which RedisCommandInvoke sees to.
struct HashCommand {
    int32_t store = 0;
    std::string name, key;
    Strings arguments;
};

/// The whole hash as one text: {a=1,b=2}
std::string formatHash(const std::vector<std::pair<std::string, int64_t>>& fields) {
    std::string pairs;
    // The comma goes before each pair but the first, so a hash without fields gives {}.
    for (const auto& [field, value] : fields) pairs += (pairs.empty() ? "" : ",") + field + "=" + std::to_string(value);
    return "{" + pairs + "}";
}

// Writes the reply only when the command succeeds; after an error it is left as it was.
DataStoreError run(Server& server, const HashCommand& command, Strings& reply) {
    const auto& [store, name, key, arguments] = command;
    if (name == "hincrby") {
        // The number of arguments is checked before either is read. With arguments "gold" and "5"
        // and a field that holds 10, the reply is "15". A wrong count, an amount that is no number
        // and an increment that the server refuses all end as BadArguments.
        const auto amount = arguments.size() == 2 ? parseNumber(arguments[1]) : std::nullopt;
        const auto sum = amount ? server.incrementHash(store, key, arguments[0], *amount) : std::nullopt;
        if (!sum) return DataStoreError::BadArguments;
        reply = {std::to_string(*sum)};
    } else if (name == "hgetall") {
        reply = {formatHash(server.readHash(store, key))};
    } else if (name == "del") {
        // A hash that could not be deleted is an ordinary answer of "0", not an error.
        reply = {server.deleteHash(store, key) ? "1" : "0"};
    } else {
        return DataStoreError::UnknownCommand;
    }
    return DataStoreError::None;
}

// Every byte from 0x80 up counts as a letter, so a UTF-8 character is never split. The cast
// matters where char is signed and such bytes are negative. Capitals are not letters here, so the
// text must be in lower case first.
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || static_cast<unsigned char>(c) >= 0x80; }

/// Stars out each of the words where it stands alone, in whatever case.
std::string censor(std::string text, const Strings& words) {
    // Words are found in the lowered copy and starred at the same offsets in the original, which
    // needs both to have equal length. With "bad" in the list, "Bad badge" becomes "*** badge".
    // Stars count bytes: "żółw" gets seven.
    const std::string lower = lowerAscii(text);
    for (auto word = lower.begin(); (word = std::find_if(word, lower.end(), isLetter)) != lower.end();) {
        const auto end = std::find_if_not(word, lower.end(), isLetter);
        if (std::ranges::count(words, std::string_view(word, end)) > 0) {
            std::fill_n(text.begin() + (word - lower.begin()), end - word, '*');
        }
        word = end;
    }
    return text;
}

}  // namespace

extern "C" {

void RedisCommandInvoke(uint32_t askId, Text label, RedisCommandInvokeDelegate done, int32_t redisId, Text command,
                        Text key, Texts arguments, int32_t count) {
    // Shared by the work and the completion. The error starts as NotCheckedIn, so that is what the
    // application hears when the work never ran.
    struct Reply {
        StringList texts;
        DataStoreError error = DataStoreError::NotCheckedIn;
    };
    const auto reply = std::make_shared<Reply>();
    const HashCommand asked{redisId, lowerAscii(takeIn(command)), takeIn(key), takeIn(arguments, count)};
    client()->request(
        [=](Server& server, int32_t) {
            reply->error = run(server, asked, reply->texts.list);
            return reply->error == DataStoreError::None;
        },
        [=, tag = takeIn(label)](bool succeeded) {
            client()->outbox.post(done, askId, tag, reply->texts, reply->error, succeeded);
        });
}

void GetConfigs(uint32_t askId, Text label, OnGetConfigsCompleteDelegate done, Texts names, int32_t count) {
    using Configs = std::vector<SCConfigsTypeMap>;
    const auto work = [wanted = takeIn(names, count)](Server& server, int32_t, Configs& configs) {
        configs = server.configs(wanted);
        return true;
    };
    client()->ask<Configs>({askId, takeIn(label)}, done, work);
}

void GetEvents(uint32_t askId, Text label, int64_t endTime, OnGetEventsCompleteDelegate done) {
    using Events = std::vector<SCEventData>;
    client()->ask<Events>({askId, takeIn(label)}, done, [=](Server& server, int32_t, Events& events) {
        events = server.events(endTime);
        return true;
    });
}

// Without a language code the account's is used. A language with no list of words gives Unknown.
void ProfanityCheck(uint32_t askId, Text label, ProfanityCheckDelegate done, Text stringToCheck, Text languageCode) {
    using enum EProfanityCheckResult;
    const auto work = [text = takeIn(stringToCheck), language = lowerAscii(takeIn(languageCode))](
                          Server& server, int32_t me, EProfanityCheckResult& result, std::string& censored) {
        // An empty language is resolved when the work runs, so the account's language at that
        // moment decides.
        const Strings words = server.profanities(language.empty() ? server.account(me).language : language);
        censored = censor(text, words);
        // The empty list has to be tested first: with no words nothing is starred, and the text
        // would otherwise pass as Safe without having been compared with anything.
        result = words.empty() ? Unknown : censored == text ? Safe : Censored;
        return true;
    };
    client()->ask<EProfanityCheckResult, std::string>({askId, takeIn(label)}, done, work);
}

void Echo(uint32_t askId, Text label, EchoDelegate done, Text message) {
    const auto work = [sent = takeIn(message)](Server&, int32_t, std::string& received) {
        received = sent;
        return true;
    };
    client()->ask<std::string>({askId, takeIn(label)}, done, work);
}

}  // extern "C"
}  // namespace social_sdk
