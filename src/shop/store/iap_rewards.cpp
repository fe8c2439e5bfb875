/*
 * Checks each reward, turns its numbers into text and stores it under its name; a refused one
 * leaves the list as it was.
 */
#include "shop/store/iap_rewards.h"

#include "engine/core/text.h"
#include "state/debug.h"

namespace corvane {

void IapRewards::add(std::string_view name, std::int64_t amount, std::string_view type,
                     const std::map<std::string, int>& extra) {
    // The first check that fails gives the message: an empty name with amount 0 is reported as an
    // empty name.
    const char* problem = name.empty()                          ? "reward name cannot be empty"
                          : amount <= 0                         ? "reward amount must be greater than zero"
                          : type.empty()                        ? "type cannot be empty"
                          : rewards.contains(std::string(name)) ? "reward name is already used"
                                                                : nullptr;
    if (problem) {
        Debug::LogError(std::string("IapRewards illegal argument: ") + problem);
        return Debug::LogError("ERROR: IapRewards reward has not been added because it received an illegal argument");
    }
    Fields fields{{"amount", toText(amount)}, {"type", std::string(type)}};
    // try_emplace keeps keys that exist, so an extra called "amount" or "type" cannot replace
    // those two.
    for (const auto& [key, value] : extra) fields.try_emplace(key, toText(value));
    rewards.insert(std::string(name), std::move(fields));
}

}  // namespace corvane
