/*
 * Checks the gems shop of the base: how it opens, scrolls and closes, and how its tiles exchange,
 * give and sell currency. Each test enters an unlocked base, opens the panel through the
 * controller or the bar's buttons, and calls a tile's handler directly or clicks its button.
 * Results are read in two places, the balances in the hub and the numbers on the bar, since the
 * two need not change together. Scrolling takes time, so tests run about a second before they look
 * at where the row stands.
 */
#include "base/ui/base_building_shop_rewarded_video_tile_handler.h"
#include "base/ui/base_shop_crystals_for_gems_tile_handler.h"
#include "base/ui/base_shp_panel_snap_handler.h"
#include "base_support.h"
#include "engine/core/next_frame.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "level/session/level_controller.h"
#include "rewards/trophies/corvane_trophies.h"
#include "services/services.h"
#include "shell/connectivity/internet_connection_manager.h"
#include "shop/store/shop_manager.h"
#include "state/utils.h"
#include "ui/mission/pause_screen_handler.h"

namespace corvane {
namespace {

// The static helpers look the panel up through the current controller on each call. They need a
// base on screen, and after a relaunch they work again once a base has been entered.
class BaseShop : public BaseTest {
protected:
    /// An unlocked base, on screen.
    BaseController& enterUnlocked() {
        // The profile is marked unlocked before the scene loads; an empty list is enough, as the
        // shop needs no buildings.
        standing({});
        return enterBase();
    }

    static SceneObject& shopPanel() { return *base().GemsShopPanel; }
    static Ref<BaseShopCrystalsForGemsTileHandler> offer(std::string_view name) {
        return shopPanel().findChild("**/" + std::string(name))->find<BaseShopCrystalsForGemsTileHandler>();
    }
    // The row's horizontal offset: 0 at its start, where the crystal offers are.
    static float scrolled() { return shopPanel().find<BaseShpPanelSnapHandler>()->contentPanel->anchoredPosition().x; }
    /// The gem packs are in view, from the first to the last.
    static bool gemPacksInView() {
        const auto& view = shopPanel().find<BaseShpPanelSnapHandler>()->scrollRect->uiRect().worldCorners();
        const auto& first = shopPanel().findChild("**/Gems")->find<UiRect>()->worldCorners();
        const auto& last = shopPanel().findChild("**/LargeHC")->find<UiRect>()->worldCorners();
        // Corner 0 gives the left edge and corner 2 the right. One unit of slack on each side
        // absorbs rounding at the end of a glide.
        return first[0].x >= view[0].x - 1 && last[2].x <= view[2].x + 1;
    }
    static float dimmerAlpha() { return shopPanel().findChild("Dimmer")->find<Image>()->color().a; }
};

TEST_F(BaseShop, TheShopOpensOnceAtTheSectionAskedAndTheBackKeyShutsIt) {
    BaseController& base = enterUnlocked();
    ASSERT_FALSE(shopPanel().isActiveSelf());
    base.ShowGemsShop(BaseShpPanelSnapHandler::kGemsSection);
    base.ShowGemsShop(BaseShpPanelSnapHandler::kGemsSection);
    EXPECT_TRUE(shopPanel().isActiveSelf());
    EXPECT_EQ(base.NumberOfUiPanelIsShownAtTheMoment, 1) << "a second opening only scrolls";
    // No frame has run since the opening, so the row has not yet glided to the gem packs.
    EXPECT_FALSE(gemPacksInView());
    runSeconds(1.1f);
    EXPECT_TRUE(gemPacksInView());
    base.ShowGemsShop(BaseShpPanelSnapHandler::kCrystalsSection);
    runSeconds(1.1f);
    EXPECT_NEAR(scrolled(), 0, 1);

    // True means that something took the back key, here the open shop.
    EXPECT_TRUE(hub().executeAndroidBackButtonAction());
    EXPECT_FALSE(shopPanel().isActiveSelf());
    EXPECT_EQ(base.NumberOfUiPanelIsShownAtTheMoment, 0);

    // It opens again at the start of its row.
    base.ShowGemsShop(0);
    // Checked without running a frame: a fresh opening puts the row at its start at once, where a
    // section asked for later is reached by gliding.
    EXPECT_NEAR(scrolled(), 0, 1);
    base.HideGemsShop();
}

TEST_F(BaseShop, AnOpaqueBackgroundLastsOneOpeningAndTheBarOpensTheShopOnlyInARunningUnlockedBase) {
    BaseController& base = enterUnlocked();
    base.SetGemsShopBackgroundFullBlack();
    base.ShowGemsShop(0);
    EXPECT_EQ(dimmerAlpha(), 1);
    // The opening uses the request up, which is why the next one below is back at 0.7.
    EXPECT_FALSE(base.GetGemsShopBackgroundFullBlack());
    base.HideGemsShop();
    base.ShowGemsShop(0);
    EXPECT_FLOAT_EQ(dimmerAlpha(), 0.7f);
    base.HideGemsShop();

    base.LockBase();
    // Locked, the base refuses even a direct call, not just the bar's buttons.
    base.ShowGemsShop(2);
    EXPECT_FALSE(shopPanel().isActiveSelf());
    // Without a running level, as while the base is paused, the bar's buttons open nothing.
    ASSERT_TRUE(base.LevelController);
    base.LevelController->gameRunning = false;
    base.ShowShopForGemsFromTopbar();
    // The first button was pressed with the base locked and the level stopped. Unlocking leaves
    // the stopped level as the one thing that holds back the second.
    base.UnlockBase();
    base.ShowShopForCrystalsFromTopbar();
    EXPECT_FALSE(shopPanel().isActiveSelf());

    // While it runs, each button opens its section and is reported.
    hub().SetGDPRAnalyticsAndSupport(true);
    // A newly spawned level replaces the stopped one and has to be set running before the buttons
    // respond.
    base.LevelController = spawn("from: Prefabs/Fight/Level")->findInChildren<LevelController>();
    base.LevelController->gameRunning = true;
    base.ShowShopForGemsFromTopbar();
    runSeconds(1.1f);
    EXPECT_TRUE(gemPacksInView());
    // Closed in between, so that the crystals button has to open the shop itself and not merely
    // scroll it.
    base.HideGemsShop();
    base.ShowShopForCrystalsFromTopbar();
    EXPECT_TRUE(shopPanel().isActiveSelf());
    // Each button was pressed twice in this test, but only the press that opened the shop is
    // counted.
    EXPECT_EQ(eventsSent("analytics", "menu_hcBaseTap").size(), 1);
    EXPECT_EQ(eventsSent("analytics", "menu_crystalstap").size(), 1);
}

TEST_F(BaseShop, ACrystalOfferTakesExactlyItsGemsAndGivesItsCrystalsInOneWrite) {
    BaseController& base = enterUnlocked();
    const Ref<BaseShopCrystalsForGemsTileHandler> tile = offer("CrystalsS");
    base.ShowGemsShop(BaseShpPanelSnapHandler::kCrystalsSection);
    runFrames();
    // A cost of 0 would make the "one gem short" step below add -1 gems and prove nothing.
    ASSERT_GT(tile->GemsCost, 0);
    const int crystals = hub().getCrystals();

    // One gem short: nothing changes, and the row glides to the gem packs.
    hub().addGems(tile->GemsCost - 1, "Test");
    // With a cost of 15, for example, 14 gems are refused whole: neither balance moves. The single
    // gem added later makes the same call succeed and leaves 0.
    tile->ExchangeCurrency();
    EXPECT_EQ(hub().getGems(), tile->GemsCost - 1);
    EXPECT_EQ(hub().getCrystals(), crystals);
    runSeconds(1.1f);
    EXPECT_TRUE(gemPacksInView());

    hub().addGems(1, "Test");
    tile->ExchangeCurrency();
    EXPECT_EQ(hub().getGems(), 0);
    EXPECT_EQ(hub().getCrystals(), crystals + tile->CrystalsAmount);
    EXPECT_EQ(base.GemsAmountText->text(), "0");
    EXPECT_EQ(base.ResourceAmountText->text(), toText(crystals + tile->CrystalsAmount));
    // Despite its name, this trophy is completed by an exchange for crystals.
    EXPECT_TRUE(hub().getTrophies()->ExchangeGemsForCoins->IsProgressCompleted());

    // Both sides of the exchange were written: a restart finds them together.
    const int bought = tile->CrystalsAmount;
    // The restart ends the scene the tile belongs to, so its amount was copied first; neither tile
    // nor base may be used after this.
    relaunch();
    EXPECT_EQ(hub().getGems(), 0);
    EXPECT_EQ(hub().getCrystals(), crystals + bought);
}

TEST_F(BaseShop, RemoteConfigurationSetsAnOffersRateOnlyWithTwoValues) {
    // Only "900,12" is taken, as 900 crystals for 12 gems. One value, three values or a negative
    // one leave the offer at 500 for 15, so a rate is never half applied.
    for (const auto& [remote, crystals, gems] :
         {std::tuple{R"({"BaseBuilding": {"BASE_SHOP_CRYSTALS_S": "900,12"}})", 900, 12},
          std::tuple{R"({"BaseBuilding": {"BASE_SHOP_CRYSTALS_S": "900"}})", 500, 15},
          std::tuple{R"({"BaseBuilding": {"BASE_SHOP_CRYSTALS_S": "900,12,3"}})", 500, 15},
          // A negative rate would pay gems for crystals, or take crystals for gems.
          std::tuple{R"({"BaseBuilding": {"BASE_SHOP_CRYSTALS_S": "900,-12"}})", 500, 15},
          std::tuple{R"({"BaseBuilding": {"BASE_SHOP_CRYSTALS_S": "-900,12"}})", 500, 15}}) {
        // Every case starts the game anew with its own configuration, so the profile and the scene
        // have to be set up again each time.
        relaunch(remote);
        standing({});
        enterBase().ShowGemsShop(0);
        runFrames();
        // A negative rate is refused with an error.
        EXPECT_EQ(takeErrors().empty(), std::string_view(remote).find('-') == std::string_view::npos) << remote;
        const Ref<BaseShopCrystalsForGemsTileHandler> tile = offer("CrystalsS");
        EXPECT_EQ(tile->CrystalsAmount, crystals) << remote;
        EXPECT_EQ(tile->GemsCost, gems) << remote;
        EXPECT_EQ(tile->CrystalsText->text(), toText(crystals));
        EXPECT_EQ(tile->GemsText->text(), toText(gems));
    }
}

TEST_F(BaseShop, TheFreeGemsComeOnceADayAndOnceMoreForAVideoAndShowOnTheBar) {
    BaseController& base = enterUnlocked();
    const auto tile = shopPanel().findChild("**/FreeGems")->find<BaseBuildingShopRewardedVideoTileHandler>();
    base.ShowGemsShop(BaseShpPanelSnapHandler::kGemsSection);
    runFrames(2);
    const int amount = tile->currencyAmount();
    tile->ClaimButtonClicked();
    EXPECT_EQ(hub().getGems(), amount);
    EXPECT_EQ(base.GemsAmountText->text(), toText(amount));
    EXPECT_EQ(hub().ShopFreeGemsClaimedCount(), 1);

    // Exactly a day after the claim is not yet a day.
    const std::int64_t claimed = hub().ShopFreeGemsClaimTimestamp();
    // The free claim and the video keep separate times. Setting both to the same moment makes both
    // waits end together.
    hub().ShopRewardedVideoGemsTimestamp() = claimed;
    WallClock::jump(86400);
    runFrames(2);
    tile->ClaimButtonClicked();
    EXPECT_EQ(hub().getGems(), amount);
    // This makes 86401 s since the claim. The wait must be exceeded, not just reached.
    WallClock::jump(1);
    runFrames(2);
    tile->ClaimButtonClicked();
    EXPECT_EQ(hub().getGems(), 2 * amount);

    // A video closed early gives nothing; one watched gives the gems and starts the day again.
    tile->OnRewardedVideoClosed(false, &base);
    EXPECT_EQ(hub().getGems(), 2 * amount);
    tile->OnRewardedVideoClosed(true, &base);
    EXPECT_EQ(hub().getGems(), 3 * amount);
    EXPECT_EQ(hub().ShopFreeGemsClaimedCount(), 2) << "a video is not a free claim";
    // The video stamps both times alike, so it also starts the wait for the free claim again, and
    // the last click below gives nothing.
    EXPECT_EQ(hub().ShopRewardedVideoGemsTimestamp(), hub().ShopFreeGemsClaimTimestamp());
    EXPECT_EQ(base.GemsAmountText->text(), toText(3 * amount));
    runFrames(2);
    tile->ClaimButtonClicked();
    EXPECT_EQ(hub().getGems(), 3 * amount) << "blocked until a day after the video";
}

TEST_F(BaseShop, AFreeCoinsTileRefreshesOnlyTheGemNumber) {
    BaseController& base = enterUnlocked();
    base.ShowGemsShop(BaseShpPanelSnapHandler::kGemsSection);
    // This tile is spawned outside the panel and set to pay coins, 150 from level 1 on.
    const auto tile = spawn(R"({from: Prefabs/Base/Shop/FreeGemsTile, BaseBuildingShopRewardedVideoTileHandler:
                                {IsFreeGems: false, RewardsScalling: [{CorvaneLevel: 1, CoinsAmount: 150}]}})")
                          ->find<BaseBuildingShopRewardedVideoTileHandler>();
    runFrames(2);
    const std::string coinsShown = base.CoinAmountText->text();
    const int coins = hub().getCoins();
    // With an amount of 0 the coin checks below would pass without anything being paid.
    ASSERT_GT(tile->currencyAmount(), 0);
    hub().addGems(7, "Test");
    tile->ClaimButtonClicked();
    EXPECT_EQ(hub().getCoins(), coins + tile->currencyAmount());
    EXPECT_EQ(base.GemsAmountText->text(), "7");
    // No frame may run between the claim and this check, or the bar could refresh and show the new
    // coins.
    EXPECT_EQ(base.CoinAmountText->text(), coinsShown) << "the coins show at the bar's next refresh";
}

TEST_F(BaseShop, AGemPackShowsAtOnceWithTheShopStillOpenAndResumesAPausedBase) {
    // The store's listener, as the menu leaves it for the base.
    hub().tutorialFirstGameplayCompleted() = true;
    BaseController& base = enterUnlocked();
    spawn("{from: Prefabs/Managers/ShopManager}");
    spawn("from: Prefabs/Managers/InternetConnectionManager");
    // The connection is confirmed online first, and the store's own start is awaited further down,
    // before the shop is opened.
    ASSERT_TRUE(runUntil(&InternetConnectionManager::isOnline));
    base.LevelController = spawn("from: Prefabs/Fight/Level")->findInChildren<LevelController>();
    runFrames(2);
    base.LevelController->gameRunning = false;
    const auto pause = spawn("{name: PauseBase, from: Prefabs/Screens/Pause, active: true, rect: {size: 400}}")
                           ->find<PauseScreenHandler>();
    pause->SetIsPaused(true);

    ASSERT_TRUE(runUntil([] { return ShopManager::Instance()->IsInitialized(); }));
    base.ShowGemsShop(BaseShpPanelSnapHandler::kGemsSection);
    runFrames();
    // The store is told to let the next payment through, so this has to come before the click.
    Services::steer("store", "pay-next");
    // A frame of its own, as a tap is.
    runNextFrame(Callback<>::unowned([] { shopPanel().findChild("**/SmallHC/Buy")->find<Button>()->click(); }));
    // The purchase completes some frames after the click, so the balance is polled until the small
    // pack's 80 gems have arrived.
    ASSERT_TRUE(runUntil([] { return hub().getGems() == 80; }));
    EXPECT_EQ(base.GemsAmountText->text(), "80");
    EXPECT_TRUE(shopPanel().isActiveSelf());
    EXPECT_FALSE(pause->isPaused());

    // The purchase lets the back key go, as it does in the main shop; the shop stays open until it is closed.
    runFrames(2);
    // False here, although the shop is open: nothing holds the back key any more, so the key
    // cannot close the panel and HideGemsShop() has to.
    EXPECT_FALSE(hub().executeAndroidBackButtonAction());
    EXPECT_TRUE(shopPanel().isActiveSelf());
    base.HideGemsShop();
    EXPECT_FALSE(shopPanel().isActiveSelf());
    // The purchase left the count of open panels alone, and the one closing brings it back to 0.
    EXPECT_EQ(base.NumberOfUiPanelIsShownAtTheMoment, 0);
}

}  // namespace
}  // namespace corvane
