#pragma once

#include <string>
#include <vector>

#include "shop/offers/shop_offers_manager.h"
#include "shop/store/shop_item.h"
#include "skills/catalogue/corvane_skills.h"
#include "skills/gear/skill_ids.h"
#include "store_test.h"

namespace corvane {

/// The shop of a returning player, with the offer manager of the game.
class OffersTest : public StoreTest {
protected:
    static ShopOffersManager& offers() { return *ShopOffersManager::Instance(); }

    /// Comes back with this remote configuration laid over the defaults.
    void relaunchWithRemote(std::string_view remoteJson) {
        relaunch(remoteJson);
        openShop();
    }

    /// The welcome offers and the cards offer are behind the player.
    void passFixedOffers() {
        for (const char* productSuffix : {"wel_off_1", "ext_off_4", "wel_off_3", "cards_off_3"})
            hub().AddSeenSpecialOfferId(productSuffix);
    }

    /// Every kind of card bundle can be made.
    static void equipGear() {
        hub().setActiveSkill(0, SkillIds::PLAYER_SKILL_GRENADE);
        hub().setActiveSkill(1, SkillIds::PLAYER_SKILL_HEALTH_PACK);
        hub().setActiveSkill(2, SkillIds::PLAYER_SKILL_TURRET_BASIC);
    }

    /// No skill may go into a card bundle once every one is complete.
    static void completeEverySkill() {
        for (const auto& [skillId, skill] : hub().getSkills()->SkillsDictionary) hub().addTokens(skillId, 100000);
    }

    static std::vector<std::string> goodsNames(const ShopOffer& offer) {
        std::vector<std::string> names;
        for (const AssetRef<ShopItem>& goods : offer.ShopItems) names.push_back(goods ? goods->name() : "(none)");
        return names;
    }

    static AssetRef<ShopItem> goodsWorth(int cents) {
        AssetRef<ShopItem> goods = makeAsset<ShopItem>("Worth" + std::to_string(cents));
        goods->ValueInCents = cents;
        return goods;
    }
};

}  // namespace corvane
