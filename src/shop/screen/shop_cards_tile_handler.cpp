/*
 * Decides which skills the shop's card slots offer and for how long. At start it restores the
 * saved ids or, when there are none, makes a first draw; after that onUpdate counts down and
 * redraws when the time is up, and the reroll button does the same for gems. A draw collects the
 * skills that can still take tokens, then goes through the slots in order, each taking one skill
 * out of the shared lists so that no later slot gets it. The profile's timestamp serves both as
 * the start of the countdown and as the random seed.
 */
#include "shop/screen/shop_cards_tile_handler.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/scene/describe.h"
#include "engine/ui/text.h"
#include "shell/analytics/analytics_manager.h"
#include "shell/localization/localizer.h"
#include "shell/remote_config/remote_config_manager.h"
#include "shop/screen/shop_card_handler.h"
#include "skills/catalogue/corvane_skills.h"
#include "skills/catalogue/skill.h"
#include "state/debug.h"
#include "state/game_data.h"
#include "state/utils.h"

namespace corvane {
namespace {

constexpr float kRerollDelay = 0.1f;
constexpr std::string_view kRemote = "ShopCards";

/// A card must hold a token: a smaller amount, from remote configuration or the scene, would price it by dividing by
/// nothing.
int cardAmount(std::string_view attribute, int sceneValue) {
    const int remote = RemoteConfigManager::GetResourceAttribute(kRemote, attribute, sceneValue);
    if (remote >= 1) return remote;
    Debug::LogError("A card of the shop cannot hold " + std::to_string(remote) + " tokens (" + std::string(attribute) +
                    ")");
    // With a remote amount of 0 and a scene value of 5 the card holds 5 tokens; if the scene value
    // is 0 as well, it holds 1.
    return std::max(sceneValue, 1);
}

}  // namespace

void ShopCardsTileHandler::describe(Type<ShopCardsTileHandler>& type) {
    DESCRIBE_FIELDS(type, ShopCardHandlers, CommonCardCost, RareCardCost, EpicCardCost, GalacticCardCost,
                    CommonCardAmount, RareCardAmount, EpicCardAmount, GalacticCardAmount, RerollCost, RerollCostText,
                    RerollTimeText);
    DESCRIBE_METHODS(type, RerollButtonClicked);
}

void ShopCardsTileHandler::onCreate() {
    // Grouped once, since neither the catalogue nor a skill's rarity is read again for this; each
    // draw filters these lists by the player's progress.
    for (const auto& [id, skill] : skillCatalogue().SkillsDictionary)
        allSkillsRarities[skill->UpgradePrices].push_back(skill);

    // A negative price would pay the player for a card.
    const auto cost = [](std::string_view attribute, int sceneValue) {
        return RemoteConfigManager::GetNonNegativeResourceAttribute(kRemote, attribute, sceneValue);
    };
    // These two maps are read with at(), so a rarity that occurs in the catalogue must have an
    // entry in both.
    raritiesCosts = {{PriceListIds::LIST_PRICE_COMMON, cost("CommonCost", CommonCardCost)},
                     {PriceListIds::LIST_PRICE_RARE, cost("RareCost", RareCardCost)},
                     {PriceListIds::LIST_PRICE_EPIC, cost("EpicCost", EpicCardCost)},
                     {PriceListIds::LIST_PRICE_GALACTIC, cost("GalacticCost", GalacticCardCost)}};
    raritiesAmounts = {{PriceListIds::LIST_PRICE_COMMON, cardAmount("CommonAmount", CommonCardAmount)},
                       {PriceListIds::LIST_PRICE_RARE, cardAmount("RareAmount", RareCardAmount)},
                       {PriceListIds::LIST_PRICE_EPIC, cardAmount("EpicAmount", EpicCardAmount)},
                       {PriceListIds::LIST_PRICE_GALACTIC, cardAmount("GalacticAmount", GalacticCardAmount)}};

    RerollCostText->setText(std::to_string(RerollCost));
    for (const Ref<ShopCardHandler>& slot : ShopCardHandlers) {
        slot->CardSelectedEvent.add(this, &ShopCardsTileHandler::moveCardToTop);
    }
}

void ShopCardsTileHandler::onStart() {
    const std::vector<std::string> saved = GameData::Instance()->ShopAvailableTokens();
    if (saved.empty()) return rerollSkillHandlers();
    const auto& catalogue = skillCatalogue().SkillsDictionary;
    // Saved ids match slots by position. This holds because a draw runs out of skills only when
    // every list is empty, after which the later slots get none either, so the saved list has no
    // gaps.
    for (std::size_t i = 0; i < ShopCardHandlers.size(); ++i) {
        ShopCardHandler& slot = *ShopCardHandlers[i];
        if (slot.IsSlotLocked()) {
            slot.object().setActive(true);
            // Refresh shows the lock and returns before it needs a skill, so none is set here.
            slot.Refresh();
        } else if (i >= saved.size() || !catalogue.contains(saved[i])) {
            // Covers a list shorter than the row of slots and an id that the catalogue no longer
            // has.
            slot.object().setActive(false);
        } else {
            showSaved(slot, catalogue.at(saved[i]));
        }
    }
}

void ShopCardsTileHandler::showSaved(ShopCardHandler& slot, const AssetRef<Skill>& skill) {
    slot.object().setActive(true);
    // Only the id is saved. Amount and price come from the current configuration, and both must be
    // set before Refresh computes the charge.
    slot.SetCardAmount(raritiesAmounts.at(skill->UpgradePrices));
    slot.SetCardCost(raritiesCosts.at(skill->UpgradePrices));
    slot.SetSkill(skill);
    slot.Refresh();
}

void ShopCardsTileHandler::onUpdate() {
    // Cards drawn at second 1000 have 900 + 1000 - 1600 = 300 seconds left at 1600 and are
    // replaced from 1900 on. However long the player was away, one draw follows, because it moves
    // the timestamp to now.
    std::int64_t remaining =
        cardsAutoRerollTime + GameData::Instance()->ShopTokenTimestamp() - Utils::getSystemTimestamp();
    if (remaining <= 0) {
        rerollCards();
        remaining = cardsAutoRerollTime;
    }
    RerollTimeText->setText(
        formatText(Localizer::text("SHOP_NEXT_CARDS_IN"), Utils::timeInSecondsToHMS(remaining, false)));
}

int ShopCardsTileHandler::openSlotsCount() const {
    return static_cast<int>(std::ranges::count_if(
        ShopCardHandlers, [](const Ref<ShopCardHandler>& slot) { return !slot->IsSlotLocked(); }));
}

void ShopCardsTileHandler::rerollSkillHandlers() {
    // Rebuilt for each draw, as the previous one took its chosen skills out of the lists.
    updateAvailableSkills();
    std::size_t available = 0;
    for (const auto& [rarity, skills] : availableSkillsRarities) available += skills.size();
    std::vector<std::string>& onOffer = GameData::Instance()->ShopAvailableTokens();
    // With more skills than slots, a new draw shows none of the cards that were on offer.
    if (static_cast<std::size_t>(openSlotsCount()) < available) {
        for (const std::string& id : onOffer) {
            if (skillCatalogue().SkillsDictionary.contains(id))
                removeSkillFromAvailableList(skillCatalogue().SkillsDictionary.at(id));
        }
    }
    // This is the profile's own list, not a copy. It may be emptied only after the old ids were
    // used above; the slots then refill it in order.
    onOffer.clear();
    for (const Ref<ShopCardHandler>& slot : ShopCardHandlers) rerollShopCardHandler(*slot);
}

void ShopCardsTileHandler::updateAvailableSkills() {
    availableSkillsRarities.clear();
    for (const auto& [rarity, skills] : allSkillsRarities) {
        std::vector<AssetRef<Skill>>& available = availableSkillsRarities[rarity];
        for (const AssetRef<Skill>& skill : skills) {
            // Leaves out skills that the player has not unlocked or that cannot use more tokens. A
            // rarity may end up with an empty list, which selectSkillsRarity skips.
            if (!skill->IsLocked() && !skill->AreAllTokensFound() && !skill->IsMaxLevel()) available.push_back(skill);
        }
    }
}

void ShopCardsTileHandler::removeSkillFromAvailableList(const AssetRef<Skill>& skill) {
    std::erase(getAvailableSkills(skill->UpgradePrices), skill);
}

AssetRef<Skill> ShopCardsTileHandler::selectHandlerSkill(const ShopCardHandler& shopCardHandler) {
    // The same seed before every slot: slots differ only by what the ones before them took.
    Random::seed(static_cast<std::uint32_t>(GameData::Instance()->ShopTokenTimestamp()));
    const std::vector<AssetRef<Skill>>* skills = selectSkillsRarity(shopCardHandler);
    // An empty reference tells rerollShopCardHandler that no skill is left for this slot.
    if (!skills) return {};
    return skills->at(static_cast<std::size_t>(Random::range(0, static_cast<int>(skills->size()))));
}

const std::vector<AssetRef<Skill>>* ShopCardsTileHandler::selectSkillsRarity(const ShopCardHandler& shopCardHandler) {
    // The two vectors run in parallel, so an index picked from the weights names the rarity. With
    // weights 70, 20 and 10 and no skills left in the second rarity, the choice is between 70 and
    // 10.
    std::vector<PriceListIds> rarities;
    std::vector<float> weights;
    for (const auto& [rarity, skills] : availableSkillsRarities) {
        if (skills.empty()) continue;
        rarities.push_back(rarity);
        weights.push_back(shopCardHandler.GetRaritiesFrequencies().at(rarity));
    }
    if (rarities.empty()) return nullptr;
    // Points into availableSkillsRarities, so the skill must be copied out before the list is
    // changed, as selectHandlerSkill does.
    return &getAvailableSkills(rarities.at(static_cast<std::size_t>(Utils::PickRandomIndex(weights))));
}

void ShopCardsTileHandler::rerollShopCardHandler(ShopCardHandler& shopCardHandler) {
    const AssetRef<Skill> skill = selectHandlerSkill(shopCardHandler);
    // A locked slot stays visible without a skill to show its progress; an open one without a
    // skill is hidden.
    const bool shown = skill || shopCardHandler.IsSlotLocked();
    shopCardHandler.object().setActive(shown);
    if (skill) {
        shopCardHandler.SetCardCost(raritiesCosts.at(skill->UpgradePrices));
        shopCardHandler.SetCardAmount(raritiesAmounts.at(skill->UpgradePrices));
        shopCardHandler.SetSkill(skill);
        // Taken off the list before the next slot draws, which keeps the cards on offer distinct.
        removeSkillFromAvailableList(skill);
        GameData::Instance()->ShopAvailableTokens().push_back(skill->Id);
    }
    if (shown) shopCardHandler.Refresh();
}

void ShopCardsTileHandler::rerollCards() {
    GameData& hub = *GameData::Instance();
    // Set before the draw, which is seeded with it. With the old timestamp the seed would repeat,
    // and the countdown would ask for another draw at once.
    hub.ShopTokenTimestamp() = Utils::getSystemTimestamp();
    rerollSkillHandlers();
    hub.savePlayerData();
}

void ShopCardsTileHandler::RerollButtonClicked() {
    GameData& hub = *GameData::Instance();
    if (hub.getGems() < RerollCost) return hub.notEnoughGemsForPurchase(RerollCost - hub.getGems());
    hub.spendGems(RerollCost);
    hub.savePlayerData();
    // The draw comes 0.1 seconds from now, while the 0.7 second spin started below is still
    // running, so the cards change as they turn. It also restarts the 15-minute wait.
    start(delayedReroll(kRerollDelay));
    animateRerollSkillHandlers();
    AnalyticsManager::SendPurchase("Shop_Reroll", AnalyticsManager::Currency::HC, RerollCost, 1);
}

Routine ShopCardsTileHandler::delayedReroll(float delay) {
    co_await seconds(delay);
    rerollCards();
}

void ShopCardsTileHandler::animateRerollSkillHandlers() {
    for (const Ref<ShopCardHandler>& slot : ShopCardHandlers) {
        if (!slot->IsSlotLocked()) slot->AnimateReroll();
    }
}

/// Drawn from the bottom up: the slots before the chosen one in order, then those after it from the last, then the
/// chosen one, so that the nearer a card lies to the chosen one, the higher it is.
void ShopCardsTileHandler::moveCardToTop(int index) {
    const int count = static_cast<int>(ShopCardHandlers.size());
    if (index < 0 || index >= count) return;
    // Each makeLastSibling puts a card above all the others, so the order of calls is the order of
    // layers: 5 cards with index 2 end up, from the bottom, as 0, 1, 4, 3, 2.
    for (int i = 0; i < index; ++i) ShopCardHandlers[static_cast<std::size_t>(i)]->object().makeLastSibling();
    for (int i = count - 1; i > index; --i) ShopCardHandlers[static_cast<std::size_t>(i)]->object().makeLastSibling();
    ShopCardHandlers[static_cast<std::size_t>(index)]->object().makeLastSibling();
}

}  // namespace corvane
