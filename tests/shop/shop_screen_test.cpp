/*
 * Runs the main menu with its shop panel and checks what the player sees: popups, scrolling,
 * badges and the places of things on the screen. The fixture loads the menu in its constructor;
 * tests then act through the menu, buttons or reports on hub() and let frames pass before looking,
 * since popups appear and the row scrolls over several frames. Layout tests compare screen
 * rectangles, in which y grows upwards.
 */
#include <limits>

#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "rewards/chests/chest_details_panel_handler.h"
#include "rewards/chests/chest_opening_panel_handler.h"
#include "shell/localization/localizer.h"
#include "shop/offers/shop_special_offer_item_handler.h"
#include "shop/screen/not_enough_currency_popup.h"
#include "shop/screen/shop_panel_handler.h"
#include "shop/store/shop_item.h"
#include "shop/store/shop_manager.h"
#include "state/profile/profile_records.h"
#include "support/game_test.h"
#include "support/screen_area.h"
#include "ui/badges/notification_handler.h"
#include "ui/menu/menu_state_manager.h"
#include "ui/menu/navigation/menu_panel.h"
#include "ui/menu/navigation/menu_panels_manager.h"

namespace corvane {
namespace {

using testing::HasSubstr;

class ShopScreen : public GameTest {
protected:
    // The profile is past the tutorial and has its consent before the menu loads, as the menu
    // reads it from its first frame. GoogleTest's ASSERT macros cannot be used in a constructor,
    // so a failed load is reported by EXPECT.
    ShopScreen() {
        hub().completeTutorialWithoutUltraBossAnimation();
        hub().SetGDPRAnalyticsAndSupport(true);
        EXPECT_TRUE(Scenes::load("MainMenu"));
        runFrames(3);
    }

    static MenuStateManager& menu() { return *findAny<MenuStateManager>(); }
    // Finds objects that are active: the popup exists from the start, yet is not found by name
    // until it is shown. An EXPECT_FALSE on this therefore means "not on the screen".
    static Ref<SceneObject> named(std::string_view name) { return SceneObject::findByName(name); }
    static const std::string& textOf(std::string_view name) { return named(name)->find<Text>()->text(); }
    static Ref<ShopPanelHandler> shopPanel() {
        // The panel is inactive until the shop is opened, so the search has to include inactive
        // objects; lackPopup does the same for its popup.
        return named("Canvas/Panels")->findInChildren<ShopPanelHandler>(Search::InactiveToo);
    }
    static Ref<NotEnoughCurrencyPopup> lackPopup() {
        return named("Canvas/Popups")->findInChildren<NotEnoughCurrencyPopup>(Search::InactiveToo);
    }
    static bool shopShown() { return findAny<MenuPanelsManager>()->currentActivePanel->object().name() == "Shop"; }
};

TEST_F(ShopScreen, TheLackPopupShowsOnlyForASecondReportWithinItsTime) {
    hub().notEnoughGemsForPurchase(30);
    runFrames(1);
    EXPECT_FALSE(named("NotEnoughCash"));
    // Waits just past the popup's own limit, so the first report has lapsed and the next one
    // counts as a first again. Only the third report below follows another in time.
    runSeconds(lackPopup()->TimeToDeactivate() + 0.1f);
    hub().notEnoughGemsForPurchase(30);
    runFrames(1);
    EXPECT_FALSE(named("NotEnoughCash")) << "the first report had been forgotten";

    hub().notEnoughGemsForPurchase(30);
    runFrames(2);
    ASSERT_TRUE(named("NotEnoughCash"));
    EXPECT_EQ(textOf("NotEnoughCash/Window/Header/Title"), "NOT ENOUGH GEMS");
    EXPECT_THAT(textOf("NotEnoughCash/Window/Content/Lack/Amount"), HasSubstr("30"));
    // Showing the popup uses up the pair of reports, so the next lack has to be reported twice
    // again.
    EXPECT_FALSE(lackPopup()->isArmed());
}

TEST_F(ShopScreen, TheBackKeyClosesTheLackPopupAndGivesBackTheActionBeforeIt) {
    int outer = 0;
    // Set before the popup opens, so that the popup has an action to put aside and give back.
    hub().setAndroidBackButtonAction(Callback<>::unowned([&] { ++outer; }));
    hub().notEnoughCoinsForPurchase(120);
    hub().notEnoughCoinsForPurchase(120);
    runFrames(2);
    ASSERT_TRUE(named("NotEnoughCash"));

    // The first back press belongs to the popup: it closes it, reports "cancel" and leaves the
    // outer count at 0. The second one reaches the outer action.
    EXPECT_TRUE(hub().executeAndroidBackButtonAction());
    runFrames(1);
    EXPECT_FALSE(named("NotEnoughCash"));
    EXPECT_EQ(outer, 0);
    EXPECT_EQ(eventsSent("analytics", "menu_lackCurrencyPopUp").at(0).at("action").asText(), "cancel");
    EXPECT_TRUE(hub().executeAndroidBackButtonAction());
    EXPECT_EQ(outer, 1);
}

TEST_F(ShopScreen, MissingCrystalsKeepTheAmountAndIconOfTheLastReport) {
    hub().notEnoughCoinsForPurchase(70);
    hub().notEnoughCoinsForPurchase(70);
    runFrames(2);
    named("NotEnoughCash")->find<NotEnoughCurrencyPopup>()->CloseNotEnoughCashPopup();
    // The popup is shown directly here, so the flag that a first report would have raised is set
    // by hand.
    lackPopup()->SetActivePopUpFlag(true);
    lackPopup()->ShowCurrencyPopup(5, GameCurrency::CRYSTALS);
    runFrames(1);
    EXPECT_EQ(textOf("NotEnoughCash/Window/Header/Title"), "NOT ENOUGH CRYSTALS");
    // The title changes to crystals, while the 5 passed in is not shown: the text still holds the
    // 70 of the coins.
    EXPECT_THAT(textOf("NotEnoughCash/Window/Content/Lack/Amount"), HasSubstr("70"));
}

TEST_F(ShopScreen, BuyingMoreGemsOpensTheShopAtTheGemPacksWithoutABackAction) {
    hub().notEnoughGemsForPurchase(30);
    hub().notEnoughGemsForPurchase(30);
    runFrames(2);
    named("NotEnoughCash/Window/Buttons/Ok")->find<Button>()->click();
    // Gives the scroll to the gem packs time to finish. The position is then clearly off the row's
    // start at 0.
    runSeconds(0.6f);
    EXPECT_FALSE(named("NotEnoughCash"));
    EXPECT_TRUE(shopShown());
    EXPECT_FALSE(hub().getAndroidBackButton());
    EXPECT_GT(named("Shop/Content/ShopScrollView")->find<ScrollView>()->normalizedPosition().x, 0.2f);
}

TEST_F(ShopScreen, AChestOfEveryOfferLineTellsWhatItHoldsWithoutSellingIt) {
    menu().changeNavigationButtonAndPanelToShop();
    runFrames(2);
    const auto details = named("Canvas/Popups")->findInChildren<ChestDetailsPanelHandler>(Search::InactiveToo);
    const std::vector<Ref<ShopSpecialOfferItemHandler>> lines =
        named("Shop/Content/ShopScrollView")->findAllInChildren<ShopSpecialOfferItemHandler>(Search::InactiveToo);
    // Inactive lines are counted too, because an offer shows no more lines than it needs.
    EXPECT_EQ(lines.size(), 6u) << "three of the special offer and three of the custom one";
    for (const Ref<ShopSpecialOfferItemHandler>& line : lines) {
        line->SetShopItem(ShopItem::load("ChestEpic"));
        line->ShowChestInfo();
        EXPECT_TRUE(details->object().isActiveSelf()) << line->object().path();
        // The details panel is shared with the chests on sale, so its buttons must be hidden when
        // it opens from an offer.
        EXPECT_FALSE(details->object().findChild("Window/Buttons")->isActiveSelf()) << line->object().path();
        // Closed after each line, or the next line would pass on a panel that was already open.
        details->ClosePanel();
    }
}

TEST_F(ShopScreen, EachVisitIsReportedAndOpeningAtATileClosesTheChestDetails) {
    menu().changeNavigationButtonAndPanelToShop();
    runFrames(2);
    const auto details = named("Canvas/Popups")->findInChildren<ChestDetailsPanelHandler>(Search::InactiveToo);
    named("RareChest/Buy")->find<Button>()->click();
    runFrames(1);
    ASSERT_TRUE(details->object().isActive());
    // Noted before the call, to show that a currency without a tile neither scrolls the row nor
    // closes the details.
    const float before = named("Shop/Content/ShopScrollView")->find<ScrollView>()->normalizedPosition().x;
    shopPanel()->OpenShop(GameCurrency::CRYSTALS);
    runSeconds(0.6f);
    EXPECT_TRUE(details->object().isActive()) << "crystals have no tile";
    EXPECT_EQ(named("Shop/Content/ShopScrollView")->find<ScrollView>()->normalizedPosition().x, before);
    menu().OpenShop(GameCurrency::COINS);
    runFrames(1);
    EXPECT_FALSE(details->object().isActive());

    // Opening the shop while it is already shown moves the row but is no new visit. After a change
    // to Galaxy the same call counts as the second.
    menu().OpenShop(GameCurrency::GEMS);
    runFrames(1);
    EXPECT_EQ(eventsSent("analytics", "menu_store").size(), 1u) << "the panel stayed open";
    findAny<MenuPanelsManager>()->ChangeActivePanel(named("Canvas/Panels")->findChild("Galaxy")->find<MenuPanel>());
    menu().OpenShop(GameCurrency::GEMS);
    runFrames(1);
    EXPECT_EQ(eventsSent("analytics", "menu_store").size(), 2u);
}

TEST_F(ShopScreen, OtherScreensCanOpenTheShopAtAnyTile) {
    const auto row = [] { return named("Shop/Content/ShopScrollView")->find<ScrollView>()->normalizedPosition().x; };
    // The shop is still closed, so its tile is looked up from the active Panels object down
    // through inactive children. Further down the shop is open and the plain search by name works.
    menu().OpenShop(
        named("Canvas/Panels")->findChild("Shop/Content/ShopScrollView/Viewport/Content/Chests")->find<UiRect>());
    runSeconds(0.6f);
    EXPECT_TRUE(shopShown());
    // Positions run from 0 at the left end to 1 at the right: the chests close the row.
    EXPECT_FLOAT_EQ(row(), 1);
    // The offers lead the row.
    menu().OpenShop(named("Shop/Content/ShopScrollView/Viewport/Content/Offers")->find<UiRect>());
    runSeconds(0.6f);
    EXPECT_FLOAT_EQ(row(), 0);
}

TEST_F(ShopScreen, TheNoticeAboutAdsGoesAtTheFirstPurchaseAndStaysAway) {
    menu().changeNavigationButtonAndPanelToShop();
    runFrames(2);
    EXPECT_TRUE(named("Shop/Content/AdsNotice"));
    // The purchase is recorded before the event is raised, as the notice has to find it in the
    // profile when it hears of a purchase.
    hub().AddVerifiedPurchase("com.tolvengames.outercorvane.small_hc", 0.99f);
    ShopManager::Instance()->VerifiedPurchase();
    EXPECT_FALSE(named("Shop/Content/AdsNotice"));

    // In a newly loaded menu no event is raised, so the notice must stay away because of the
    // recorded purchase alone.
    ASSERT_TRUE(Scenes::load("MainMenu"));
    runFrames(3);
    menu().changeNavigationButtonAndPanelToShop();
    runFrames(2);
    EXPECT_FALSE(named("Shop/Content/AdsNotice"));
}

// Beside the row, and level with the sections' headings, above every tile: so no tile's text lies under them or
// beside them, as if the counter were part of it.
TEST_F(ShopScreen, TheEdgeCountersLieBesideTheRowAboveEveryTile) {
    menu().OpenShop(
        named("Canvas/Panels")->findChild("Shop/Content/ShopScrollView/Viewport/Content/Chests")->find<UiRect>());
    runSeconds(0.6f);
    const Ref<SceneObject> shop = named("Canvas/Panels")->findChild("Shop/Content");
    const auto area = [&](std::string_view path) { return screenAreaOf(*shop->findChild(path)); };
    const Rect view = area("ShopScrollView/Viewport");
    const std::string row = "ShopScrollView/Viewport/Content/";
    float tilesTop = 0;
    // Takes the highest top edge among the tiles. A counter whose lower edge is at or above it
    // clears them all, wherever the row is scrolled.
    for (const char* tile :
         {"Offers/Special/Header", "Offers/Custom/Header", "Cards/Tiles", "Gems/Tiles", "Chests/Tiles"})
        tilesTop = std::max(tilesTop, area(row + tile).yMax());
    // Shown or not.
    for (const char* side : {"Counter/Left", "Counter/Right"}) {
        const Rect counter = area(side);
        // Wholly to the left or wholly to the right of the view; merely touching the edge is
        // allowed.
        EXPECT_TRUE(counter.xMax() <= view.x || counter.x >= view.xMax()) << side;
        EXPECT_GE(counter.y, tilesTop) << side;
        EXPECT_LE(counter.yMax(), view.yMax()) << side;
    }
}

TEST_F(ShopScreen, TheOffersHeadingStandsClearAboveTheOfferTilesBanners) {
    menu().changeNavigationButtonAndPanelToShop();
    runSeconds(0.6f);
    const Ref<SceneObject> offers = named("Shop/Content/ShopScrollView/Viewport/Content/Offers");
    const Rect heading = screenAreaOf(*offers->findChild("Heading"));
    for (const char* tile : {"Special", "Custom", "Subscription"})
        EXPECT_GE(heading.y, screenAreaOf(*offers->findChild(std::string(tile) + "/Header")).yMax()) << tile;
}

TEST_F(ShopScreen, ATapOnAnEdgeCounterScrollsTheRowToTheBadgedTileOnItsSide) {
    menu().changeNavigationButtonAndPanelToShop();
    runSeconds(0.6f);
    ScrollView& row = *named("Shop/Content/ShopScrollView")->find<ScrollView>();
    // The far right end puts the offer's tile out of sight on the left, so a tap that works must
    // bring the row back into its left half.
    row.setHorizontalPosition(1);
    runFrames();
    // The special offer's tile leads the row.
    named("Shop/Content/Counter/Left")->find<Button>()->click();
    runSeconds(1);
    EXPECT_LT(row.normalizedPosition().x, 0.5f);
}

// A badged tile counts as beyond the left edge once the badge that the player sees lies more than 25 units past it,
// measured from where the row's layout put the tile when the shop was first shown.
TEST_F(ShopScreen, TheLeftCounterCountsTheSpecialOfferOnlyWellPastTheEdge) {
    menu().changeNavigationButtonAndPanelToShop();
    runFrames(2);
    const Ref<SceneObject> shop = named("Canvas/Panels")->findChild("Shop/Content");
    const Ref<SceneObject> view = shop->findChild("ShopScrollView/Viewport");
    UiRect& row = *view->findChild("Content")->find<UiRect>();
    const Ref<SceneObject> notification = row.object().findChild("Offers/Special/Notification");
    ASSERT_TRUE(notification->find<NotificationHandler>()->IsNotificationActive()) << "a new profile has a new offer";
    // Where the player sees the badge.
    const Ref<SceneObject> badge = notification->findChild("Badge");
    // The two values beside the limit are -24, not counted, and -30, counted. The list ends on -24
    // after -400, so the counter must also go away again and not just appear.
    const struct {
        float badgeAt;
        bool counted;
    } cases[] = {{60, false}, {10, false}, {-20, false}, {-30, true}, {-400, true}, {-24, false}};
    for (const auto& [badgeAt, counted] : cases) {
        // From the view's left edge.
        const float x = view->toLocal(badge->position()).x;
        // Shifts the row by the difference between the wanted and the present place: with the
        // badge at 60 and 10 wanted, the row moves by -50.
        row.setAnchoredPosition(row.anchoredPosition() + Vec2{badgeAt - x, 0});
        runSeconds(0.5f);
        // The counter is hidden by its scale, 0 or 1, and the half second before this lets the
        // change finish.
        EXPECT_EQ(shop->findChild("Counter/Left")->localScale().x, counted ? 1 : 0) << "badge at " << badgeAt;
    }
}

// While its tile is out of sight, the free gems' badge waits beside the row under the edge counter, at any width from
// 4:3 to 21:9: the headings run along the top of the row, and one of them may end at either edge.
TEST_F(ShopScreen, TheFreeGemsBadgeWaitsInTheLaneClearOfEveryHeadingAndCounter) {
    Localizer::Instance()->loadStrings("de");
    // Each size with the menu loaded in it, and then each with the window resized under the menu.
    for (const bool isResized : {false, true}) {
        for (const auto& [width, height] : {std::pair{1024, 768}, {1280, 720}, {2520, 1080}}) {
            SCOPED_TRACE(isResized ? "resized" : "loaded at the size");
            Screen::setDisplaySize(width, height);
            // In the first pass the menu is loaded anew at each size. In the second it stays
            // loaded, so the layout has to follow the resized window.
            if (!isResized || !Scenes::isLoaded("MainMenu")) {
                ASSERT_TRUE(Scenes::load("MainMenu"));
                runFrames(3);
                menu().changeNavigationButtonAndPanelToShop();
            }
            runSeconds(0.6f);
            const Ref<SceneObject> shop = named("Canvas/Panels")->findChild("Shop/Content");
            const Ref<SceneObject> view = shop->findChild("ShopScrollView/Viewport");
            const Ref<SceneObject> badge = view->findChild("Content/Badge");
            const Rect shown = screenAreaOf(*view);
            // The line of the headings, where the edge counters also stand.
            float headingsBottom = shown.yMax();
            // Finds the lowest lower edge of the headings, starting from the top of the view.
            // Children without a heading, such as the badge itself, are passed over.
            for (const Ref<SceneObject>& section : view->findChild("Content")->children())
                if (const Ref<SceneObject> heading = section->findChild("Heading"))
                    headingsBottom = std::min(headingsBottom, screenAreaOf(*heading).y);
            ScrollView& row = *shop->findChild("ShopScrollView")->find<ScrollView>();
            // Stops along the whole row, so that the badge's tile is beyond one edge, in view, and
            // beyond the other.
            for (const float at : {0.f, 0.1f, 0.18f, 0.25f, 0.6f, 0.8f, 1.f}) {
                row.setHorizontalPosition(at);
                // An arrow grows in a second.
                runSeconds(1.1f);
                const std::string where =
                    std::to_string(width) + "x" + std::to_string(height) + " at " + std::to_string(at);
                const Rect mark = screenAreaOf(*badge->findChild("Mark"));
                // An arrow that is not in use is scaled down, so a scale above one half tells on
                // which side the badge waits; neither means that it sits on its tile.
                const bool right = badge->findChild("Mark/Right")->localScale().y > 0.5f;
                const bool left = badge->findChild("Mark/Left")->localScale().y > 0.5f;
                if (!left && !right) {
                    // A rectangle equals its intersection with the view only when it lies wholly
                    // inside it.
                    EXPECT_EQ(shown.intersection(mark), mark) << where << ": in its place, inside the row";
                    continue;
                }
                const Rect arrow = screenAreaOf(*badge->findChild(left ? "Mark/Left" : "Mark/Right"));
                for (const Rect& part : {mark, arrow}) {
                    EXPECT_TRUE(left ? part.xMax() <= shown.x : part.x >= shown.xMax()) << where << ": beside the row";
                    EXPECT_LE(part.yMax(), headingsBottom) << where << ": under the headings and the counter";
                    EXPECT_GE(part.x, 0) << where;
                    EXPECT_LE(part.xMax(), static_cast<float>(width)) << where;
                }
                // Out of the row's clip, or it would not be seen there.
                for (Ref<SceneObject> above = badge; above; above = above->parent()) {
                    // The climb from the badge ends at a canvas with an order of its own, which is
                    // drawn apart from the parents' clipping. A clip mask met before that would
                    // cut the badge off beside the row.
                    if (const Ref<Canvas> canvas = above->find<Canvas>(); canvas && canvas->order) break;
                    EXPECT_FALSE(above->find<ClipMask>()) << where << ": " << above->path();
                }
            }
        }
    }
}

TEST_F(ShopScreen, BoughtGoodsOpenTheirChestsOnTheMenusPanel) {
    ShopManager& shop = *ShopManager::Instance();
    EXPECT_EQ(shop.ChestOpeningPanel, shopPanel()->chestOpeningPanel);
    EXPECT_TRUE(shop.ChestOpeningPanel);

    // A store manager that came after the menu was enabled has no panel yet: the menu's is found, and kept.
    shop.ChestOpeningPanel = nullptr;
    shop.ConsumeItems({ShopItem::load("ChestRare")}, "", false);
    EXPECT_EQ(shop.ChestOpeningPanel, shopPanel()->chestOpeningPanel);
    EXPECT_TRUE(shopPanel()->chestOpeningPanel->object().isActiveSelf());
    EXPECT_EQ(shopPanel()->chestOpeningPanel->ChestsConfigs.size(), 1u);

    // Bought while it is open, they come after the one it shows, and are kept across a kill as it is; goods of one
    // grant open their chests once.
    shop.ConsumeItems({ShopItem::load("ChestRare")}, "", false);
    runFrames();
    EXPECT_EQ(shopPanel()->chestOpeningPanel->ChestsConfigs.size(), 2u);
    EXPECT_EQ(hub().ChestsOwed().size(), 1u);
    // The panel goes through its chests one close at a time, with frames between. Both earlier
    // chests must be finished here, so that the count of 2 below comes from the last grant alone.
    shopPanel()->chestOpeningPanel->ClosePanel();
    runFrames(3);
    shopPanel()->chestOpeningPanel->ClosePanel();
    runFrames(3);
    shop.ConsumeItems({ShopItem::load("ChestRare"), ShopItem::load("ChestEpic")}, "", false);
    EXPECT_EQ(shopPanel()->chestOpeningPanel->ChestsConfigs.size(), 2u);
}

}  // namespace
}  // namespace corvane
