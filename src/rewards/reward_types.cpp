/*
 * Registers the types of the rewards area with the engine through one call, registerRewardTypes.
 * The types shown with it, such as RewardPanelHandler, DailyTaskTile and DailyTaskChestTile, each
 * carry a static describe that lists their fields and methods. The function keeps no state of its
 * own and takes no arguments.
 */
#include "rewards/reward_types.h"

#include "rewards/chests/chest_details_panel_handler.h"
#include "rewards/chests/chest_opening_panel_handler.h"
#include "rewards/chests/chests_config.h"
#include "rewards/chests/free_chest.h"
#include "rewards/chests/free_chest_badges.h"
#include "rewards/chests/free_chests_handler.h"
#include "rewards/daily/daily_calendar_popup_ui_handler.h"
#include "rewards/daily/daily_login_button.h"
#include "rewards/daily/daily_login_notifications.h"
#include "rewards/daily/daily_login_popup.h"
#include "rewards/daily/daily_reward_chest_tile.h"
#include "rewards/daily/daily_reward_claim_tile.h"
#include "rewards/daily/daily_reward_content.h"
#include "rewards/daily/daily_reward_kinds.h"
#include "rewards/daily/daily_reward_panel.h"
#include "rewards/daily/daily_reward_tile.h"
#include "rewards/daily/daily_rewards.h"
#include "rewards/panels/cards_giving_panel_handler.h"
#include "rewards/panels/level_up_reward_panel.h"
#include "rewards/panels/reward_panel_handler.h"
#include "rewards/tasks/daily_task_chest_tile.h"
#include "rewards/tasks/daily_task_tile.h"
#include "rewards/tasks/daily_tasks.h"
#include "rewards/tasks/daily_tasks_panel.h"
#include "rewards/trophies/corvane_trophies.h"
#include "rewards/trophies/trophy_notifications_manager.h"
#include "rewards/trophy_room/achievement_reward_panel.h"
#include "rewards/trophy_room/trophy_info_popup_handler.h"
#include "rewards/trophy_room/trophy_room_panel_handler.h"
#include "rewards/trophy_room/trophy_tile_handler.h"
#include "rewards/xp/xp_level_progress_handler.h"

namespace corvane {

// A new type of this area needs its header included above and its name in one of these lists.
// Which list it joins is a matter of reading, since each call takes any number of types.
void registerRewardTypes() {
    registerTypes<TokenCurrencyChest, ChestsConfig, FreeChestsHandler, FreeChest, FreeChestNotificationHandler,
                  FreeChestHintHandler>();
    registerTypes<DailyRewards, DailyTasks, DailyRewardTypeCards, DailyRewardTypeCoins, DailyRewardTypeCrystal,
                  DailyRewardTypeGems, DailyRewardTypeGear, DailyRewardTypeSkill, DailyRewardTypeWeapon>();
    registerTypes<DailyLoginPopup, DailyRewardPanel, DailyRewardTile, DailyRewardClaimTile, DailyRewardChestTile,
                  DailyRewardContent, DailyLoginButton, DailyCalendarPopupUIHandler>();
    // The two task tiles serve both the daily tasks and the calendar's, told apart by a flag on
    // the component, so there is no second pair for the calendar.
    registerTypes<DailyTasksPanel, DailyTaskTile, DailyTaskChestTile, DailyLoginNotifications>();
    registerTypes<CorvaneTrophies, Trophy, TrophyTier>();
    registerTypes<TrophyNotificationsManager, TrophiesNotificationHandler, TrophyRoomPanelHandler, TrophyTileHandler,
                  TrophyTileContainer, TrophyInfoPopupHandler, TrophyInfoItemHandler, AchievementRewardPanel,
                  UltraBossRewardsPanelHandler, UltraBossRewardsPanelReward>();
    // RewardPanelHandler is only the stage and LevelUpRewardPanel a content that drives it, so the
    // two are separate components and are listed separately.
    registerTypes<CardsGivingPanelHandler, ChestDetailsPanelHandler, ChestOpeningPanelHandler, LevelUpRewardPanel,
                  RewardPanelHandler, XpBarUpdater, XpLevelProgressHandler>();
}

}  // namespace corvane
