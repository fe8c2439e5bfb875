#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/data/asset.h"
#include "engine/scene/component.h"
#include "skills/catalogue/price_list_ids.h"

namespace corvane {

class ShopCardHandler;
class Skill;
class Text;

/// The shop's fan of cards for coins. The cards on offer are drawn again every 15 minutes, or at once for gems, and
/// are kept in the profile. The draw is fixed by its time and the player's progress.
class ShopCardsTileHandler : public Component {
public:
    static void describe(Type<ShopCardsTileHandler>& type);

    void RerollButtonClicked();

private:
    using SkillsByRarity = std::map<PriceListIds, std::vector<AssetRef<Skill>>>;

    void onCreate() override;
    void onStart() override;
    void onEnable() override { moveCardToTop(0); }
    void onUpdate() override;

    void rerollSkillHandlers();
    void updateAvailableSkills();
    std::vector<AssetRef<Skill>>& getAvailableSkills(PriceListIds rarity) { return availableSkillsRarities[rarity]; }
    void removeSkillFromAvailableList(const AssetRef<Skill>& skill);
    void rerollShopCardHandler(ShopCardHandler& shopCardHandler);
    AssetRef<Skill> selectHandlerSkill(const ShopCardHandler& shopCardHandler);
    /// The available skills of a rarity drawn by the slot's weights; none when every list is empty.
    const std::vector<AssetRef<Skill>>* selectSkillsRarity(const ShopCardHandler& shopCardHandler);
    void rerollCards();
    Routine delayedReroll(float delay);
    void animateRerollSkillHandlers();
    void moveCardToTop(int index);
    void showSaved(ShopCardHandler& slot, const AssetRef<Skill>& skill);
    int openSlotsCount() const;

    std::vector<Ref<ShopCardHandler>> ShopCardHandlers;
    int CommonCardCost = 0, RareCardCost = 0, EpicCardCost = 0, GalacticCardCost = 0;
    int CommonCardAmount = 1, RareCardAmount = 1, EpicCardAmount = 1, GalacticCardAmount = 1;
    int RerollCost = 0;
    Ref<Text> RerollCostText, RerollTimeText;

    SkillsByRarity allSkillsRarities;
    SkillsByRarity availableSkillsRarities;
    std::map<PriceListIds, int> raritiesCosts;
    std::map<PriceListIds, int> raritiesAmounts;
    std::int64_t cardsAutoRerollTime = 900;
};

}  // namespace corvane
