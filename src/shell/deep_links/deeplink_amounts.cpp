/*
 * Limits what a deep-link command takes back to what the player holds: asked for -250 with 100
 * held, the change is -100. heldChange picks the balance by keyword, and takeAtMostHeld applies
 * the limit.
 */
#include "shell/deep_links/deeplink_amounts.h"

#include <algorithm>
#include <climits>

#include "engine/core/text.h"
#include "shell/deep_links/deeplink_command.h"
#include "state/game_data.h"

namespace corvane {
// Negating the most negative amount would overflow, so the bound is negated instead: it is never below 0.
int takeAtMostHeld(int asked, int held) { return asked >= 0 ? asked : std::max(asked, -std::max(held, 0)); }

int heldChange(const DeeplinkCommand& command, const GameData& hub) {
    const std::string keyword = command.keyword();
    if (keyword == "addcoins") return takeAtMostHeld(command.amount(), hub.getCoins());
    if (keyword == "addgems") return takeAtMostHeld(command.amount(), hub.getGems());
    if (keyword == "addcrystals") return takeAtMostHeld(command.amount(), hub.getCrystals());
    if (keyword == "addxp") return takeAtMostHeld(command.amount(), hub.getPlayerXp());
    if (keyword == "addtoken") {
        const int count = command.tokenCount();
        const int held = hub.getTokenCount(toUpper(command.word(1)));
        // With INT_MAX - 5 held, a count of 10 would overflow. Testing count > 0 first keeps the
        // subtraction itself in range.
        if (count > 0 && held > INT_MAX - count) return 0;
        return takeAtMostHeld(count, held);
    }
    return 0;
}

}  // namespace corvane
