/*
 * Turns each kind of daily reward into goods for the player. Currencies multiply the amount and
 * add it to a balance, cards load a chest and let the chest-opening panel deal it, and skills are
 * looked up by id in the catalogue and given tokens. A grant ends in Collected(), which raises
 * OnCollected and empties it, so a claimer has to subscribe again before each Collect.
 */
#include "rewards/daily/daily_reward_kinds.h"

#include "engine/core/maths.h"
#include "engine/core/text.h"
#include "engine/scene/describe.h"
#include "engine/ui/sprite.h"
#include "rewards/chests/chest_opening_panel_handler.h"
#include "rewards/chests/token_currency_chest.h"
#include "rewards/daily/daily_reward_content.h"
#include "shell/localization/localizer.h"
#include "shop/store/shop_manager.h"
#include "skills/catalogue/corvane_skills.h"
#include "skills/catalogue/skill.h"
#include "state/debug.h"
#include "state/game_data.h"

namespace corvane {
namespace {

// Passed along with coins, gems and crystals alike, so the three share one source label.
constexpr std::string_view kCurrencySource = "DailyReward";

/// A remote amount doubled by a video may not fit an int: it stops at the largest, which no balance takes.
int multiplied(int amount, int multiplier) { return toInt(static_cast<double>(amount) * multiplier); }

}  // namespace

void DailyRewardTypeWithIcon::describe(Type<DailyRewardTypeWithIcon>& type) {
    type.base<DailyRewardType>();
    DESCRIBE_FIELDS(type, icon);
}

std::string DailyRewardTypeCoins::GetName(const std::string&) const { return Localizer::text("COINS"); }

void DailyRewardTypeCoins::Collect(const std::string&, int amount, int multiplier, Ref<DailyRewardContent>) {
    GameData::Instance()->addCoins(multiplied(amount, multiplier), kCurrencySource);
    Collected();
}

std::string DailyRewardTypeGems::GetName(const std::string&) const { return Localizer::text("GEMS"); }

void DailyRewardTypeGems::Collect(const std::string&, int amount, int multiplier, Ref<DailyRewardContent>) {
    GameData::Instance()->addGems(multiplied(amount, multiplier), kCurrencySource);
    Collected();
}

std::string DailyRewardTypeCrystal::GetName(const std::string&) const { return Localizer::text("CRYSTALS"); }

void DailyRewardTypeCrystal::Collect(const std::string&, int amount, int multiplier, Ref<DailyRewardContent>) {
    GameData::Instance()->addCrystals(multiplied(amount, multiplier), kCurrencySource);
    Collected();
}

void DailyRewardTypeCards::describe(Type<DailyRewardTypeCards>& type) {
    type.base<DailyRewardTypeWithIcon>();
    DESCRIBE_FIELDS(type, chestToken, color);
}

std::string DailyRewardTypeCards::GetName(const std::string& reward) const { return Localizer::text(reward); }

void DailyRewardTypeCards::Collect(const std::string&, int amount, int multiplier, Ref<DailyRewardContent>) {
    const Ref<ShopManager> shop = ShopManager::Instance();
    const Ref<ChestOpeningPanelHandler> panel = shop ? shop->ChestOpeningPanel : nullptr;
    if (!panel) {
        // Else the claimer would be booked again by the next card reward that does open.
        OnCollected.clear();
        return Debug::LogWarning("There is no chest-opening panel to deal the cards of a daily reward");
    }
    // A remote multiplier may be any number: the products wrap as the stored 32-bit values do, not overflow.
    chestToken->RewardsScalling.at(0).TotalTokenAmount = wrappingMultiply(amount, multiplier);
    // Kept so that the chest's own value can be put back after the deal; otherwise the next claim
    // would multiply an already raised value. With a value of 100 and a multiplier of 2 it is 200
    // while the cards are drawn, then 100 again. The token amount needs no such care, as each
    // claim overwrites it.
    origCoinsCost = chestToken->CoinsCost;
    chestToken->CoinsCost = wrappingMultiply(chestToken->CoinsCost, multiplier);
    chestToken->isNotShowingChest = true;
    // Replaces the whole list, so the panel deals this chest alone and nothing left from an
    // earlier opening.
    panel->ChestsConfigs = {chestToken};
    panel->SendPurchaseAnalytics = false;
    // The panel leaves the back key to nobody; the screen that was shown gets it back.
    const Callback<> backAction = GameData::Instance()->getAndroidBackButton();
    // The callback belongs to no object and holds its own copy of the back action. It looks the
    // hub up again when it runs, since the hub may be gone by then.
    panel->ContinueButtonAction = Callback<>::unowned([backAction] {
        if (const Ref<GameData> hub = GameData::Instance()) hub->setAndroidBackButtonAction(backAction);
    });
    // Showing the panel draws the cards and their refunds; after that the chest's coin value is no longer read.
    panel->object().setActive(true);
    chestToken->CoinsCost = origCoinsCost;
    Collected();
}

// An id that the catalogue does not hold gives an empty reference, which is what
// CheckIsValidReward tests. The icon, the name, the lock and the token checks use the skill
// directly, so an id has to pass that test first.
AssetRef<Skill> DailyRewardTypeSkill::GetSkill(const std::string& reward) const {
    return skillCatalogue().SkillsDictionary.valueOr(reward);
}

AssetRef<Sprite> DailyRewardTypeSkill::GetIcon(const std::string& reward) const { return GetSkill(reward)->Icon; }

std::string DailyRewardTypeSkill::GetName(const std::string& reward) const { return GetSkill(reward)->GetName(); }

bool DailyRewardTypeSkill::IsSkillUnlocked(const std::string& reward) const { return CheckIsSkillUnlocked(reward); }

bool DailyRewardTypeSkill::CanGetTokens(const std::string& reward) const { return CheckCanGetTokens(reward); }

void DailyRewardTypeSkill::Collect(const std::string& reward, int amount, int multiplier,
                                   Ref<DailyRewardContent> panel) {
    CollectSkill(reward, multiplied(amount, multiplier), panel);
}

// The amount arrives already multiplied: 3 cards with a multiplier of 2 are added as 6 and passed
// to the panel as "+6". The id must be in the catalogue, because the lock is read from the skill
// found there.
void DailyRewardType::CollectSkill(const std::string& reward, int amount, Ref<DailyRewardContent> panel) {
    const AssetRef<Skill> skill = skillCatalogue().SkillsDictionary.valueOr(reward);
    GameData::Instance()->addTokens(reward, amount);
    if (panel) panel->ShowCollectionReward(skill, "+" + toText(amount));
    // Ownership is booked here as well as on the content's Continue button, so a locked skill is
    // owned even when no panel was given or the player never reaches the button.
    if (skill->IsLocked()) GameData::Instance()->AddBoughtSkillId(reward);
    Collected();
}

bool DailyRewardType::CheckIsSkillUnlocked(const std::string& reward) {
    return !skillCatalogue().SkillsDictionary.valueOr(reward)->IsLocked();
}

// False once every token of the skill has been found, when more cards would add nothing to it.
bool DailyRewardType::CheckCanGetTokens(const std::string& reward) {
    return !skillCatalogue().SkillsDictionary.valueOr(reward)->AreAllTokensFound();
}

}  // namespace corvane
