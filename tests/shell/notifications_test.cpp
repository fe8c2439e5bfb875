/*
 * Checks which local notifications are accepted, replaced, stored and shown. Requests go into a
 * pending list that survives a restart, and tests read that list or the device's journal after
 * moving the clock.
 */
#include "engine/data/settings.h"
#include "shell/notifications/push_notifications_manager.h"
#include "state/console_command_manager.h"
#include "support/game_test.h"

namespace corvane {
namespace {

using namespace std::chrono_literals;
using enum LocalPushNotificationIds;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The clock starts at 08:00.
class Notifications : public GameTest {
protected:
    Notifications() { moveTimeWithTheDeviceClock(); }

    static PushNotificationsManager& manager() { return *PushNotificationsManager::Instance(); }

    // Calls that name no id share one, so each competes with the entry before it.
    static void schedule(std::chrono::seconds delay, std::string message, LocalPushNotificationIds id = NOTIFY_CHEST) {
        manager().ScheduleLocalNotification(id, delay, "Title", std::move(message));
    }

    static std::vector<std::string> pendingMessages() {
        std::vector<std::string> messages;
        for (const AndroidPushNotification& entry : manager().pending()) messages.push_back(entry.Message);
        return messages;
    }
};

TEST_F(Notifications, ARequestReplacesItsIdUnlessItWouldFireAtNight) {
    schedule(21s, "first");
    // Counted from 08:00 this falls at 22:59 and is accepted. The next two would fire at 23:00 and
    // 07:59, which is night, so they are ignored and the entry stays.
    schedule(14h + 59min, "evening");
    schedule(15h, "night");
    schedule(23h + 59min, "dawn");
    EXPECT_THAT(pendingMessages(), ElementsAre("evening"));
    // Unlike a request for the night, one that is too soon still removes the entry with its id.
    schedule(20s, "too soon");
    EXPECT_THAT(pendingMessages(), IsEmpty());
}

TEST_F(Notifications, WhatComesDueWhileTheGameIsClosedIsShownButNotWhatWasCancelled) {
    schedule(1h, "built", NOTIFY_BASE_UPGRADECOMPLETE);
    schedule(1h, "chest");
    manager().CancelNotification(NOTIFY_CHEST);
    // Two hours on, past the one hour of both requests.
    options.clock = kStartOfClock + 7200;
    relaunch();
    runFrames(2);
    EXPECT_THAT(pendingMessages(), ElementsAre("built"));
    EXPECT_THAT(journal("notifications", "shown"), ElementsAre(AllOf(HasSubstr("built"), HasSubstr("reserachbase"))));
    EXPECT_TRUE(SceneObject::findByName("Notification"));
}

TEST_F(Notifications, ThoseAboutToFireExpireWhileTheGameRuns) {
    ConsoleCommandManager::CallConsoleCommand("testnot");
    EXPECT_EQ(manager().pending().size(), 6u);
    runSeconds(35);
    // Two of the six came due within the 35 seconds and left the list.
    EXPECT_EQ(manager().pending().size(), 4u);
}

TEST_F(Notifications, AnUnreadableListIsEmpty) {
    settings().setText("ANDROIDNOTS", "bm9uc2Vuc2U=");
    relaunch();
    EXPECT_THAT(pendingMessages(), IsEmpty());
}

}  // namespace

}  // namespace corvane
