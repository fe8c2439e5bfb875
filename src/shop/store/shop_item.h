#pragma once

#include <string>
#include <vector>

#include "base/model/base_enums.h"
#include "engine/data/asset.h"

namespace corvane {

class Skill;
class Sprite;
class TokenCurrencyChest;

/// Goods that the shop sells or gives away, Config/ShopItems/<name>. The asset is shared by every offer that lists it.
class ShopItem : public Asset {
public:
    static void describe(Type<ShopItem>& type);
    /// None, with an error, for a name that is no goods.
    static AssetRef<ShopItem> load(std::string_view name);

    /// Gives the player everything it holds. The caller saves. `fromSubscription` lets a chest open without an offer
    /// being bought.
    void AssignItemToUserAccount(bool fromSubscription);
    /// "ID COUNT" or "GROUP COUNT", where a group is ALL_CARDS, WEAPON_CARDS, GEAR_CARDS or SKILL_CARDS. No card gets
    /// more tokens than it still needs.
    void givePlayerSkillCard(std::string_view entry);

    std::string GetLocalizedName() const;
    int GetAmount() const;
    std::string GetLocalizedDescription() const;
    std::string GetLocalizedDescriptionFixedAmount(int amount) const;

    /// A text key.
    std::string Name = "Item";
    /// What it is worth in US cents.
    int ValueInCents = 0;
    AssetRef<Sprite> ShopTileSprite;
    int GemsAmount = 0;
    int CoinsAmount = 0;
    /// Only shown: granting gives no crystals.
    int CrystalsAmount = 0;
    /// Whoever grants it sets this first.
    std::string PurchaseSource = "Purchase";
    bool SendCurrencyGivenEvent = false;
    int RobotTier = 0;
    int ArmourTier = 0;
    AssetRef<TokenCurrencyChest> Chest;
    /// Only the first is recorded as owned.
    std::vector<AssetRef<Skill>> Skills;
    int GemsCost = 0;
    std::vector<std::string> SkillCards;
    /// One token of each.
    std::vector<std::string> Tokens;
    /// With {KEY} placeholders.
    std::string DescriptionText;
    AssetRef<Sprite> CurrencyIcon;
    BaseBuildingType BuildingType = BaseBuildingType::BUILDING_NONE;
    int UpgradeToLevel = 0;
    /// Granted again when its purchase is restored, so it must be something that cannot be had twice.
    bool IsNonConsumable = false;
    int ReviveAmount = 0;

private:
    void onLoad() override;
    void openChests(bool fromSubscription) const;
};

}  // namespace corvane
