#include "rewards/reward_types.h"

#include "rewards/chests/chests_config.h"
#include "rewards/daily/daily_reward_kinds.h"
#include "rewards/daily/daily_rewards.h"
#include "rewards/tasks/daily_tasks.h"
#include "rewards/trophies/corvane_trophies.h"

namespace corvane {

void registerRewardTypes() {
    registerTypes<TokenCurrencyChest, ChestsConfig>();
    registerTypes<DailyRewards, DailyTasks, DailyRewardTypeCards, DailyRewardTypeCoins, DailyRewardTypeCrystal,
                  DailyRewardTypeGems, DailyRewardTypeGear, DailyRewardTypeSkill, DailyRewardTypeWeapon>();
    registerTypes<CorvaneTrophies, Trophy, TrophyTier>();
}

}  // namespace corvane
