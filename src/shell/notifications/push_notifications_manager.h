#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "state/persistent.h"

namespace corvane {

CORVANE_ENUM(LocalPushNotificationIds, NOTIFY_TEST, NOTIFY_CHEST, NOTIFY_BASE_ATTACK, NOTIFY_BASE_UPGRADECOMPLETE,
             NOTIFY_EVENTS, NOTIFY_EVENTS_END, NOTIFY_BASE_UNLOCKED, NOTIFY_BASE_CLAIMCRYSTALS);

struct AndroidPushNotification {
    static void describe(Type<AndroidPushNotification>& type);

    LocalPushNotificationIds Id{};
    /// On the game clock.
    std::int64_t ScheduledTime = 0;
    std::string Title;
    std::string Message;
    /// Part of the stored form, and always empty: the channel follows from the id.
    std::string ChannelName;
};

/// Keeps the list of pending notifications across runs, and the device in step with it. One that is about to come due
/// while the game is running is withdrawn, so they reach only a player who is away.
class PushNotificationsManager : public Persistent<PushNotificationsManager> {
public:
    /// The title of every notification of the game.
    static constexpr auto kTitle = "Space Corvane";

    static void describe(Type<PushNotificationsManager>& type);

    /// Replaces a pending one of that id; a delay of 20 seconds or less only removes it. A request that would fire at
    /// night, or that the player does not allow, changes nothing.
    void ScheduleLocalNotification(LocalPushNotificationIds Id, std::chrono::seconds delay, std::string title,
                                   std::string message);
    /// For a developer who wants to see one: it goes to the device at once and stays out of the pending list, so it
    /// comes after any delay, also while the game runs, until the list next changes. The same hours and permission
    /// hold. A waiting one of that id is replaced.
    void SendTestNotification(LocalPushNotificationIds Id, std::chrono::seconds delay, std::string title,
                              std::string message) const;
    void CancelNotification(LocalPushNotificationIds Id);
    /// Only forgets them: the stored list and the device keep theirs.
    void CancelAllNotifications() { AndroidNotifications.clear(); }

    /// Local notifications need neither of these.
    void Register() {}
    void OnQuit() {}

    const std::vector<AndroidPushNotification>& pending() const { return AndroidNotifications; }

private:
    void onStart() override;
    Routine expireRegularly();
    void scheduleTestNotifications();

    void RemoveAndroidNotification(LocalPushNotificationIds Id);
    void CreateAndroidNotification(LocalPushNotificationIds Id, std::chrono::seconds delay, std::string title,
                                   std::string message);
    static bool mayFireAfter(std::chrono::seconds delay);
    void handOverAgain();
    void ScheduleAndroidNotifications();
    void send(const AndroidPushNotification& entry, std::int64_t delaySeconds) const;

    void load();
    void save() const;

    /// Real seconds.
    int NotificationsCheckInterval = 10;
    std::string AndroidNotificationsKey = "ANDROIDNOTS";
    std::string AndroidNofiticationsGroupName = "Space Corvane";

    /// The device has had the list since it last changed.
    bool AndroidNotificationsScheduled = true;
    std::vector<AndroidPushNotification> AndroidNotifications;
};

}  // namespace corvane
