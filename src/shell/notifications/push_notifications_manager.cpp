/*
 * Holds the pending notifications in a list, stores that list in the settings as text, and mirrors
 * it to the notification service. The service is not patched entry by entry: a change made by
 * scheduling, cancelling or expiring withdraws everything from the device and sends the whole list
 * again. Requests pass a check of hour and permission before they touch the list. While the game
 * runs, a routine wakes at a fixed interval and drops the entries that would come due before its
 * next pass. Test sends go straight to the service and leave the list alone.
 */
#include "shell/notifications/push_notifications_manager.h"

#include "engine/data/base64.h"
#include "engine/data/binary.h"
#include "engine/data/settings.h"
#include "engine/scene/describe.h"
#include "services/notifications/notification_service.h"
#include "services/services.h"
#include "shell/localization/localizer.h"
#include "state/config/color_config.h"
#include "state/console_command_manager.h"
#include "state/game_data.h"
#include "state/utils.h"

namespace corvane {
namespace {

using enum LocalPushNotificationIds;

constexpr int kFirstHourOfDay = 8;
// Inclusive, as only the hour is compared: 22:59 still passes and 23:00 does not.
constexpr int kLastHourOfDay = 22;
/// Seconds beyond the check interval that a delay must exceed.
constexpr int kLeadTime = 10;

// `suffix` ends the channel's id on the device, and `nameKey` is the localization key of the name
// shown for it. The key is a view, so it must point to text that outlives the struct, as the
// literals below do.
struct Channel {
    std::string suffix;
    std::string_view nameKey;
};

Channel channelOf(LocalPushNotificationIds id) {
    switch (id) {
        case NOTIFY_CHEST: return {"rewards", "NOTIF_CHANNEL_REWARDS"};
        // Devices know the channel by this spelling.
        case NOTIFY_BASE_UPGRADECOMPLETE: return {"reserachbase", "NOTIF_CHANNEL_RESEARCH_BASE"};
        case NOTIFY_EVENTS: return {"events", "NOTIF_CHANNEL_EVENTS"};
        // Shares its shown name with `NOTIFY_EVENTS` but is a channel of its own, since the suffix
        // differs.
        case NOTIFY_EVENTS_END: return {"eventsend", "NOTIF_CHANNEL_EVENTS"};
        case NOTIFY_BASE_UNLOCKED: return {"baseunlocked", "NOTIF_CHANNEL_RESEARCH_BASE"};
        case NOTIFY_BASE_CLAIMCRYSTALS: return {"claimcrystals", "NOTIFY_BASE_CLAIMCRYSTALS"};
        // `NOTIFY_TEST` and `NOTIFY_BASE_ATTACK` end up here, as would a new id without a case.
        default: return {"common", "NOTIF_CHANNEL_COMMON"};
    }
}

// Drops entries due at `time` or earlier and tells whether there were any, so that callers store
// or resend the list only after a real change.
bool removeUpTo(std::vector<AndroidPushNotification>& list, std::int64_t time) {
    return std::erase_if(list, [&](const AndroidPushNotification& entry) { return entry.ScheduledTime <= time; }) > 0;
}

}  // namespace

void AndroidPushNotification::describe(Type<AndroidPushNotification>& type) {
    DESCRIBE_FIELDS(type, Id, ScheduledTime, Title, Message, ChannelName);
}

void PushNotificationsManager::describe(Type<PushNotificationsManager>& type) {
    DESCRIBE_FIELDS(type, NotificationsCheckInterval, AndroidNotificationsKey, AndroidNofiticationsGroupName);
}

void PushNotificationsManager::onStart() {
    ConsoleCommandManager::RegisterConsoleCommand(
        "testnot", {this, &PushNotificationsManager::scheduleTestNotifications}, "TestNot");
    GameData::Instance()->allowedNotifications() = true;
    // Must come before the routine starts and before anything is scheduled, since a save made
    // earlier would overwrite the stored list with an empty one. Loading by itself sends nothing
    // to the device.
    load();
    start(expireRegularly());
    // Woken now, so that it shows what came due while the game was closed.
    service<NotificationService>();
}

Routine PushNotificationsManager::expireRegularly() {
    while (true) {
        co_await realSeconds(static_cast<float>(NotificationsCheckInterval));
        if (AndroidNotifications.empty()) continue;
        // With an interval of 10 and a clock at 1000, entries due up to 1009 go, which are those
        // due before the next pass at about 1010. When none is that near, the device and the
        // stored list are left untouched.
        if (!removeUpTo(AndroidNotifications, Utils::getSystemTimestamp() + NotificationsCheckInterval - 1)) continue;
        handOverAgain();
        save();
    }
}

void PushNotificationsManager::ScheduleLocalNotification(LocalPushNotificationIds Id, std::chrono::seconds delay,
                                                         std::string title, std::string message) {
    if (!mayFireAfter(delay)) return;
    // Erases every entry of this id, so the one added next is the only one.
    RemoveAndroidNotification(Id);
    CreateAndroidNotification(Id, delay, std::move(title), std::move(message));
}

void PushNotificationsManager::SendTestNotification(LocalPushNotificationIds Id, std::chrono::seconds delay,
                                                    std::string title, std::string message) const {
    if (!mayFireAfter(delay)) return;
    send({.Id = Id,
          .ScheduledTime = Utils::getSystemTimestamp() + delay.count(),
          .Title = std::move(title),
          .Message = std::move(message)},
         delay.count());
}

/// In the day's hours, and when the player allows them.
bool PushNotificationsManager::mayFireAfter(std::chrono::seconds delay) {
    // Judges the local hour at which it would fire, not the present one: at 20:30 a delay of three
    // hours gives hour 23 and is refused, while ten hours more gives 9 and passes.
    const int hour = DateTime::fromUnix(Utils::getLocalTimestamp() + delay.count()).hour;
    return hour >= kFirstHourOfDay && hour <= kLastHourOfDay && GameData::Instance()->allowedNotifications();
}

void PushNotificationsManager::CancelNotification(LocalPushNotificationIds Id) {
    RemoveAndroidNotification(Id);
    save();
}

// Updates the list and the device but not the stored copy, so a caller has to save afterwards, as
// `CancelNotification` and `CreateAndroidNotification` do.
void PushNotificationsManager::RemoveAndroidNotification(LocalPushNotificationIds Id) {
    std::erase_if(AndroidNotifications, [&](const AndroidPushNotification& entry) { return entry.Id == Id; });
    handOverAgain();
}

void PushNotificationsManager::CreateAndroidNotification(LocalPushNotificationIds Id, std::chrono::seconds delay,
                                                         std::string title, std::string message) {
    // With the default interval the limit is 10 + 10, so 21 seconds is listed and 20 is not. The
    // steps after this block run either way, because the removal made just before by
    // `ScheduleLocalNotification` still has to be stored.
    if (delay.count() > NotificationsCheckInterval + kLeadTime) {
        AndroidNotifications.push_back({.Id = Id,
                                        .ScheduledTime = Utils::getSystemTimestamp() + delay.count(),
                                        .Title = std::move(title),
                                        .Message = std::move(message)});
    }
    handOverAgain();
    save();
}

// The flag must be cleared before the last call, which otherwise returns at once and leaves the
// device with nothing after the withdrawal.
void PushNotificationsManager::handOverAgain() {
    service<NotificationService>().cancelAll();
    AndroidNotificationsScheduled = false;
    ScheduleAndroidNotifications();
}

void PushNotificationsManager::ScheduleAndroidNotifications() {
    if (AndroidNotificationsScheduled || AndroidNotifications.empty()) return;
    // One reading of the clock serves both the pruning and the delays. What survives is due later
    // than `now`, so each delay sent is at least 1 second.
    const std::int64_t now = Utils::getSystemTimestamp();
    if (removeUpTo(AndroidNotifications, now)) save();
    for (auto entry = AndroidNotifications.rbegin(); entry != AndroidNotifications.rend(); ++entry)
        send(*entry, entry->ScheduledTime - now);
    AndroidNotificationsScheduled = true;
}

void PushNotificationsManager::send(const AndroidPushNotification& entry, std::int64_t delaySeconds) const {
    const Channel channel = channelOf(entry.Id);
    // May be null, in which case the icon gets a default `Color`.
    const ColorSpecs* tint = ColorConfig::getSpecs(ColorIds::COLOR_GALACTIC);
    // The number of the enumerator is the id on the device, so reordering the enum changes which
    // waiting notification a new one stands for.
    service<NotificationService>().send({.id = static_cast<int>(entry.Id),
                                         .delaySeconds = delaySeconds,
                                         .title = entry.Title,
                                         .message = entry.Message,
                                         .ticker = entry.Message,
                                         .sound = true,
                                         .vibrate = true,
                                         .light = true,
                                         .multiline = true,
                                         .customSound = "notify",
                                         .smallIconColor = tint ? tint->color : Color(),
                                         .largeIcon = "app_icon",
                                         .group = AndroidNofiticationsGroupName,
                                         .groupSummary = Localizer::text("NOTIF_GROUP_SUMMARY"),
                                         .channelId = "com.tolvengames.outercorvane." + channel.suffix,
                                         .channelName = Localizer::text(channel.nameKey)});
}

void PushNotificationsManager::load() {
    const auto bytes = fromBase64(settings().getText(AndroidNotificationsKey));
    // Nothing stored yet, or text that is no base64, leaves the list as it is.
    if (!bytes || bytes->empty()) return;
    try {
        AndroidNotifications = fromData<std::vector<AndroidPushNotification>>(parseBinary(*bytes));
    } catch (const DataError&) {
        // Nothing of the player's is lost with the list, so it starts afresh without a word.
        AndroidNotifications.clear();
    }
}

void PushNotificationsManager::save() const {
    // Runs the steps of `load` backwards: data, binary, base64. The two must change together, or
    // the next start drops the list.
    settings().setText(AndroidNotificationsKey, toBase64(toBinary(toData(AndroidNotifications))));
    settings().flush();
}

void PushNotificationsManager::scheduleTestNotifications() {
    using namespace std::chrono_literals;
    // Each request uses a different id, because a repeated one would replace the earlier. All
    // delays exceed the 20 second limit and so are listed, but the expiry routine still withdraws
    // them if the game stays open.
    ScheduleLocalNotification(NOTIFY_TEST, 30s, kTitle, "Test 1 after 30 seconds");
    ScheduleLocalNotification(NOTIFY_BASE_ATTACK, 50s, kTitle, "Test 2 after 50 seconds");
    ScheduleLocalNotification(NOTIFY_BASE_UPGRADECOMPLETE, 70s, kTitle, "Test 3 after 70 seconds");
    ScheduleLocalNotification(NOTIFY_CHEST, 90s, kTitle, "Test 4 after 90 seconds");
    ScheduleLocalNotification(NOTIFY_EVENTS, 110s, kTitle, "Test 5 after 110 seconds");
    ScheduleLocalNotification(NOTIFY_BASE_CLAIMCRYSTALS, 30s, kTitle, "Test 5 after 110 seconds");
}

}  // namespace corvane
