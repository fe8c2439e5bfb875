#include "shop/screen/free_coins_table.h"

#include <algorithm>

#include "engine/scene/describe.h"
#include "shell/remote_config/remote_config_manager.h"
#include "state/debug.h"
#include "state/game_data.h"

namespace corvane {

void FreeCoinsRewardScalling::describe(Type<FreeCoinsRewardScalling>& type) {
    DESCRIBE_FIELDS(type, CorvaneLevel, CoinsAmount);
}

void FreeCoinsTable::describe(Type<FreeCoinsTable>& type) { DESCRIBE_FIELDS(type, RewardsScalling); }

int FreeCoinsTable::getScallingIndex() {
    const int level = GameData::Instance()->getPlayerLevel();
    if (level == cachedPlayerLevel) return cachedRewardScallingIndex;
    for (std::size_t i = 0; i < RewardsScalling.size(); ++i) {
        if (RewardsScalling[i].CorvaneLevel <= level) continue;
        if (i == 0) {
            // The table ought to start at the lowest level; its first row is the nearest.
            Debug::LogError("The free coins start above level " + std::to_string(level));
        }
        cachedPlayerLevel = level;
        cachedRewardScallingIndex = i == 0 ? 0 : static_cast<int>(i) - 1;
        return cachedRewardScallingIndex;
    }
    // At or above the last row; not remembered, as the original lookup never was.
    return static_cast<int>(RewardsScalling.size()) - 1;
}

void FreeCoinsTable::updateVariables() {
    std::vector<int> levels, amounts;
    for (const FreeCoinsRewardScalling& row : RewardsScalling) {
        levels.push_back(row.CorvaneLevel);
        amounts.push_back(row.CoinsAmount);
    }
    levels = RemoteConfigManager::GetResourceAttributeArray("FreeCoins", "CorvaneLevel", levels);
    amounts = RemoteConfigManager::GetResourceAttributeArray("FreeCoins", "CoinsAmount", amounts);
    // Negative free coins would take coins away. The levels go with them: without their own amounts they would only
    // pair with the old ones.
    if (std::ranges::any_of(amounts, [](int amount) { return amount < 0; })) {
        RemoteConfigManager::logRemoteRangeError("FreeCoins", "CoinsAmount");
        return;
    }
    if (levels.empty() || levels.size() != amounts.size()) return;
    RewardsScalling.clear();
    for (std::size_t i = 0; i < levels.size(); ++i) RewardsScalling.push_back({levels[i], amounts[i]});
    cachedPlayerLevel = -1;
}

int FreeCoinsTable::coinsForPlayerLevel() {
    const int index = getScallingIndex();
    if (index < 0) {
        Debug::LogError("There is no table of free coins");
        return 0;
    }
    return RewardsScalling[static_cast<std::size_t>(index)].CoinsAmount;
}

}  // namespace corvane
