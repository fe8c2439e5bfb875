/*
 * Passes the shop's classes to the engine's registerTypes from one function, so a caller needs
 * only shop_types.h and none of the headers below. It keeps no state and returns nothing. The four
 * calls group the classes roughly by area: ads and store, shop screen, offers, and the tiles and
 * popups of special offers and the subscription. Each class is named as a template argument, so
 * its header has to be included here.
 */
#include "shop/shop_types.h"

#include "engine/scene/describe.h"
#include "shop/ads/ad_fade_manager.h"
#include "shop/ads/advertisement_manager.h"
#include "shop/ads/interstitial_rules.h"
#include "shop/offers/shop_3d_offer_prefabs_initializer.h"
#include "shop/offers/shop_3d_offer_ui_handler.h"
#include "shop/offers/shop_achievement_offer_tile_handler.h"
#include "shop/offers/shop_custom_offer_tile_handler.h"
#include "shop/offers/shop_offer_popup_handler.h"
#include "shop/offers/shop_offers_config.h"
#include "shop/offers/shop_offers_manager.h"
#include "shop/offers/shop_special_offer_item_handler.h"
#include "shop/offers/shop_special_offer_tile_handler.h"
#include "shop/offers/special_offer_notification_handler.h"
#include "shop/screen/free_coins_table.h"
#include "shop/screen/not_enough_currency_popup.h"
#include "shop/screen/shop_card_handler.h"
#include "shop/screen/shop_cards_tile_handler.h"
#include "shop/screen/shop_gems_tile_handler.h"
#include "shop/screen/shop_notification_handler.h"
#include "shop/screen/shop_offerwall_tile_handler.h"
#include "shop/screen/shop_panel_handler.h"
#include "shop/screen/shop_rewarded_video_tile_handler.h"
#include "shop/screen/shop_special_chest_tile_handler.h"
#include "shop/screen/subscription_popup_handler.h"
#include "shop/screen/subscription_tile_handler.h"
#include "shop/store/shop_item.h"
#include "shop/store/shop_manager.h"
#include "shop/store/shop_purchaser.h"

namespace corvane {

// A new shop class needs both its header above and its name in one of these lists.
void registerShopTypes() {
    // ShopItem is an asset and not a part of a scene, yet it is registered by the same call as the
    // managers.
    registerTypes<AdvertisementManager, AdFadeManager, FirstInterstitial, BackFromGameplayInterstitial, ShopManager,
                  ShopPurchaser, ShopItem>();
    registerTypes<ShopPanelHandler, ShopNotificationHandler, FreeCoinsNotificationHandler, FreeGemsNotificationHandler,
                  ShopCardsTileHandler, ShopCardHandler, ShopRewardedVideoTileHandler, ShopOfferwallTileHandler,
                  ShopGemsTileHandler, ShopCoinsForGemsTileHandler, ShopSpecialChestTileHandler,
                  NotEnoughCurrencyPopup>();
    registerTypes<ShopOffersManager, ShopOffersConfig, ShopOfferPopupHandler, ShopOfferCurrencyAmount,
                  Shop3DOfferUIHandler, Shop3dOfferPrefabsInitializer>();
    // SubscriptionTileHandler derives from ShopTileOffer, which none of the calls names.
    registerTypes<ShopSpecialOfferTileHandler, ShopSpecialOfferItemHandler, SpecialOfferNotificationHandler,
                  ShopCustomOfferTileHandler, ShopAchievementOfferTileHandler, ShopAchievementTileEnabler,
                  SubscriptionTileHandler, SubscriptionPopupHandler>();
}

}  // namespace corvane
