/*
 * Checks how an offer is drawn: its text lines, the models at their spots, the bonus coins of the
 * cards picture, and a tile's remaining time and price label. Most tests build an offer from named
 * goods, hand it to a handler and read the scene objects back. The tile tests go through a bare
 * subclass of ShopTileOffer whose overrides do next to nothing, so the results come from the base
 * class. Frames must run before a test reads what a starting component or a waiting price routine
 * writes.
 */
#include "engine/scene/templates.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "offers_test.h"
#include "shell/localization/localizer.h"
#include "shop/offers/shop_3d_offer_prefabs_initializer.h"
#include "shop/offers/shop_3d_offer_ui_handler.h"
#include "shop/offers/shop_tile_offer.h"
#include "shop/store/shop_purchaser.h"
#include "ui/rendering/rendered_to_texture_object_handler.h"

namespace corvane {
namespace {

using testing::ElementsAre;

/// The smallest offer tile: it shows the offer it is given.
class PlainOfferTile : public ShopTileOffer {
public:
    static void describe(Type<PlainOfferTile>& type) { type.base<ShopTileOffer>(); }

    // Sets the offer before starting the price routine, which reads the displayed offer again at
    // each try.
    void show(const ShopOffer& offer) {
        displayedOffer = offer;
        start(UpdateOfferCost());
    }
    /// As a subclass that draws another offer while the label is still waiting for a price.
    void replace(const ShopOffer& offer) { displayedOffer = offer; }

    // SetDuration() hands this to the base class when the tile starts, so a test has to change it
    // before the first frames run. The value -1 stands for an offer without an end.
    std::int64_t durationToSet = kDefaultDuration;
    int restoresOff = 0;

private:
    void OnEnableAction() override {}
    void DiscardOldOffer() override {}
    // Counted rather than ignored, so that a test can tell that the base class made this call, and
    // made it once.
    void initializeSetRestoreOff() override { ++restoresOff; }
    void SetTimestampIfZero() override {}
    void SetDuration() override { Duration = durationToSet; }
    void ChangeDisplayedOffer() override {}
    bool IsNotificationActive() override { return false; }
};

class OfferPicture : public OffersTest {
protected:
    OfferPicture() {
        registerTypes<PlainOfferTile>();
        // The real popup template is used, under a canvas, so the number of lines, their icons and
        // their widths are those of the template and not of the test.
        popup = spawn("{name: Canvas, Canvas: {}, children: [{name: OfferPopup, from: Prefabs/Shop/OfferPopup}]}")
                    ->findChild("OfferPopup");
        lines = popup->findChild("Window/Content")->find<Shop3DOfferUIHandler>();
    }

    static ShopOffer offerOf(std::vector<AssetRef<ShopItem>> goods) {
        ShopOffer offer;
        // The name doubles as the localization key of the title, which is why the header can be
        // compared with the text of WELCOME_OFFER.
        offer.Name = "WELCOME_OFFER";
        offer.ShopItems = std::move(goods);
        return offer;
    }

    /// The texts of the lines that show.
    std::vector<std::string> shownLines() const {
        std::vector<std::string> shown;
        for (const Ref<Text>& text : lines->DescriptionTexts) {
            // A line left over from an earlier offer may be switched off with its text still in
            // it, so the line's own active flag decides. The size of the result thus also tells
            // how many lines are in view.
            if (text->object().isActiveSelf()) shown.push_back(text->text());
        }
        return shown;
    }

    Ref<SceneObject> popup;
    Ref<Shop3DOfferUIHandler> lines;
};

TEST_F(OfferPicture, GoodsOfOneNameShareALineWhenTheyMerge) {
    const ShopOffer offer = offerOf({ShopItem::load("CoinsS"), ShopItem::load("ChestRare"), ShopItem::load("CoinsM")});
    lines->SetDisplayedOffer(offer);
    // CoinsS gives 1000 and CoinsM 3000. They add up to 4000 on the line of the first, although
    // the chest stands between them, and the chest moves up to the second line.
    EXPECT_THAT(shownLines(), ElementsAre("4000", Localizer::text("RARE_CHEST")));
    EXPECT_EQ(lines->HeaderText->text(), Localizer::text("WELCOME_OFFER"));

    lines->CanMergSameItems = false;
    lines->SetDisplayedOffer(offer);
    EXPECT_THAT(shownLines(), ElementsAre("1000", Localizer::text("RARE_CHEST"), "3000"));

    // The cards offer names each kind of card on a line of its own, which leaves its coins out.
    lines->CanMergSameItems = true;
    lines->SetDisplayedOffer(*offers().PredefinedOfferAt(10));
    EXPECT_THAT(shownLines(), ElementsAre(Localizer::text("SHOP_WEAPON_CARDS"), Localizer::text("SHOP_GEAR_CARDS"),
                                          Localizer::text("SHOP_PASSIVE_CARDS")));

    // More goods than lines: the rest get none.
    lines->CanMergSameItems = false;
    lines->SetDisplayedOffer(offerOf(
        {ShopItem::load("CoinsS"), ShopItem::load("CoinsM"), ShopItem::load("CoinsL"), ShopItem::load("SmallHCPack")}));
    EXPECT_THAT(shownLines(), ElementsAre("1000", "3000", "8000"));
}

TEST_F(OfferPicture, ALineBreaksAtItsMarkAndMakesRoomForItsIcon) {
    AssetRef<ShopItem> twoLines = makeAsset<ShopItem>("TwoLines");
    // The doubled backslash puts two characters into the text, a backslash and an N. The handler
    // has to turn that mark into a real line break.
    twoLines->DescriptionText = "First\\NSecond";
    lines->SetDisplayedOffer(offerOf({ShopItem::load("SmallHCPack"), twoLines}));
    EXPECT_THAT(shownLines(), ElementsAre("80", "First\nSecond"));

    const Ref<Text> withIcon = lines->DescriptionTexts[0];
    const Ref<Text> plain = lines->DescriptionTexts[1];
    EXPECT_TRUE(withIcon->object().children().front()->isActiveSelf());
    EXPECT_EQ(withIcon->object().children().front()->find<Image>()->sprite,
              ShopItem::load("SmallHCPack")->CurrencyIcon);
    // A line with an icon is fitted to its text and shifted 10 to the left. The line without one
    // goes back to position 0 and the fixed width of 750, with its fitter off.
    EXPECT_FLOAT_EQ(withIcon->object().localPosition().x, -10);
    EXPECT_TRUE(withIcon->find<SizeFitter>()->isEnabled());

    EXPECT_FALSE(plain->object().children().front()->isActiveSelf());
    EXPECT_FLOAT_EQ(plain->object().localPosition().x, 0);
    EXPECT_FALSE(plain->find<SizeFitter>()->isEnabled());
    EXPECT_FLOAT_EQ(plain->uiRect().width(), 750);
}

TEST_F(OfferPicture, EachGoodsGetsItsModelAtItsSpot) {
    const Ref<SceneObject> picture = instantiate(loadTemplate("Prefabs/Offers/3dAchievementOffer"));
    const Ref<Shop3dOfferPrefabsInitializer> models = picture->find<Shop3dOfferPrefabsInitializer>();
    const AssetRef<ShopItem> unpictured = makeAsset<ShopItem>("Unpictured");
    models->SetOffer(offerOf({ShopItem::load("CoinsS"), unpictured, ShopItem::load("ChestEpic")}));
    ASSERT_EQ(models->SpawnPoints.size(), 3U);
    // Goods go to the spot of their own index. The second has no model, so spot 1 stays empty and
    // the epic chest still lands on spot 2 instead of moving up.
    EXPECT_EQ(models->SpawnPoints[0]->children().size(), 1U);
    EXPECT_TRUE(models->SpawnPoints[1]->children().empty());
    ASSERT_EQ(models->SpawnPoints[2]->children().size(), 1U);
    EXPECT_EQ(models->SpawnPoints[2]->children().front()->localScale(), Vec3::one());

    // Goods beyond the spots are left out, and said so.
    models->SetOffer(offerOf({unpictured, unpictured, unpictured, ShopItem::load("CoinsL")}));
    // Indices count from 0, so with three spots the fourth goods is number 3. Goods without a
    // model raise no error, as this is the one message.
    EXPECT_THAT(takeErrors(), ElementsAre("The offer picture 3dAchievementOffer(Clone) has no place for goods 3"));
}

TEST_F(OfferPicture, TheCardsPictureWritesItsBonusCoins) {
    const Ref<SceneObject> picture = instantiate(loadTemplate("Prefabs/Offers/3dCardsOffer"));
    // The amount is written when the picture starts, before an offer is set on it, so it comes
    // from the template's own goods.
    runFrames();
    EXPECT_EQ(picture->findChild("Bonus/Amount")->find<Text>()->text(), "3000");
    picture->find<Shop3dOfferPrefabsInitializer>()->SetOffer(*offers().PredefinedOfferAt(10));
    EXPECT_EQ(picture->findChild("Spots/Front")->children().size(), 1U) << "and shows them";

    // Set on an object without a text, it says so rather than stopping.
    spawn("{name: Bare, ShopOfferCurrencyAmount: {ShopItem: Config/ShopItems/CoinsM}}");
    runFrames();
    EXPECT_THAT(takeErrors(), ElementsAre("The coins amount Bare needs a text beside it and goods"));
}

TEST_F(OfferPicture, ATileShowsItsTimeOnlyWhenTheOfferHasAnEnd) {
    // Just -1 hides the time. A duration of 0 is an end that has already come, so its text still
    // shows, as it does for 3600.
    for (const std::int64_t duration : {std::int64_t{-1}, std::int64_t{0}, std::int64_t{3600}}) {
        const Ref<SceneObject> object =
            spawn("{name: Tile, children: [{name: Time, Text: {}}, {name: Buy, Text: {}}]}");
        const Ref<ShopPurchaser> purchaser = object->findChild("Buy")->add<ShopPurchaser>();
        const Ref<PlainOfferTile> tile = object->add<PlainOfferTile>();
        tile->TimeLeftText = object->findChild("Time")->find<Text>();
        tile->BuyNowForText = object->findChild("Buy")->find<Text>();
        // The texts, the purchaser and the duration are all in place before frames run, because
        // the tile reads them as it starts.
        tile->activePurchaser = purchaser;
        tile->durationToSet = duration;
        runFrames();
        EXPECT_EQ(tile->TimeLeftText->object().isActiveSelf(), duration != -1) << duration;
        EXPECT_EQ(tile->restoresOff, 1) << "the store is ready";
        destroy(object);
    }
}

TEST_F(OfferPicture, ATilesLabelCarriesTheStoresPrice) {
    const Ref<SceneObject> object =
        spawn("{name: Tile, children: [{name: Time, Text: {}}, {name: Buy, Text: {}}, {name: Loading}]}");
    const Ref<PlainOfferTile> tile = object->add<PlainOfferTile>();
    tile->TimeLeftText = object->findChild("Time")->find<Text>();
    tile->BuyNowForText = object->findChild("Buy")->find<Text>();
    tile->activePurchaser = object->findChild("Buy")->add<ShopPurchaser>();
    tile->LoadingIndicator = object->findChild("Loading");
    tile->RenderedToTextureObjectHandler =
        popup->findChild("Window/Content/Picture")->find<RenderedToTextureObjectHandler>();
    runFrames();

    ShopOffer offer = offerOf({ShopItem::load("CoinsS")});
    offer.SetTransactionIdSuffix("spe_off_s");
    tile->show(offer);
    EXPECT_EQ(tile->BuyNowForText->text(), "BUY FOR $4.99");
    offer.SetTransactionIdSuffix("no_such_product");
    tile->show(offer);
    // Four seconds outlast the tries for a price that never comes, after which the label falls
    // back to the plain buy text.
    runSeconds(4);
    EXPECT_EQ(tile->BuyNowForText->text(), Localizer::text("BUY_BUTTON"));
    // Each try asks for the price of the offer shown by then.
    tile->show(offer);
    runFrames();
    offer.SetTransactionIdSuffix("spe_off_s");
    // No second routine is started here. The price can come only from the one that show() began,
    // which must still be trying after the first frame and must not hold on to the unknown
    // product.
    tile->replace(offer);
    runSeconds(1);
    EXPECT_EQ(tile->BuyNowForText->text(), "BUY FOR $4.99");

    // A picture without spots loads as well; the indicator goes.
    tile->ShowLoadingIndicator();
    // The loaded object has no component that places models, and the tile must cope with that and
    // still end the wait.
    tile->OnLoading3DObjectCompleted(spawn("{name: Plain}"));
    EXPECT_FALSE(tile->LoadingIndicator->isActiveSelf());
}

}  // namespace
}  // namespace corvane
