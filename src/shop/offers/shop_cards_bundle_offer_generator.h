#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/asset.h"
#include "engine/scene/component.h"
#include "shop/store/shop_offer.h"
#include "skills/catalogue/price_list_ids.h"

namespace corvane {

class Skill;

/// Makes the three-card bundles of the custom offer from the player's equipment and skills, each card counted by
/// its rarity and the player's level in it, with a coin bonus; the bundle's worth picks the product that sells it.
/// It keeps no bundle: the one on offer lives in the profile.
class ShopCardsBundleOfferGenerator {
public:
    /// The developer command lives as long as `owner`.
    explicit ShopCardsBundleOfferGenerator(Ref<Component> owner);
    ~ShopCardsBundleOfferGenerator();
    ShopCardsBundleOfferGenerator(const ShopCardsBundleOfferGenerator&) = delete;
    ShopCardsBundleOfferGenerator& operator=(const ShopCardsBundleOfferGenerator&) = delete;

    /// Re-reads the remote tables.
    void UpdateVariables();
    /// A new bundle, not saved; none when no kind of bundle can be made.
    std::optional<ShopOffer> GenerateCardsBundleOffer();
    void SaveCardsBundleOffer(const ShopOffer& offerToSave);
    ShopOffer LoadSavedCardsBundleOffer() const;
    /// The developer command: draws that many bundles, at least one, and drops them.
    void generateTestCardsOffers(std::string_view args);

    int getAmountOfSkillTokens(const Skill& skill) const;
    bool isSkillAvailable(const Skill* skill) const;
    int getOfferValue(const std::vector<AssetRef<Skill>>& offerSkills) const;
    std::string getOfferSuffix(int offerValueCents) const;
    int coinsFor(const std::string& productSuffix) const;

private:
    struct Bundle {
        std::vector<AssetRef<Skill>> cards;
        std::string name;
    };

    std::optional<Bundle> chooseOffer() const;
    std::optional<Bundle> choosePassivesOffer() const;
    std::optional<Bundle> chooseEquipmentOffer() const;
    std::optional<Bundle> chooseMixedOffer() const;
    bool wasOfferShownLastTime(const Bundle& offer) const;
    AssetRef<Skill> getEquippedWeaponSkill() const;
    /// One entry per slot, none for an empty or unmatched one.
    std::vector<AssetRef<Skill>> getEquippedGearSkills() const;
    static std::vector<int> getCardsRaritiesAmounts(std::string_view parameterName);

    std::vector<AssetRef<Skill>> equipment;
    std::vector<AssetRef<Skill>> weapons;
    std::vector<AssetRef<Skill>> passiveSkills;
    std::map<PriceListIds, std::vector<int>> cardRaritiesAmounts;
    std::vector<int> offerValueThresholdsCents;
    std::map<PriceListIds, int> cardRaritiesValuesCents;
    std::map<std::string, int> offersCoinsAmounts;
};

}  // namespace corvane
