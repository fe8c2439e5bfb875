// The store manager: the offer in flight, its popups, the subscription and the prices.

#include <cmath>

#include "engine/core/text.h"
#include "engine/data/data_node.h"
#include "engine/data/json.h"
#include "engine/data/resources.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "rewards/chests/token_currency_chest.h"
#include "services/services.h"
#include "shell/deep_links/deeplink.h"
#include "shell/localization/localizer.h"
#include "shell/support/error_popup.h"
#include "shop/offers/shop_offers_manager.h"
#include "shop/store/shop_item.h"
#include "shop/store/shop_manager.h"
#include "skills/catalogue/skill.h"
#include "state/debug.h"
#include "state/game_data.h"
#include "state/utils.h"
#include "ui/menu/menu_state_manager.h"
#include "ui/popups/android_back_button_manager.h"
#include "ui/popups/popup_handler.h"

namespace corvane {
namespace {

// Upper limit on the prices that `GetAverageDollarPurchaseCost` takes from the end of the list; a
// shorter list is averaged whole.
constexpr int kAveragedPurchases = 5;

/// Goods that are no asset, such as the cards of a bundle, kept as JSON in the profile.
std::string goodsToJson(const ShopItem& goods) {
    // The keys are a contract with `goodsFromJson`, and profiles already written hold them, so a
    // key renamed on one side reads back as 0, false or empty. Only what is listed here survives
    // the trip: `PurchaseSource` and `ValueInCents`, for instance, are not written. A chest is
    // stored as its resource path, with empty text for none.
    DataNode node = DataNode::map({{"Name", goods.Name},
                                   {"GemsAmount", goods.GemsAmount},
                                   {"CoinsAmount", goods.CoinsAmount},
                                   {"CrystalsAmount", goods.CrystalsAmount},
                                   {"ReviveAmount", goods.ReviveAmount},
                                   {"RobotTier", goods.RobotTier},
                                   {"ArmourTier", goods.ArmourTier},
                                   {"IsNonConsumable", goods.IsNonConsumable},
                                   {"Chest", goods.Chest ? goods.Chest->path() : ""}});
    // Skills are stored as resource paths, to be loaded again on reading. Null references are
    // skipped, so the list may be shorter than the one in the goods.
    DataNode& skills = node["Skills"] = DataNode::list();
    for (const AssetRef<Skill>& skill : goods.Skills) {
        if (skill) skills.items().emplace_back(skill->path());
    }
    // Both lists hold plain text and need no loading, so one loop writes them, going through
    // pointers to avoid copying the vectors. `goodsFromJson` mirrors it.
    for (const auto& [key, list] : {std::pair{"SkillCards", &goods.SkillCards}, std::pair{"Tokens", &goods.Tokens}}) {
        DataNode& items = node[key] = DataNode::list();
        for (const std::string& entry : *list) items.items().emplace_back(entry);
    }
    return toJson(node);
}

// Rebuilds goods written by `goodsToJson`. Text that is not a JSON map gives null, which
// `offerKeptFor` leaves out of the offer, while a missing key only leaves its own field at a
// default.
AssetRef<ShopItem> goodsFromJson(std::string_view json) {
    const std::optional<DataNode> node = tryParseJson(json);
    if (!node || !node->isMap()) {
        Debug::LogError("Kept goods that cannot be read are dropped");
        return nullptr;
    }
    AssetRef<ShopItem> goods = makeAsset<ShopItem>();
    // An absent amount or tier counts as 0, so JSON written without one of these keys still loads.
    const auto number = [&](std::string_view key) { return node->find(key) ? node->at(key).asInt() : 0; };
    goods->Name = node->find("Name") ? node->at("Name").asText() : goods->Name;
    goods->GemsAmount = number("GemsAmount");
    goods->CoinsAmount = number("CoinsAmount");
    goods->CrystalsAmount = number("CrystalsAmount");
    goods->ReviveAmount = number("ReviveAmount");
    goods->RobotTier = number("RobotTier");
    goods->ArmourTier = number("ArmourTier");
    goods->IsNonConsumable = node->find("IsNonConsumable") && node->at("IsNonConsumable").asBool();
    // Empty text is how `goodsToJson` writes "no chest", so it must not be passed on as a path to
    // load.
    if (const DataNode* chest = node->find("Chest"); chest && !chest->asText().empty())
        goods->Chest = Resources::load<TokenCurrencyChest>(chest->asText());
    if (const DataNode* skills = node->find("Skills")) {
        for (const DataNode& skill : skills->items()) {
            // A path that no longer loads costs only that skill; the rest of the goods are kept.
            if (AssetRef<Skill> loaded = Resources::load<Skill>(skill.asText())) goods->Skills.push_back(loaded);
        }
    }
    for (const auto& [key, list] : {std::pair{"SkillCards", &goods->SkillCards}, std::pair{"Tokens", &goods->Tokens}}) {
        if (const DataNode* items = node->find(key)) {
            for (const DataNode& entry : items->items()) list->push_back(entry.asText());
        }
    }
    return goods;
}

}  // namespace

// Replaces whatever offer was in flight. Call it before `SavePotencialPurchaseOffer`, which takes
// the product id from the offer held here.
void ShopManager::GeneratePotencialPurchaseOffer(std::string_view productSuffix, std::string_view fullId,
                                                 const std::optional<ShopOffer>& offer) {
    // An offer handed in is taken whole, with its own suffix. One that is looked up gets the
    // suffix stamped on below, because `offerKeptFor` fills in only the name and the goods.
    ShopOffer chosen = offer ? *offer : offerKeptFor(fullId);
    if (!offer) {
        // An end that names no product of the list, such as "cards_off_5", still has its text.
        if (const std::optional<suffix> value = suffixOf(productSuffix)) chosen.ProductSuffix = *value;
        chosen.SetTransactionIdSuffix(productSuffix);
    }
    // The full id is kept beside the offer because the offer itself carries just the suffix, while
    // the profile's records are filed under the full id.
    potentialPurchaseOffer = PotentialPurchaseOffer{std::move(chosen), std::string(fullId)};
}

// Only looks: the offer in flight is neither replaced nor cleared. Unlike
// `GeneratePotencialPurchaseOffer`, it puts no suffix on an offer that it had to look up.
ShopOffer ShopManager::OfferBoughtAs(const StoreProduct& product) const {
    return isOfferHeldFor(product) ? potentialPurchaseOffer->Offer : offerKeptFor(product.id);
}

/// What the profile kept for this very product, else the predefined offer that sells it, else the gem pack that it is,
/// else unknown goods.
ShopOffer ShopManager::offerKeptFor(std::string_view fullId) const {
    GameData& hub = *GameData::Instance();
    ShopOffer offer;
    // A link's bundle, without a name.
    if (IsDeeplinkPurchase && !fullId.empty() && Deeplink::DeepLinkProductId() == fullId) {
        // Reached only if the link flag is set and the link names this very product, so another
        // product delivered meanwhile goes on to the lookups below. The test for an empty id keeps
        // two empty ids from counting as a match.
        offer.ShopItems = Deeplink::DeepLinkShopItems();
        return offer;
    }
    // A kept record ends the search, so what was promised at the time of purchase wins over a
    // predefined offer for the same product.
    if (const std::optional<KeptPurchaseOffer> kept = hub.KeptOfferFor(fullId)) {
        offer.Name = kept->name;
        // Goods that are assets were kept by name and the others as JSON, so they come back in two
        // passes: assets first, whatever order the offer had. Entries that fail to load are left
        // out.
        for (const std::string& name : kept->items) {
            if (const AssetRef<ShopItem> goods = ShopItem::load(name)) offer.ShopItems.push_back(goods);
        }
        for (const std::string& json : kept->goods) {
            if (const AssetRef<ShopItem> goods = goodsFromJson(json)) offer.ShopItems.push_back(goods);
        }
        return offer;
    }
    // Cuts by length alone, so the id is expected to begin with the prefix: the prefix followed by
    // "medium_hc" gives "medium_hc". `std::min` makes an id shorter than the prefix yield an empty
    // suffix, where `substr` would otherwise throw.
    const std::string productSuffix(fullId.substr(std::min(fullId.size(), GetProductIdPrefix().size())));
    for (const ShopOffer& predefined : predefinedOffers()) {
        if (predefined.TransactionIdSuffix() != productSuffix) continue;
        // Only the goods are taken over. The name becomes a fixed one, not that of the predefined
        // offer.
        offer.ShopItems = predefined.ShopItems;
        offer.Name = "SPECIAL_OFFER";
        return offer;
    }
    // A gem pack bought by the developer console, or one whose tile's offer never reached the stored profile, since
    // nothing could be saved, would else be paid for and give nothing.
    if (const AssetRef<ShopItem>* goods = GemPackGoods.get(productSuffix); goods && *goods) {
        offer.ShopItems = {*goods};
        offer.Name = "GEMS_OFFER";
        return offer;
    }
    // The last resort still returns one non-null item, with nothing but its name and source set
    // here, so an unrecognised product can be told apart by "UNKNOWN_ITEM" and "UNKNOWN_OFFER".
    const AssetRef<ShopItem> unknown = makeAsset<ShopItem>("UNKNOWN_ITEM");
    unknown->Name = "UNKNOWN_ITEM";
    unknown->PurchaseSource = "Unknown";
    offer.ShopItems = {unknown};
    offer.Name = "UNKNOWN_OFFER";
    return offer;
}

std::vector<ShopOffer> ShopManager::predefinedOffers() const {
    // Without an offers manager the list is empty, and `offerKeptFor` simply moves on to the gem
    // packs.
    const Ref<ShopOffersManager> offers = ShopOffersManager::Instance();
    return offers ? offers->PredefinedOffers() : std::vector<ShopOffer>{};
}

void ShopManager::SavePotencialPurchaseOffer(std::string_view offerName, const std::vector<AssetRef<ShopItem>>& goods) {
    GameData& hub = *GameData::Instance();
    const std::string productId = potentialPurchaseOffer ? potentialPurchaseOffer->Id : "";
    // Has to come before the assignments below, while the current fields still describe the
    // previous purchase; afterwards that record would already be overwritten.
    hub.SetCurrentOfferAside(productId);
    hub.CurrentOfferName() = offerName;
    hub.CurrentOfferProductId() = productId;
    // All three lists are emptied, the link's too, so nothing of the previous offer mixes with the
    // goods added below.
    hub.CurrentOfferItems().clear();
    hub.CurrentOfferGoods().clear();
    hub.CurrentOfferLink().clear();
    for (const AssetRef<ShopItem>& item : goods) {
        if (!item) continue;
        // Goods made at run time have no path and could not be found again by name, so their
        // contents are written out. For an asset the name is enough, and `offerKeptFor` loads it
        // with `ShopItem::load`.
        if (item->path().empty()) {
            hub.CurrentOfferGoods().push_back(goodsToJson(*item));
        } else {
            hub.CurrentOfferItems().push_back(item->name());
        }
    }
    hub.savePlayerData();
}

/// The offers kept for earlier purchases of other products stay, since those may still be delivered.
void ShopManager::ResetPotencialPurchaseOffer(bool saveProfile) {
    GameData& hub = *GameData::Instance();
    // The id must be read before the reset on the next line destroys it. With nothing in flight,
    // as after a restart, the profile's current product is the one forgotten.
    const std::string productId = potentialPurchaseOffer ? potentialPurchaseOffer->Id : hub.CurrentOfferProductId();
    potentialPurchaseOffer.reset();
    hub.ForgetKeptOffer(productId);
    if (saveProfile) hub.savePlayerData();
}

const PotentialPurchaseOffer* ShopManager::GetPotencialPurchaseOffer() const {
    // Points into the optional member, so the pointer must not be held across a call that replaces
    // or resets the offer.
    return potentialPurchaseOffer ? &*potentialPurchaseOffer : nullptr;
}

// Popups.

void ShopManager::GenerateShopPopup(std::string_view header, std::string_view text, std::string_view objectName,
                                    std::string_view button, std::string_view errorCode) {
    // The canvas goes by another name in "BaseBuilding" than in other scenes; "Canvas" is then
    // tried as a fallback everywhere.
    Ref<SceneObject> canvas = SceneObject::findByName(Scenes::active() == "BaseBuilding" ? "Canvas" : "MainCanvas");
    if (!canvas) canvas = SceneObject::findByName("Canvas");
    // Leaves before `popupHandler` is assigned, so a popup that could not be shown does not block
    // the next one.
    if (!canvas) return Debug::LogWarning(formatText("There is no canvas for the shop's popup {0}", objectName));
    const Ref<SceneObject> copy = instantiate(loadTemplate("Prefabs/Popups/ErrorDialog"), canvas);
    popupHandler = copy->find<PopupHandler>();

    // Shared by the OK button and, for the plain dialog, the back key, so either way out closes
    // the popup and also takes the handler off the back key.
    const Callback<> close{this, [this] {
                               ClosePopup();
                               if (const Ref<AndroidBackButtonManager> keys = AndroidBackButtonManager::Instance())
                                   keys->SetAndroidBackButton(nullptr);
                           }};
    // The code picks the dialog: `ShowNoInternetPopup` passes one and gets the error dialog, while
    // the other callers pass empty text and get the plain one below.
    if (!errorCode.empty()) {
        return showErrorPopup(*popupHandler, {.header = toUpper(header),
                                              .message = toUpper(text),
                                              .code = std::string(errorCode),
                                              .popupTitle = std::string(objectName),
                                              .okButton = toUpper(button),
                                              .ok = close});
    }
    popupHandler->ShowPopup({.headerText = toUpper(header),
                             .popupText = toUpper(text),
                             .popupTitle = std::string(objectName),
                             .okButton = toUpper(button),
                             .onlyOkButton = true,
                             .ok = close});
    if (const Ref<AndroidBackButtonManager> keys = AndroidBackButtonManager::Instance())
        keys->SetAndroidBackButton(close);
}

void ShopManager::ShowPopupShopIsNotInitialized() {
    // A set handler means that a popup is still open. A second one would overwrite the handler,
    // and `ClosePopup` could then no longer reach the first. The other popups repeat this guard.
    if (popupHandler) return;
    GenerateShopPopup(Localizer::text("NOT_INITIALIZED_TITLE"), Localizer::text("NOT_INITIALIZED_MESSAGE_ANDROID"),
                      "NotInitializedPopup", Localizer::text("NOT_INITIALIZED_POPUP_OK"), "");
}

void ShopManager::ShowPopupShopPurchaseFailed() {
    if (popupHandler) return;
    GenerateShopPopup(Localizer::text("PURCHASE_FAILED"), Localizer::text("PURCHASE_FAILED_MESSAGE"),
                      "PurchaseFailedPopup", Localizer::text("PURCHASE_FAILED_OK"), "");
}

void ShopManager::ShowPopupShopOfferFinished() {
    if (popupHandler) return;
    GenerateShopPopup(Localizer::text("OFFER_FINISHED"), Localizer::text("OFFER_FINISHED_MESSAGE"),
                      "OfferFinishedPopup", Localizer::text("OFFER_FINISHED_OK"), "");
}

void ShopManager::ShowNoInternetPopup() {
    // The system's dialog creates no scene object and leaves `popupHandler` alone, so this branch
    // comes before the guard for an open popup.
    if (showNativePopup) {
        return Utils::showNativePopup(
            Localizer::text("SYS_NO_CONNECTION_TITLE"), Localizer::text("SYS_NO_CONNECTION_MESSAGE"),
            Localizer::text("RESTORE_POPUP_OK"),
            {this, [this] {
                 ClosePopup();
                 if (const Ref<AndroidBackButtonManager> keys = AndroidBackButtonManager::Instance())
                     keys->SetAndroidBackButton(nullptr);
             }});
    }
    if (popupHandler) return;
    GenerateShopPopup(Localizer::text("SYS_NO_CONNECTION_TITLE"), Localizer::text("SYS_NO_CONNECTION_MESSAGE"),
                      "InternetConnectionCheckPopup", Localizer::text("RESTORE_POPUP_OK"), "0.100.0");
}

/// With the system's dialog too, so that the game's own popup is never kept as open.
void ShopManager::ClosePopup() {
    // May be called with nothing open; then only the state below is reset. The handler is told to
    // close while its object still exists, and clearing the reference afterwards lets the next
    // popup through the guards.
    if (popupHandler) {
        popupHandler->ClosePopup();
        destroy(popupHandler->object());
    }
    popupHandler = nullptr;
    isRestorePopupVisible = false;
}

void ShopManager::ShowRestorePopup() {
    // Stays set until `ClosePopup` clears it.
    isRestorePopupVisible = true;
    if (const Ref<MenuStateManager> menu = findAny<MenuStateManager>()) menu->ShowRestoreNotification();
}

// The subscription.

void ShopManager::UpdateSubscriptionInformation() {
    if (!storeReady) return;
    const StoreService& store = service<StoreService>();
    const std::map<std::string, std::string> introductory = store.introductoryPrices();
    for (const StoreProduct& product : store.products()) {
        // The receipt check comes last because it parses JSON several levels deep, which is
        // needless for products that the cheaper tests already rule out.
        if (!product.availableToPurchase || !product.hasReceipt() || product.type != ProductType::Subscription ||
            !checkIfProductIsAvailableForSubscriptionManager(product.receipt))
            continue;
        const auto entry = introductory.find(product.storeSpecificId);
        // A product without an introductory price is read with empty text. Each match overwrites
        // `info`, so the last in the store's order stays; with no match the earlier value remains.
        info = store.readSubscription(product, entry == introductory.end() ? "" : entry->second);
    }
}

// Tells whether a receipt has the structure expected of its store, without verifying the purchase.
// Anything unreadable or lacking a needed key gives false.
bool ShopManager::checkIfProductIsAvailableForSubscriptionManager(std::string_view receipt) {
    // Text that parses to something other than a map counts as unreadable, so the key lookups
    // below only ever run on maps.
    const auto parse = [](std::string_view text) {
        std::optional<DataNode> node = tryParseJson(text);
        return node && node->isMap() ? node : std::nullopt;
    };
    const std::optional<DataNode> outer = parse(receipt);
    if (!outer || !outer->find("Store") || !outer->find("Payload") || outer->at("Payload").isNull()) return false;
    const std::string store = outer->at("Store").asText();
    // For the three other stores named here a non-null payload is enough. An unlisted store is
    // refused, and only "GooglePlay" goes on to the nested checks.
    if (store != "GooglePlay") return store == "AppleAppStore" || store == "AmazonApps" || store == "MacAppStore";

    // Each level is a string that itself holds JSON, so it must be parsed anew: the payload's
    // "json", then that one's "developerPayload".
    const std::optional<DataNode> payload = parse(outer->at("Payload").asText());
    if (!payload || !payload->find("json")) return false;
    const std::optional<DataNode> purchase = parse(payload->at("json").asText());
    if (!purchase || !purchase->find("developerPayload")) return false;
    const std::optional<DataNode> developer = parse(purchase->at("developerPayload").asText());
    // Only the presence of both keys counts, not their values: a payload with both set to false
    // still passes.
    return developer && developer->find("is_free_trial") && developer->find("has_introductory_price_trial");
}

// Prices.

std::string ShopManager::GetLocalizedPriceString(std::string_view productSuffix) const {
    // `GetProduct` expects the full id, so the prefix is put back on. A product known to the store
    // but without a price text also falls back to the button's text.
    const StoreProduct* product = GetProduct(GetProductIdPrefix() + std::string(productSuffix));
    return product && !product->priceText.empty() ? product->priceText : Localizer::text("BUY_BUTTON");
}

float ShopManager::GetProductLocalizedPrice(std::string_view productSuffix) const {
    const StoreProduct* product = GetProduct(GetProductIdPrefix() + std::string(productSuffix));
    return product ? static_cast<float>(product->price) : 0;
}

float ShopManager::GetLocalCurrencyToDollarConversionRate() const {
    // Converting before dividing keeps the cents: 499 becomes 4.99, not 4. If the store asks 19.96
    // for that pack, the rate is 4.99 / 19.96 = 0.25 dollars per unit of local currency. Without
    // the pack the value is 0.
    const float value = MediumHCPack ? static_cast<float>(MediumHCPack->ValueInCents) / 100 : 0;
    return value / GetProductLocalizedPrice("medium_hc");
}

float ShopManager::GetProductDollarPrice(std::string_view fullId) const {
    const std::string prefix = GetProductIdPrefix();
    // Takes a full id or a bare suffix. The prefix has to come off because
    // `GetProductLocalizedPrice` adds it again.
    const std::string_view productSuffix = fullId.starts_with(prefix) ? fullId.substr(prefix.size()) : fullId;
    // At a rate of 0.25, a local price of 40 gives 10 dollars. A rate that is not finite carries
    // over into the result, so callers have to expect that.
    return GetProductLocalizedPrice(productSuffix) * GetLocalCurrencyToDollarConversionRate();
}

float ShopManager::GetAverageDollarPurchaseCost() const {
    const GameData& hub = *GameData::Instance();
    if (!hub.IsPayingUser()) return 0;
    const std::vector<float>& prices = hub.GetVerifiedPurchasesDollarsPrices();
    // Index of the first price to count: with 7 prices it is 2, so those at 2 to 6 are averaged;
    // with 3 it is 0 and all count. Comparing first avoids the wrap-around of an unsigned
    // subtraction.
    const std::size_t first = prices.size() > kAveragedPurchases ? prices.size() - kAveragedPurchases : 0;
    // True only for an empty list, which would otherwise lead to a division by zero below.
    if (first == prices.size()) return 0;
    float sum = 0;
    for (std::size_t index = first; index < prices.size(); ++index) sum += prices[index];
    return sum / static_cast<float>(prices.size() - first);
}

}  // namespace corvane
