/*
 * Enters the main menu under different remote calendars and checks the ship that opens the daily
 * login popup and the announcement of a new calendar. enter() saves and relaunches, which starts a
 * new run, while visitMenu() alone loads the menu again within the same run. The tests rely on
 * that difference: the warp plays once a run, whereas a calendar that has been seen is remembered
 * by name in the hub. Objects are looked up again after each visit, because loading the scene
 * replaces them.
 */
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "rewards/daily/daily_calendar_popup_ui_handler.h"
#include "rewards/daily/daily_login_button.h"
#include "support/game_test.h"
#include "ui/menu/menu_state_manager.h"

namespace corvane {
namespace {

/// Reward calendars shown from today, 15 January: one with a title of its own, one without.
constexpr std::string_view kTitled = R"({
    "DailyRewardsCalendar": {"Count": "1", "DailyCalendar_0": "WEEK,SPRING_REWARDS,,1,16-1,RareChest,,1,"},
    "DailyRewardsCalendarConfig": {"WEEK_0": "Coins,,100,"}})";
constexpr std::string_view kUntitled = R"({
    "DailyRewardsCalendar": {"Count": "1", "DailyCalendar_0": "PLAIN,,,1,16-1,RareChest,,1,"},
    "DailyRewardsCalendarConfig": {"PLAIN_0": "Coins,,100,"}})";
constexpr std::string_view kTasks = R"({
    "DailyTasksCalendar": {"Count": "1", "TaskCalendar_0": "TASKS,SUMMER_TASKS,,1,15-1,9,RareChest,"},
    "DailyTasksCalendarConfig": {"TASKS_0": "TASK_EVENT_KILLS,5,0,,1,Coins,,1"}})";

/// The ship that opens the daily login popup, and the announcement of a new calendar, in the main menu.
class DailyAnnouncements : public GameTest {
protected:
    DailyAnnouncements() { hub().completeTutorialWithoutUltraBossAnimation(); }

    void enter(std::string_view remote = "{}") {
        hub().savePlayerData();
        relaunch(remote);
        visitMenu();
    }
    // A failed assertion leaves only this method, so the test that called it still goes on to its
    // own checks.
    void visitMenu() {
        ASSERT_TRUE(Scenes::load("MainMenu"));
        runFrames(3);
    }
    // Null when no announcement is open, so a test asserts this before it asks for title().
    static Ref<DailyCalendarPopupUIHandler> announcement() { return findAny<DailyCalendarPopupUIHandler>(); }
    static std::string title() {
        return announcement()->object().findChild("Window/Header/Title")->find<Text>()->text();
    }
    static Ref<SceneObject> ship() { return SceneObject::findByName("Content/DailyLogin"); }
    static Vec3 hullScale() { return ship()->findChild("Ship/Turn/Hull")->localScale(); }
};

TEST_F(DailyAnnouncements, TheShipWarpsInOnceARunAndSettlesWhenCutShort) {
    enter();
    const Ref<DailyLoginButton> button = ship()->find<DailyLoginButton>();
    EXPECT_TRUE(button->isWarping());
    EXPECT_FALSE(ship()->findChild("Ship/Turn/Hull")->isActive());
    runSeconds(1);
    EXPECT_FALSE(button->isWarping());
    EXPECT_TRUE(ship()->findChild("Ship/Turn/Hull")->isActive());

    // The same run: the ship is a new object, yet it does not warp again, so the memory of the
    // warp outlives the scene.
    visitMenu();
    EXPECT_FALSE(ship()->find<DailyLoginButton>()->isWarping());
    EXPECT_FALSE(ship()->findChild("Flash")->isActive());

    enter();
    // Stops in the middle of the warp, which is over within a second, as shown above.
    runSeconds(0.5f);
    const Ref<SceneObject> shown = ship();
    // Switching the ship off cuts the warp short. It must come back at its final scale of 0.6, not
    // at the one it had reached.
    shown->setActive(false);
    shown->setActive(true);
    EXPECT_FALSE(ship()->find<DailyLoginButton>()->isWarping());
    EXPECT_EQ(hullScale(), Vec3::one() * 0.6f);
    // Long enough for the rest of the warp to have played, had it gone on after the interruption.
    runSeconds(1);
    EXPECT_EQ(hullScale(), Vec3::one() * 0.6f);

    ship()->find<Button>()->click();
    EXPECT_TRUE(SceneObject::findByName("Popups/DailyLogin"));
}

TEST_F(DailyAnnouncements, ACalendarIsAnnouncedOnceHoweverItIsClosedUnlessItHasNoTitle) {
    enter(kTitled);
    ASSERT_TRUE(announcement());
    EXPECT_EQ(title(), "Spring Rewards are here");
    EXPECT_EQ(announcement()->link(), "menudailyrewards");
    // Closing with the back key counts as having seen the calendar, just as the button would. What
    // is recorded is the calendar's name, not its title.
    hub().executeAndroidBackButtonAction();
    runFrames();
    EXPECT_FALSE(announcement());
    EXPECT_EQ(hub().getLastSawCalendarPopup(), "WEEK");
    visitMenu();
    EXPECT_FALSE(announcement());

    // Another calendar is new again. One without a title announces no name and links nowhere, so closing it
    // records none, and it is announced at every start.
    enter(kUntitled);
    ASSERT_TRUE(announcement());
    EXPECT_EQ(title(), "A reward event has begun");
    EXPECT_EQ(announcement()->link(), "");
    announcement()->buttonOkPressed();
    runFrames();
    EXPECT_EQ(hub().getLastSawCalendarPopup(), "");
    // Asked straight after the close, without a relaunch: with no name recorded, the calendar
    // still counts as new.
    EXPECT_TRUE(MenuStateManager::shouldAnnounceCalendar());
}

TEST_F(DailyAnnouncements, ATaskCalendarLeadsToTheEventTab) {
    enter(kTasks);
    ASSERT_TRUE(announcement());
    EXPECT_EQ(title(), "Summer Tasks are here");
    EXPECT_EQ(announcement()->calendarName(), "TASKS");
    // The link depends on the kind of calendar: tasks lead to the event rewards, where a reward
    // calendar leads to the daily ones.
    EXPECT_EQ(announcement()->link(), "menueventrewards");
}

}  // namespace
}  // namespace corvane
