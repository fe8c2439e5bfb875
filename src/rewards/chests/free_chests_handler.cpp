/*
 * Keeps the profile's free chests supplied and ties them to the slots of the menu.
 * InitFreeChests() reads the table of waits, creates the records if needed and binds the slots.
 * Refresh() swaps opened records for new ones, saves and plans the notifications; it runs on
 * enabling, on disabling and when a chest is opened. The profile's running total of chests picks
 * the wait of each new one.
 */
#include "rewards/chests/free_chests_handler.h"

#include <algorithm>

#include "engine/core/date_time.h"
#include "engine/render/material.h"
#include "engine/scene/describe.h"
#include "rewards/chests/free_chest.h"
#include "rewards/chests/free_chest_data.h"
#include "shell/localization/localizer.h"
#include "shell/notifications/push_notifications_manager.h"
#include "shell/remote_config/remote_config_manager.h"
#include "shop/store/shop_manager.h"
#include "state/game_data.h"
#include "state/utils.h"
#include "ui/menu/navigation/menu_navigation_bar.h"

namespace corvane {
namespace {

constexpr int kSlots = 2;
/// The waits after the first chest, in minutes.
const std::vector<int> kDefaultSpawnTimes{5, 15, 30, 60, 240};
constexpr Color kWaitingTint{0.15f, 0.83f, 1, 1};

}  // namespace

void FreeChestsHandler::describe(Type<FreeChestsHandler>& type) {
    DESCRIBE_FIELDS(type, FreeChests, readyChestMaterial, grayedChestMaterial, menuNavigationBar);
}

void FreeChestsHandler::onCreate() {
    // Tinting a clone leaves the shared asset, and whatever else uses it, in its own colour.
    grayedChestMaterial = cloneAsset(grayedChestMaterial);
    grayedChestMaterial->setColor(kWaitingTint);
}

void FreeChestsHandler::InitFreeChests() {
    // The menu may ask again in the same visit, as a tutorial starts.
    if (std::exchange(isInitialized, true)) return;
    // A list with an entry that is not a number is refused whole, with an error in the log.
    _spawnTimes = {0};
    // The leading 0 makes the first chest ready at once; with the defaults the table is 0, 5, 15,
    // 30, 60, 240.
    std::ranges::copy(
        RemoteConfigManager::GetNonNegativeResourceAttributeArray<int>("FreeChests", "SpawnTimes", kDefaultSpawnTimes),
        std::back_inserter(_spawnTimes));

    const Ref<GameData> hub = GameData::Instance();
    std::vector<FreeChestData>& chests = hub->GetFreeChests();
    // A list of one record is dropped as well, so that both slots start together. For a new player
    // the two get waits of 0 and 5 minutes by default.
    if (chests.size() <= 1) {
        chests.clear();
        for (int slot = 0; slot < kSlots; ++slot) chests.push_back(CreateNewChest());
        hub->savePlayerData();
    }
    // Refresh() plans the notifications itself when it replaces a chest, so they are planned here
    // only if it did not.
    if (!Refresh()) ScheduleNotifications();
    for (int slot = 0; slot < std::min<int>(kSlots, std::ssize(FreeChests)); ++slot) FreeChests[slot]->bind(slot);
}

FreeChestData FreeChestsHandler::CreateNewChest() {
    const Ref<GameData> hub = GameData::Instance();
    // The wait is looked up before the total is raised; the other way round, the first chest would
    // skip entry 0.
    const FreeChestData chest{.openTimestamp =
                                  Utils::getSystemTimestamp() + GetTimeInterval(hub->GetTotalFreeChests())};
    hub->IncreaseTotalFreeChests();
    return chest;
}

std::int64_t FreeChestsHandler::GetTimeInterval(int counter) const {
    // With the default table, counter 3 gives 30 minutes, or 1800 seconds, and counter 9 stays at
    // the last entry, 240 minutes. The 64-bit factor comes first so that the product is not worked
    // out in an int.
    return std::int64_t{kSecondsPerMinute} *
           _spawnTimes.at(std::clamp<std::size_t>(counter, 0, _spawnTimes.size() - 1));
}

bool FreeChestsHandler::Refresh() {
    const Ref<GameData> hub = GameData::Instance();
    std::vector<FreeChestData>& chests = hub->GetFreeChests();
    bool isReplaced = false;
    for (int slot = 0; slot < std::min<int>(kSlots, std::ssize(chests)); ++slot) {
        if (!chests[slot].isOpened) continue;
        // Each call raises the total, so two chests replaced in one pass take successive entries
        // of the table.
        chests[slot] = CreateNewChest();
        if (slot < std::ssize(FreeChests)) FreeChests[slot]->bind(slot);
        isReplaced = true;
    }
    if (!isReplaced) return false;
    hub->savePlayerData();
    ScheduleNotifications();
    return true;
}

void FreeChestsHandler::ScheduleNotifications() {
    const int wait = GameData::Instance()->GetClosestFreeChestInSeconds();
    if (wait < 1) return;
    // The extra second puts the menu's update after the moment the chest becomes ready, not right
    // on it.
    if (menuNavigationBar) menuNavigationBar->ScheduleUpdateNotifications(wait + 1);
    if (const Ref<PushNotificationsManager> notifications = PushNotificationsManager::Instance()) {
        notifications->ScheduleLocalNotification(LocalPushNotificationIds::NOTIFY_CHEST, std::chrono::seconds(wait),
                                                 PushNotificationsManager::kTitle, Localizer::text("MESSAGE_24"));
    }
}

void FreeChestsHandler::onEnable() {
    Refresh();
    const Ref<ShopManager> shop = ShopManager::Instance();
    if (shop && !shop->IsInitialized()) shop->ForceShopInitialize();
}

void FreeChestsHandler::onDisable() {
    // GameData may be gone by the time this is disabled, and Refresh() uses it without a check.
    if (GameData::Instance()) Refresh();
}

}  // namespace corvane
