#pragma once

#include <map>
#include <string>

#include "engine/core/event.h"
#include "engine/data/asset.h"
#include "engine/scene/component.h"
#include "skills/catalogue/price_list_ids.h"

namespace corvane {

class Skill;
class SkillCardHandler;
class Text;

/// One card of the shop's fan: a batch of tokens of one skill, for coins. Some slots open only once the player has
/// bought enough cards here.
class ShopCardHandler : public Component {
public:
    static void describe(Type<ShopCardHandler>& type);

    static std::string GetRarityString(PriceListIds priceIds);

    void BuyCardClicked();
    void CardSelected();
    void SetSkill(const AssetRef<Skill>& targetSkill);
    /// The full price of a card of the slot's rarity; what the slot charges follows from it.
    void SetCardCost(int cardCost);
    /// The tokens of a full card of the slot's rarity.
    void SetCardAmount(int amount) { shopAmount = amount; }
    const std::map<PriceListIds, float>& GetRaritiesFrequencies() const { return raritiesFrequencies; }
    void Refresh();
    bool IsSlotLocked() const;
    void AnimateReroll();

    const AssetRef<Skill>& DrawnSkill() const { return skill; }
    int CardsCost() const { return cardsCost; }
    int AmountOfTokens() const { return amountOfTokens; }
    int CardIndex = 0;

    Event<int> CardSelectedEvent;

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void celebrate();

    float CommonCardFrequency = 0, RareCardFrequency = 0, EpicCardFrequency = 0, GalacticCardFrequency = 0;
    Ref<SceneObject> BuyCardButton;
    Ref<Text> PriceText;
    Ref<SkillCardHandler> SkillCardPrefab;
    Ref<SceneObject> LockedCardContainer;
    Ref<Text> AmountOfCardsToUlockText;
    int amountOfCardsToUnlock = 0;

    Ref<SkillCardHandler> cardHandler;
    std::map<PriceListIds, float> raritiesFrequencies;
    int shopAmount = 0;
    int fullCost = 0;
    int cardsCost = 0;
    AssetRef<Skill> skill;
    int amountOfTokens = 0;
    Ref<SceneObject> skillCard;
};

}  // namespace corvane
