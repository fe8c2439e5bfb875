/*
 * Tests the row of offer tiles in the shop: the special, custom and achievement offers, their
 * countdowns, goods lines, badge and purchases. A test writes timestamps, seen offers or remote
 * configuration first and then opens the row, because the tiles read that state as they start,
 * settle their period and choose their offer. What a tile does is read from two sides, the texts
 * and objects in the row and the values it saves in the hub. A period is a start time plus a
 * length in seconds, so moving the start back or the clock forward ends it without waiting.
 */
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/data/asset.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "rewards/chests/chest_details_panel_handler.h"
#include "shell/connectivity/internet_connection_manager.h"
#include "shell/localization/localizer.h"
#include "shop/offers/shop_3d_offer_ui_handler.h"
#include "shop/offers/shop_achievement_offer_tile_handler.h"
#include "shop/offers/shop_custom_offer_tile_handler.h"
#include "shop/offers/shop_offers_config.h"
#include "shop/offers/shop_offers_manager.h"
#include "shop/offers/shop_special_offer_item_handler.h"
#include "shop/offers/shop_special_offer_tile_handler.h"
#include "shop/offers/special_offer_notification_handler.h"
#include "skills/catalogue/corvane_skills.h"
#include "skills/catalogue/skill.h"
#include "state/utils.h"
#include "store_test.h"
#include "support/text_places.h"

namespace corvane {
namespace {

// Seconds in 24 hours, the length of a special or custom offer's period unless remote
// configuration changes it.
constexpr std::int64_t kDay = 86400;

/// A returning player in the shop, past the welcome offers, with the row of offer tiles.
class OfferTiles : public StoreTest {
protected:
    // Saved state that a tile should start from has to be written before this call, as the two
    // frames already let the tiles end an old period and draw an offer.
    void openRow() {
        row = spawn("from: Prefabs/Shop/OfferTileRow");
        runFrames(2);
    }
    /// Taps the tile's buy button once the game is online, and lets the store answer.
    void buy(std::string_view tileName) {
        ASSERT_TRUE(runUntil(&InternetConnectionManager::isOnline));
        Services::steer("store", "pay-next");
        click(std::string(tileName) + "/Buy");
        runFrames(4);
    }
    /// Past the welcome offers of both tiles.
    void seeTheWelcomeOffers() {
        // The first two belong to the special tile, the other two to the custom one. With them
        // seen, the tiles draw from their regular offers.
        for (const char* suffix : {"wel_off_1", "ext_off_4", "wel_off_3", "cards_off_3"})
            hub().AddSeenSpecialOfferId(suffix);
    }

    template <class T>
    Ref<T> tile(std::string_view name) const {
        // The pattern finds the name at any depth below the row, so a test need not know the full
        // path. A longer path narrows the search where a short name would not be enough.
        return row->findChild("**/" + std::string(name))->template find<T>();
    }
    Ref<ShopSpecialOfferTileHandler> special() const { return tile<ShopSpecialOfferTileHandler>("Special"); }
    Ref<ShopCustomOfferTileHandler> custom() const { return tile<ShopCustomOfferTileHandler>("Custom"); }
    Ref<ShopAchievementOfferTileHandler> achievement() const {
        return tile<ShopAchievementOfferTileHandler>("Achievement");
    }
    std::string text(std::string_view tileName, std::string_view path) const {
        return row->findChild("**/" + std::string(tileName))
            ->findChild("**/" + std::string(path))
            ->find<Text>()
            ->text();
    }
    // The position is relative to the parent, so scrolling the row does not change it and only a
    // shift within the content shows.
    float xOf(std::string_view name) const { return row->findChild("**/" + std::string(name))->localPosition().x; }
    void click(std::string_view path) const { row->findChild("**/" + std::string(path))->find<Button>()->click(); }
    static bool wasSeen(std::string_view productSuffix) {
        return Utils::isInArray(std::string(productSuffix), hub().GetSeenSpecialOfferIds());
    }
    static std::int64_t now() { return Utils::getSystemTimestamp(); }

    // Set by openRow(). The helpers above that look up tiles, texts and buttons need it and cannot
    // be used earlier.
    Ref<SceneObject> row;
};

// In every language, the offer tiles' texts stay in their places: the title and lines of every offer of the list in a
// tile's picture, every goods of the list in a tile's lines, and the achievement offers' own titles.
TEST_F(OfferTiles, EveryOffersTextsStayInTheirPlacesInEveryLanguage) {
    openRow();
    const std::vector<ShopOffer>& offers = ShopOffersManager::Instance()->ShopOffersConfig->ShopOffersList;
    SceneObject& tile = special()->object();
    const Ref<SceneObject> picture = tile.findChild("Picture"), lines = tile.findChild("Lines");
    for (const LanguageName& language : Localizer::GetSupportedLocales().values()) {
        Localizer::Instance()->loadStrings(language.ShortName);
        // Text already written does not follow a change of language, so both tiles draw their
        // offers again after the strings are loaded.
        special()->ChangeDisplayedOffer();
        custom()->ChangeDisplayedOffer();
        runFrames(3);
        EXPECT_THAT(unreadableTexts(custom()->object()), testing::IsEmpty()) << language.ShortName;

        // The picture and the lines are two views of the same tile. Each is checked with the other
        // switched off, so that one view's texts are not measured against the other's.
        picture->setActive(true);
        lines->setActive(false);
        for (const ShopOffer& offer : offers) {
            picture->find<Shop3DOfferUIHandler>()->SetDisplayedOffer(offer);
            runFrames();
            EXPECT_THAT(unreadableTexts(tile), testing::IsEmpty())
                << language.ShortName << " " << offer.TransactionIdSuffix();
        }
        picture->setActive(false);
        lines->setActive(true);
        for (const ShopOffer& offer : offers) {
            for (const AssetRef<ShopItem>& goods : offer.ShopItems) {
                // One line stands for all: every goods of the list is put through it in turn, with
                // a frame in between for the layout to follow.
                tile.findChild("Lines/Line1")->find<ShopSpecialOfferItemHandler>()->SetShopItem(goods);
                runFrames();
                EXPECT_THAT(unreadableTexts(tile), testing::IsEmpty()) << language.ShortName << " " << goods->name();
            }
        }
        for (const char* name :
             {"AchievementOfferChapter12", "AchievementOfferEventTop3", "AchievementOfferEventRank7"}) {
            achievement()->Show(name);
            runFrames();
            EXPECT_THAT(unreadableTexts(achievement()->object()), testing::IsEmpty())
                << language.ShortName << " " << name;
        }
    }
}

TEST_F(OfferTiles, TheSpecialOfferCountsDownItsDay) {
    // The start lies 1000 seconds short of a day back, so 1000 seconds are left, which is 16
    // minutes and 40 seconds.
    hub().SpecialOfferTimestamp() = now() - kDay + 1000;
    openRow();
    EXPECT_EQ(text("Special", "TimeLeft/Label"), "Ends in 0:16:40");
}

/// How a period that started so long ago comes to the tile: when the next one starts, and whether the offer shown was
/// retired.
struct PeriodCase {
    const char* name;
    // In seconds before now. A negative value means that no period was ever started, which is
    // saved as a timestamp of 0.
    std::int64_t startedAgo;
    // The start expected after the row has opened, also in seconds before now.
    std::int64_t newStartAgo;
    bool retired;
};

TEST_F(OfferTiles, AnEndedPeriodStartsAnotherOnItsGridAndRetiresTheOffer) {
    const PeriodCase cases[] = {
        // Started as the tiles find the store ready, and the welcome offer has not been shown.
        {"never started", -1, 0, false},
        {"running", kDay - 10, kDay - 10, false},
        {"over 3 days and an hour ago", 3 * kDay + 3600, 3600, true},
    };
    for (const PeriodCase& period : cases) {
        SCOPED_TRACE(period.name);
        relaunch();
        openShop();
        const std::int64_t start = period.startedAgo < 0 ? 0 : now() - period.startedAgo;
        hub().SpecialOfferTimestamp() = start;
        hub().CustomOfferTimestamp() = start;
        openRow();
        // Starts move by whole days, not to the present. A start 3 * 86400 + 3600 seconds ago
        // moves on three days and lies 3600 seconds back. One from 86390 seconds ago has 10
        // seconds left and stays.
        EXPECT_EQ(hub().SpecialOfferTimestamp(), now() - period.newStartAgo);
        EXPECT_EQ(hub().CustomOfferTimestamp(), now() - period.newStartAgo);
        EXPECT_EQ(wasSeen("wel_off_1"), period.retired);
        EXPECT_EQ(wasSeen("wel_off_3"), period.retired);
        // Three periods have passed in the last case, but the index moves by one, because only the
        // offer that was on display is retired.
        EXPECT_EQ(hub().DisplayedCustomOfferIndex(), period.retired ? 1 : 0);
    }
}

TEST_F(OfferTiles, APeriodNeverStartedEndsAtTheFirstFrameOnTheClocksOwnGrid) {
    // With the store not ready, the tiles do not start the period at the present time. The
    // timestamp of 0 then counts as a real start long past.
    shop().InitializeAgain();
    hub().SpecialOfferTimestamp() = 0;
    hub().CustomOfferTimestamp() = 0;
    openRow();
    // Counted in whole days from 0, the new start is the last multiple of 86400. A clock at 200000
    // would give 200000 - 27200 = 172800.
    EXPECT_EQ(hub().SpecialOfferTimestamp(), now() - now() % kDay);
    EXPECT_TRUE(wasSeen("wel_off_1"));
    EXPECT_EQ(special()->DisplayedOffer()->TransactionIdSuffix(), "ext_off_4");
    EXPECT_EQ(hub().CustomOfferTimestamp(), now() - now() % kDay);
    EXPECT_TRUE(wasSeen("wel_off_3"));
    EXPECT_EQ(hub().DisplayedCustomOfferIndex(), 1);
}

TEST_F(OfferTiles, ACustomOfferPeriodOfNoTimeFromRemoteConfigurationKeepsTheTilesDay) {
    // Neither value can serve as a length. If it were used, the period would be over at every
    // check, and the offer would be retired at once.
    for (const char* period : {"0", "-1000"}) {
        SCOPED_TRACE(period);
        relaunch(std::string(R"({"CustomShopOffers": {"OfferTimeSeconds": ")") + period + "\"}}");
        openShop();
        const std::int64_t start = now() - 1000;
        hub().CustomOfferTimestamp() = start;
        openRow();
        runFrames(3);
        // The tile falls back to its own day: 86400 - 1000 = 85400 seconds, or 23:43:20. The
        // unchanged start and index below show that no period ended during the frames.
        EXPECT_EQ(custom()->getOfferSecondsRemaining(), kDay - 1000);
        EXPECT_EQ(text("Custom", "TimeLeft/Label"), "Ends in 23:43:20");
        EXPECT_EQ(hub().CustomOfferTimestamp(), start);
        EXPECT_EQ(hub().DisplayedCustomOfferIndex(), 0);
        EXPECT_FALSE(wasSeen("wel_off_3"));
        EXPECT_THAT(takeErrors(), testing::Contains(testing::HasSubstr("OfferTimeSeconds is")));
    }
}

TEST_F(OfferTiles, ABoughtSpecialOfferIsGrantedOnceAndTheNextOneDrawn) {
    seeTheWelcomeOffers();
    openRow();
    // Copied, because the tile draws its next offer once this one is bought, and the goods to
    // compare with would be gone.
    const ShopOffer shown = *special()->DisplayedOffer();
    ASSERT_EQ(shown.Name, "SPECIAL_OFFER");
    const int gems = hub().getGems();
    const int coins = hub().getCoins();
    // Moves the present away from the time the row was opened, so the timestamp checked below can
    // only come from the purchase.
    WallClock::jump(600);
    buy("Special");
    EXPECT_EQ(hub().getGems(), gems + shown.ShopItems[1]->GemsAmount);
    EXPECT_EQ(hub().getCoins(), coins + shown.ShopItems[0]->CoinsAmount);
    EXPECT_EQ(hub().SpecialOfferTimestamp(), now());
    EXPECT_TRUE(wasSeen(shown.TransactionIdSuffix()));
}

TEST_F(OfferTiles, ADiscountDrawnBeforeTheStoreHasItsPricesIsWrittenAgainWhenItHasThem) {
    openRow();
    // Takes the prices away again after the tile has started, so the offer drawn next has nothing
    // to work out a discount from.
    shop().InitializeAgain();
    special()->ChangeDisplayedOffer();
    EXPECT_EQ(text("Special", "Discount/Label"), "") << "rather than NaN% OFF";
    ASSERT_TRUE(runUntil([] { return shop().IsInitialized(); }));
    // The tile fills in the label by itself once the store is ready. No new draw is asked for.
    runFrames();
    EXPECT_EQ(text("Special", "Discount/Label"), "79% OFF");
}

TEST_F(OfferTiles, AGoodsLineShowsCurrencyByItsIconAndOtherGoodsByTheirPicture) {
    openRow();
    const Ref<ShopSpecialOfferItemHandler> line = tile<ShopSpecialOfferItemHandler>("Special/Lines/Line1");
    const auto shown = [&](std::string_view part) { return line->object().findChild(part)->isActiveSelf(); };

    const AssetRef<ShopItem> gems = makeAsset<ShopItem>("Gems");
    gems->GemsAmount = 250;
    line->SetShopItem(gems);
    EXPECT_TRUE(shown("Amount/Gem"));
    EXPECT_FALSE(shown("Amount/Coin"));
    // The amount ends in a space, which is part of the text the line writes.
    EXPECT_EQ(line->object().findChild("Amount/Value")->find<Text>()->text(), "250 ");
    EXPECT_TRUE(shown("Icon"));
    EXPECT_FALSE(shown("Pictures"));
    EXPECT_FALSE(line->object().find<Button>()->isEnabled()) << "only a chest has details";

    line->SetShopItem(ShopItem::load("ChestEpic"));
    EXPECT_FALSE(shown("Amount/Value"));
    EXPECT_TRUE(shown("Amount/Gem")) << "the currency icons stay as the gems left them";
    EXPECT_FALSE(shown("Amount/Coin"));
    EXPECT_TRUE(shown("Pictures"));
    EXPECT_FALSE(shown("Icon"));
    EXPECT_TRUE(shown("Pictures/ChestEpic"));
    EXPECT_FALSE(shown("Pictures/ChestRare"));
    EXPECT_TRUE(shown("Info"));
    EXPECT_TRUE(line->object().find<Button>()->isEnabled());

    // The panel belongs to the row, not to the line. It is given the chest of the goods set last,
    // and its own buy button is hidden.
    line->ShowChestInfo();
    const Ref<ChestDetailsPanelHandler> details = tile<ChestDetailsPanelHandler>("ChestDetails");
    EXPECT_TRUE(details->object().isActiveSelf());
    EXPECT_EQ(details->ChestConfig, ShopItem::load("ChestEpic")->Chest);
    EXPECT_FALSE(details->IsBuyButtonVisible) << "the chest comes with the offer";
}

TEST_F(OfferTiles, TheBadgeOfANewSpecialOfferClearsAfterTheRowsStartWasInViewForThreeSeconds) {
    openRow();
    const Ref<SpecialOfferNotificationHandler> badge = tile<SpecialOfferNotificationHandler>("Special/Notification");
    ASSERT_TRUE(badge->IsNotificationActive());
    SceneObject& content = *row->findChild("Row/Viewport/Content");
    // Moved so far that the start of the row is out of view. The five seconds that follow must not
    // count towards the three.
    content.setPosition(content.position().withX(-900));
    runSeconds(5);
    EXPECT_TRUE(badge->IsNotificationActive()) << "scrolled far to the right";

    content.setPosition(content.position().withX(0));
    // After 2.5 seconds in view the badge is still there, and one more second passes the limit of
    // three. Had the time out of view counted, the badge would be gone by now.
    runSeconds(2.5f);
    EXPECT_TRUE(badge->IsNotificationActive());
    runSeconds(1);
    EXPECT_FALSE(badge->IsNotificationActive());
    // What is saved is the start of the offer's period, not the time at which the badge was seen.
    EXPECT_EQ(hub().SpecialOfferNotificationTimestamp(), hub().SpecialOfferTimestamp());
}

TEST_F(OfferTiles, ACardBundleShowsItsCardsAndItsCoins) {
    seeTheWelcomeOffers();
    // Bundles of two kinds can be made, the passive skills' and a mixed one, so that the tile's second draw, which
    // is never of the kind drawn first, still finds one.
    for (const auto& [id, skill] : skillCatalogue().SkillsDictionary) hub().AddBoughtSkillId(id);
    hub().setActiveSkill(0, SkillIds::PLAYER_SKILL_GRENADE);
    openRow();
    const ShopOffer& bundle = *custom()->DisplayedOffer();
    ASSERT_TRUE(ShopCustomOfferTileHandler::isCardsOffer(bundle));
    EXPECT_TRUE(row->findChild("**/Custom/Custom/Cards")->isActiveSelf());
    EXPECT_FALSE(row->findChild("**/Custom/Custom/Items")->isActiveSelf());
    EXPECT_EQ(row->findChild("**/Custom/Custom/Cards/Slot3")->childCount(), 1);
    // The bonus coins are the last goods of a bundle, after the cards, and are written with a plus
    // sign.
    EXPECT_EQ(text("Custom", "Cards/Bonus/Amount"), "+" + toText(bundle.ShopItems.back()->CoinsAmount));
    EXPECT_EQ(text("Custom", "Discount/Label"), "0% OFF");
    // The cards are drawn small, and what they write is still no smaller than any text may be.
    const float unit = row->worldScale().y;
    for (const Ref<Text>& written : row->findChild("**/Custom/Custom/Cards")->findAllInChildren<Text>()) {
        // The size on screen is the font size times the text's scale, divided by the scale of the
        // row so that the canvas does not matter. A font of 48 drawn at half size comes to 24 and
        // just passes.
        EXPECT_GE(written->fontSize() * written->object().worldScale().y / unit, 24) << written->object().name();
    }

    // Kept from before the purchase, since the draw that follows it saves the next bundle's kind
    // in the same place.
    const std::string kind = hub().LastDisplayedCardsBundleOffer();
    buy("Custom");
    EXPECT_EQ(hub().DisplayedCustomOfferIndex(), 1);
    EXPECT_TRUE(wasSeen(bundle.TransactionIdSuffix()));
    EXPECT_NE(hub().LastDisplayedCardsBundleOffer(), kind) << "the next bundle is of another kind";
}

/// The achievement tile with an offer on display that started so long ago.
class AchievementTile : public OfferTiles {
protected:
    // Writes the state that an earlier visit to the shop would have left, and then opens the row,
    // so the tile takes the offer up by itself without a call to Show().
    void showOffer(std::string_view name, std::int64_t startedAgo) {
        hub().CurrentlyDisplayedAchievementOffer() = name;
        hub().AchievementOfferTimestamp() = now() - startedAgo;
        openRow();
    }
    // A hidden tile is moved out of the scrolled content altogether, so being inside it is what
    // counts as in the row.
    bool isInRow() const { return achievement()->object().isInside(*row->findChild("Row/Viewport/Content")); }
};

TEST_F(AchievementTile, SlidesIntoTheRowOnceAndOutOfItOnce) {
    openRow();
    ASSERT_TRUE(achievement()->IsHidden()) << "no offer is on display";
    EXPECT_FALSE(isInRow());
    const float next = xOf("Row/Viewport/Content/Next");
    const float width = achievement()->getTileWidth();
    EXPECT_EQ(width, 560 + 50);

    // Hiding a hidden tile must not pull the neighbour to the left. Showing twice replaces the
    // offer but makes room once, so the neighbour ends 610 further right and not 1220.
    achievement()->Hide();
    EXPECT_EQ(xOf("Row/Viewport/Content/Next"), next);
    achievement()->Show("AchievementOfferChapter3");
    achievement()->Show("AchievementOfferEventRank2");
    EXPECT_TRUE(isInRow());
    EXPECT_EQ(xOf("Row/Viewport/Content/Next"), next + width);
    EXPECT_EQ(achievement()->DisplayedOffer()->TransactionIdSuffix(), "live_offer_8");
}

TEST_F(AchievementTile, CountsDownAndEndsItsOffer) {
    relaunch(R"({"AchievementOffers": {"AchievementOfferDurationSeconds": "3600"}})");
    openShop();
    showOffer("AchievementOfferChapter3", 59 * 60);
    ASSERT_FALSE(achievement()->IsHidden());
    EXPECT_EQ(text("Achievement", "TimeLeft/Label"), "Ends in 0:01:00");
    EXPECT_EQ(text("Achievement", "Header/Title"), "Chapter 3 cleared!");

    // The offer was 59 minutes old, and 60 seconds more bring it to 3600, the configured lifetime.
    // Reaching the lifetime is enough to end it.
    WallClock::jump(60);
    runFrames(2);
    EXPECT_TRUE(achievement()->IsHidden());
    EXPECT_FALSE(achievement()->object().isActiveSelf());
    EXPECT_TRUE(wasSeen("AchievementOfferChapter3"));
    EXPECT_EQ(hub().CurrentlyDisplayedAchievementOffer(), "");

    // The next offer moves the tile back into the row, but leaves its object as the ended offer left it.
    const float next = xOf("Row/Viewport/Content/Next");
    achievement()->Show("AchievementOfferChapter6");
    EXPECT_FALSE(achievement()->IsHidden());
    EXPECT_EQ(xOf("Row/Viewport/Content/Next"), next + achievement()->getTileWidth());
    EXPECT_FALSE(achievement()->object().isActiveSelf());
}

TEST_F(AchievementTile, KeepsItsOfferForADeliveryAfterARestart) {
    showOffer("AchievementOfferChapter3", 60);
    // The tap alone already saves the product and the names of the goods, before the store has
    // delivered anything.
    achievement()->ButtonBuyClicked();
    EXPECT_EQ(hub().CurrentOfferProductId(), id("spe_off_m"));
    EXPECT_THAT(hub().CurrentOfferItems(), testing::ElementsAre("CoinsM", "MediumHCPack", "ChestRare"));

    const int coins = hub().getCoins();
    shop().IsPurchase = false;
    buy("AchievementPlace/Achievement");
    EXPECT_EQ(hub().getCoins(), coins + 3000);
    EXPECT_TRUE(achievement()->IsHidden());
    EXPECT_TRUE(wasSeen("AchievementOfferChapter3"));
}

TEST_F(AchievementTile, APurchaseDeliveredAfterARestartGivesTheAchievementOffersGoods) {
    showOffer("AchievementOfferChapter3", 60);
    const int coins = hub().getCoins();
    ASSERT_TRUE(runUntil(&InternetConnectionManager::isOnline));
    // Both answers are steered before the tap: the payment goes through, but its delivery is cut
    // off until the next launch.
    Services::steer("store", "interrupt-next");
    Services::steer("store", "pay-next");
    click("AchievementPlace/Achievement/Buy");
    runFrames(4);
    EXPECT_EQ(hub().getCoins(), coins) << "paid, but not yet delivered";

    relaunch();
    // The product is one that special offers are sold under too, so it does not tell which goods
    // were paid for. The delivery has to take them from what the tap saved in the hub.
    openShop();
    ASSERT_TRUE(runUntil([&] { return hub().getCoins() > coins; }, 5));
    EXPECT_EQ(hub().getCoins(), coins + 3000) << "the coins of the offer, not of another";
    EXPECT_EQ(hub().getGems(), 500);
}

TEST_F(AchievementTile, AnOfferWithoutAPictureShowsNeitherTheLastPictureNorAWaitForOne) {
    relaunch(R"({"AchievementOfferChapter6": {"Prefab3dName": ""}})");
    openShop();
    showOffer("AchievementOfferChapter3", 60);
    const Ref<SceneObject> view = row->findChild("**/Achievement/Picture/View");
    // Waits until the picture of chapter 3 is really in view. Without that, finding it off later
    // would prove nothing.
    ASSERT_TRUE(runUntil([&] { return view->isActiveSelf(); }));

    achievement()->Show("AchievementOfferChapter6");
    // Gives a load that should not have been started the time to switch the picture or the
    // indicator on.
    runFrames(4);
    EXPECT_FALSE(view->isActiveSelf()) << "the goods of chapter 3 would stay in view";
    EXPECT_FALSE(row->findChild("**/Achievement/Picture/Loading")->isActiveSelf());
    EXPECT_EQ(text("Achievement", "Header/Title"), "Chapter 6 cleared!");
}

TEST_F(AchievementTile, ALifetimeOfNoTimeEndsTheOfferAtTheFirstFrame) {
    // Unlike the custom offer's period, a lifetime of 0 is accepted here and means that the offer
    // is over as soon as the tile starts. Its timestamp is cleared along with it.
    relaunch(R"({"AchievementOffers": {"AchievementOfferDurationSeconds": "0"}})");
    openShop();
    showOffer("AchievementOfferChapter3", 3600);
    EXPECT_TRUE(achievement()->IsHidden());
    EXPECT_TRUE(wasSeen("AchievementOfferChapter3"));
    EXPECT_EQ(hub().AchievementOfferTimestamp(), 0);
}

TEST_F(AchievementTile, AnOfferWhoseGoodsDoNotLoadIsNotSoldNorLeavesTheLastOneInView) {
    // One of the offer's goods is replaced by a name that cannot be loaded, which must spoil the
    // whole offer and not just leave out that line.
    relaunch(R"({"AchievementOfferChapter6": {"Item2": "NoSuchGoods"}})");
    openShop();
    showOffer("AchievementOfferChapter3", 60);
    const float next = xOf("Row/Viewport/Content/Next");
    ASSERT_FALSE(achievement()->IsHidden());

    achievement()->Show("AchievementOfferChapter6");
    EXPECT_FALSE(row->findChild("**/Achievement/Buy")->find<Button>()->isInteractable());
    EXPECT_THAT(takeErrors(), testing::Contains(testing::HasSubstr("NoSuchGoods")));
    EXPECT_TRUE(achievement()->IsHidden()) << "the title and lines of chapter 3 would stay";
    EXPECT_FALSE(achievement()->DisplayedOffer());
    // The tile leaves the row as it does when an offer ends, so the neighbour closes the gap by
    // one tile width.
    EXPECT_EQ(xOf("Row/Viewport/Content/Next"), next - achievement()->getTileWidth());

    // The refusal does not last: an offer whose goods load brings the tile back and makes its
    // button usable again.
    achievement()->Show("AchievementOfferChapter3");
    EXPECT_FALSE(achievement()->IsHidden());
    EXPECT_TRUE(row->findChild("**/Achievement/Buy")->find<Button>()->isInteractable());
}

}  // namespace
}  // namespace corvane
