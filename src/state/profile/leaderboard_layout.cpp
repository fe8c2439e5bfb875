/*
 * Keeps the layouts of all leaderboards as one text under one settings key. Storing turns them
 * into a data tree, then binary, then packed bytes, then Base64; loading takes the same steps
 * backwards.
 */
#include "state/profile/leaderboard_layout.h"

#include "engine/data/base64.h"
#include "engine/data/binary.h"
#include "engine/data/settings.h"
#include "engine/scene/describe.h"
#include "state/profile/lz_packer.h"

namespace corvane {

void LeaderboardLayout::describe(Type<LeaderboardLayout>& type) {
    DESCRIBE_FIELDS(type, playersPositions, playersStatus);
}

OrderedMap<int, LeaderboardLayout> LeaderboardLayouts::loadLeaderboardsLayouts() {
    const auto stream = fromBase64(settings().getText(kSettingsKey));
    if (!stream || stream->empty()) return {};
    try {
        return fromData<OrderedMap<int, LeaderboardLayout>>(parseBinary(LZPacker::Decode(*stream)),
                                                            {.isStrict = false});
    } catch (const DataError&) {
        return {};
    }
}

// Replaces the whole stored text, so the caller must pass every leaderboard's layout and not just
// the changed one.
void LeaderboardLayouts::store(const OrderedMap<int, LeaderboardLayout>& layouts) {
    settings().setText(kSettingsKey,
                       layouts.empty() ? std::string() : toBase64(LZPacker::Encode(toBinary(toData(layouts)))));
    settings().flush();
}

}  // namespace corvane
