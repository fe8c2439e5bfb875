/*
 * Spawns small object trees from text and checks how the menu widgets on them behave. A test
 * drives its widget through the widget's own methods, or by moving, hiding and resizing objects
 * around it, lets game time pass where the widget needs frames, and then reads the outcome back
 * from labels, scales, positions and active flags. Paths in the spawned text, such as `./Left` or
 * `../Content`, wire a widget's fields to its neighbours, so names in the trees and in the lookups
 * have to agree.
 */
#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "support/game_test.h"
#include "ui/badges/notification_counter.h"
#include "ui/menu/main_menu_character_panel.h"
#include "ui/menu/navigation/horizontal_browser.h"
#include "ui/menu/navigation/tab_helper.h"
#include "ui/timers/full_screen_count_down_handler.h"
#include "ui/timers/lightweight_mask_timer.h"

namespace corvane {
namespace {

using MenuWidgets = GameTest;

TEST_F(MenuWidgets, TheMaskTimerShowsWhatItsMaskAsksFor) {
    // Gives each unit two labels, one for its number and one for the text after it, and joins
    // whatever they hold. A name serves both as a field and as the child that the field points to.
    // The labels are read from days down to milliseconds, so the result follows that order and not
    // the order of the mask.
    const auto show = [&](const std::string& mask, float time) {
        std::string fields, labels;
        for (const std::string unit : {"Days", "Hours", "Minutes", "Seconds", "Milliseconds"}) {
            for (const std::string& name : {unit + "Text", "After" + unit + "Text"}) {
                fields += name + ": ./" + name + ", ";
                labels += "{name: " + name + ", Text: {}}, ";
            }
        }
        const auto timer = spawn("{LightweightMaskTimer: {timerMask: '" + mask + "', timerTextElements: {" + fields +
                                 "}}, children: [" + labels + "]}");
        timer->find<LightweightMaskTimer>()->SetTime(time);
        std::string shown;
        for (const Ref<Text>& label : timer->findAllInChildren<Text>()) shown += label->text();
        return shown;
    };
    // 65 seconds under `[hh]:[mm]:[SS]` drops the empty hours, while `[MM]` keeps its zeros and a
    // negative time counts as zero. 8,640,001 is 100 days and one second, still exact in a float,
    // and shows that two letters do not cap the number at two digits. In the last case minutes are
    // read before seconds, giving 01 and 05, and the rest of the mask stays as plain text after
    // the seconds.
    const struct {
        const char* mask;
        float time;
        const char* shown;
    } cases[] = {
        {"[hh]:[mm]:[SS]", 65, "01:05"},       {"[hh]:[mm]:[SS]", 0, "00"},   {"[d]d [hh]h", 129'600, "1d 12h"},
        {"[Mm]m [S].[LL]", 61.25f, "1m 1.25"}, {"[MM]:[SS]", -5, "00:00"},    {"[dd]d [SS]s", 8'640'001, "100d 01s"},
        {"[d] days", 86'400'000, "1000 days"}, {"[SS] [mm]", 65, "0105 [mm]"}};
    for (const auto& [mask, time, shown] : cases) EXPECT_EQ(show(mask, time), shown) << mask << " at " << time;
}

TEST_F(MenuWidgets, TheCountdownSettlesAndThenFadesAndANewNumberStartsAfresh) {
    const auto banner = spawn(
        "{Text: {}, CanvasGroup: {}, FullScreenCountDownHandler: {CanvasGroupForAlphaAndScaleChange: ., TextElement: "
        ".}}");
    const auto countdown = banner->find<FullScreenCountDownHandler>();
    countdown->AnimateCounter("3");
    runSeconds(0.4f);
    // The 3 is still under way at 0.4 seconds. If the 2 carried on from there, it would be 0.7
    // seconds in at the next check instead of 0.3.
    countdown->AnimateCounter("2");
    runSeconds(0.3f);
    EXPECT_EQ(banner->find<Text>()->text(), "2");
    // The scale falls from 2 to 1 with the square of the progress: 0.3 seconds is 0.6 of the way,
    // so about 1.64 is left. The fade has not begun by then.
    EXPECT_NEAR(banner->localScale().x, 2 - 0.6f * 0.6f, 0.1f);
    EXPECT_EQ(banner->find<CanvasGroup>()->alpha(), 1);
    runSeconds(0.8f);
    EXPECT_EQ(banner->localScale().x, 1);
    EXPECT_EQ(banner->find<CanvasGroup>()->alpha(), 0);
}

TEST_F(MenuWidgets, BadgesOutOfSightAreCountedOrStickToTheEdge) {
    const auto view = spawn(R"(
rect: {size: [400, 200], pivot: top-left}
children:
  - name: Content
    rect: {anchor: top-left, size: [2000, 200]}
    children:
      - {name: A, rect: {anchor: top-left, at: [100, 0]}, NotificationHandler: {NotificationImage: .}}
      - {name: B, rect: {anchor: top-left, at: [600, 0]}, NotificationHandler: {NotificationImage: .}}
      - {name: C, rect: {anchor: top-left, at: [900, 0]}, NotificationHandler: {NotificationImage: .}}
      - name: Sticky
        rect: {anchor: top-left, at: [600, 0]}
        ScrollViewNotification: {ScrollViewContent: .., LeftArrow: ./Left, RightArrow: ./Right}
        children: [{name: Left}, {name: Right}]
  - {name: Left, Text: {}}
  - {name: Right, Text: {}}
  - name: Counter
    NotificationCounter:
      {Viewport: .., ScrollContent: ../Content, Notifications: [../Content/A, ../Content/B, ../Content/C],
       LeftCounter: ../Left, LeftCounterText: ../Left, RightCounter: ../Right, RightCounterText: ../Right}
)");
    const auto part = [&](std::string_view path) { return view->findChild(path); };
    // Scrolling to x moves the content left by x, so the view then covers x to x + 400 of it.
    const auto scrollTo = [&](float x) {
        part("Content")->setLocalPosition({-x, 0, 0});
        runSeconds(1.1f);
    };

    // The view covers 120 to 520. B and C, at 600 and 900, lie beyond it on the right, while A, at
    // 100, is not yet counted as gone on the left. A counter with nothing to count is scaled to
    // zero.
    scrollTo(120);
    EXPECT_EQ(part("Left")->localScale().x, 0);
    EXPECT_EQ(part("Right")->localScale().x, 1);
    EXPECT_EQ(part("Right")->find<Text>()->text(), "2");
    // The badge belongs at 600, so it waits 70 short of the right edge, at 450 in the content's
    // own coordinates, and shows the arrow to that side.
    EXPECT_EQ(part("Content/Sticky")->localPosition(), Vec3(120 + 400 - 70, -55, 0));
    EXPECT_EQ(part("Content/Sticky/Right")->localScale().y, 1);

    // Now 550 to 950 is in view: only A is out of sight, and the sticky badge is back at its own
    // place with its arrow hidden.
    scrollTo(550);
    EXPECT_EQ(part("Left")->find<Text>()->text(), "1");
    EXPECT_EQ(part("Right")->localScale().x, 0);
    EXPECT_EQ(part("Content/Sticky")->localPosition(), Vec3(600, 0, 0));
    EXPECT_EQ(part("Content/Sticky/Right")->localScale().y, 0);

    // A window made wider widens the view: what is in it now stays in its place, and the edge is the new one.
    view->find<UiRect>()->setWidth(800);
    scrollTo(120);
    EXPECT_EQ(part("Content/Sticky")->localPosition(), Vec3(600, 0, 0));
    // Pulled the other way, the content has its 400 at the view's right edge, so the badge at 600
    // sticks at 330.
    scrollTo(-400);
    EXPECT_EQ(part("Content/Sticky")->localPosition(), Vec3(-400 + 800 - 70, -55, 0));
}

TEST_F(MenuWidgets, ABadgeInALaidOutRowSticksFromWhereTheLayoutPutsItsTile) {
    const auto view = spawn(R"(
rect: {size: [400, 200], pivot: top-left}
children:
  - name: Content
    rect: {anchor: left-edge, pivot: left}
    RowLayout: {spacing: 0, align: left}
    SizeFitter: {width: true}
    children:
      - {name: First, rect: {size: [500, 200]}}
      - name: Second
        rect: {size: [500, 200]}
        children:
          - name: Badge
            rect: {anchor: left, pivot: left, size: 10}
            LayoutItem: {ignored: true}
            ScrollViewNotification: {ScrollViewContent: ../.., LeftArrow: ./Left, RightArrow: ./Right}
            children: [{name: Left}, {name: Right}]
)");
    // The badge is spawned inside the second tile but is looked up directly under the content
    // below. Its local x is therefore measured along the row, not within the tile.
    runSeconds(1.1f);
    // The second tile starts 500 into the row, beyond the right edge of the view.
    const Ref<SceneObject> badge = view->findChild("Content/Badge");
    EXPECT_EQ(badge->findChild("Right")->localScale().y, 1);
    view->findChild("Content")->setLocalPosition({-300, 0, 0});
    runSeconds(0.1f);
    // The view now covers 300 to 700 of the row, so the badge stands at its tile's start, 500, and
    // needs no arrow.
    EXPECT_EQ(badge->findChild("Right")->localScale().y, 0);
    EXPECT_NEAR(badge->localPosition().x, 500, 1);

    // A tile before it goes, and the row closes up: the badge goes with its tile.
    view->findChild("Content/First")->setActive(false);
    view->findChild("Content")->setLocalPosition({0, 0, 0});
    runSeconds(0.1f);
    // Had the badge kept its old place at 500, it would be outside the 400 wide view again and its
    // arrow would show.
    EXPECT_EQ(badge->findChild("Right")->localScale().y, 0);
    EXPECT_NEAR(badge->localPosition().x, 0, 1);
}

// Stands in for a real page: it only records what the browser last told it, so that the test can
// read it back.
struct Page : Component, IBrowsableElement {
    void SetActive(bool active) override { isShown = active; }
    void SetBrowsable(bool browsable) override { isOpen = browsable; }
    bool IsBrowsable() const override { return isOpen; }
    void SetLabel(const std::string&) override {}

    bool isShown = false;
    bool isOpen = true;
};

TEST_F(MenuWidgets, TheBrowserTakesOneStepASwipeAndSkipsWhatIsNotBrowsable) {
    const auto row = spawn(R"({rect: {size: 100}, HorizontalBrowser: {ContentPanel: .}, children: [
        {name: Page, rect: {at: [0, 0]}}, {name: Page, rect: {at: [200, 0]}}, {name: Page, rect: {at: [400, 0]}}, {name: Page, rect: {at: [600, 0]}}]})");
    std::vector<HorizontalBrowser::Element> pages;
    for (const Ref<SceneObject>& child : row->children()) pages.push_back(child->add<Page>());
    pages[1]->SetBrowsable(false);
    HorizontalBrowser& browser = *row->find<HorizontalBrowser>();
    browser.SetBrowsableElements(pages);
    // Sends two moves before the release, since a swipe has to count as one step however many
    // moves it is made of.
    const auto swipe = [&](float pixels) {
        for (int move = 0; move < 2; ++move) browser.onDrag({.delta = {pixels, 0}});
        browser.onDragEnd({});
    };

    // There is nothing before the first page, so a swipe to the right stays on it.
    swipe(5);
    EXPECT_TRUE(browser.ActiveElement == pages[0]);
    // The second page is closed, so one step leads from the first to the third, and the row slides
    // to -400 to bring the page at 400 into place.
    swipe(-5);
    EXPECT_TRUE(row->child(2).find<Page>()->isShown);
    EXPECT_FALSE(row->child(0).find<Page>()->isShown);
    runSeconds(2);
    EXPECT_NEAR(row->localPosition().x, -400, 0.1f);
    swipe(5);
    EXPECT_TRUE(browser.ActiveElement == pages[0]);
    // The pages were spawned without a button, yet have one once the browser has been given them.
    // A click on it goes straight to that page.
    row->child(3).find<Button>()->click();
    EXPECT_TRUE(browser.ActiveElement == pages[3]);

    // Switched off, it takes the new list but keeps what it shows.
    row->setActive(false);
    browser.SetBrowsableElements(pages);
    EXPECT_TRUE(browser.ActiveElement == pages[3]);
}

TEST_F(MenuWidgets, TheCharacterPanelWakesItsAnimatorAndPlaysItsStates) {
    const auto panel = spawn(R"({MainMenuCharacterPanel: {}, Animator: {enabled: false, controller:
        {clips: {from: Animations/Biped}, states: {Rest: {}, show_skill_selection: {}, hide_skill_selection: {}}}}})");
    // The button that opens the panel asks for the skills in the same tap, before the panel's first frame.
    panel->find<MainMenuCharacterPanel>()->showSkills();
    runFrames();
    EXPECT_TRUE(panel->find<Animator>()->isEnabled());
    EXPECT_TRUE(panel->find<Animator>()->isInState("show_skill_selection"));
    // The change to the hiding state is visible at once, with no frame in between.
    panel->find<MainMenuCharacterPanel>()->hideSkills();
    EXPECT_TRUE(panel->find<Animator>()->isInState("hide_skill_selection"));
}

TEST_F(MenuWidgets, APlainCoinLabelFollowsTheBalance) {
    const auto label = spawn("{Text: {}, CurrencyUpdater: {coinsText: .}}")->find<Text>();
    runFrames();
    EXPECT_EQ(label->text(), "0");
    hub().addCoins(7, "Test");
    runFrames();
    EXPECT_EQ(label->text(), "7");
}

TEST_F(MenuWidgets, ATabSwapsItsOnAndOffParts) {
    const TabHelper tab{
        .Panel = spawn("{name: Page}"), .onTab = {spawn("{name: Lit}")}, .offTab = {spawn("{name: Dim}")}};
    // The panel and the lit part follow the state, and the dim part takes the opposite one.
    for (const bool state : {false, true}) {
        tab.SetActive(state);
        EXPECT_EQ(tab.Panel->isActive(), state);
        EXPECT_EQ(tab.onTab[0]->isActive(), state);
        EXPECT_EQ(tab.offTab[0]->isActive(), !state);
    }
}

}  // namespace

}  // namespace corvane
