#include "rewards/daily/daily_reward_kinds.h"

#include "engine/scene/describe.h"
#include "engine/ui/sprite.h"
#include "rewards/chests/token_currency_chest.h"
#include "shell/localization/localizer.h"
#include "skills/catalogue/corvane_skills.h"
#include "state/game_data.h"

namespace corvane {
namespace {

constexpr std::string_view kCurrencySource = "DailyReward";

}  // namespace

void DailyRewardTypeWithIcon::describe(Type<DailyRewardTypeWithIcon>& type) {
    type.base<DailyRewardType>();
    DESCRIBE_FIELDS(type, icon);
}

std::string DailyRewardTypeCoins::GetName(const std::string&) const { return Localizer::text("COINS"); }

void DailyRewardTypeCoins::Collect(const std::string&, int amount, int multiplier, Ref<DailyRewardContent>) {
    GameData::Instance()->addCoins(amount * multiplier, kCurrencySource);
    Collected();
}

std::string DailyRewardTypeGems::GetName(const std::string&) const { return Localizer::text("GEMS"); }

void DailyRewardTypeGems::Collect(const std::string&, int amount, int multiplier, Ref<DailyRewardContent>) {
    GameData::Instance()->addGems(amount * multiplier, kCurrencySource);
    Collected();
}

std::string DailyRewardTypeCrystal::GetName(const std::string&) const { return Localizer::text("CRYSTALS"); }

void DailyRewardTypeCrystal::Collect(const std::string&, int amount, int multiplier, Ref<DailyRewardContent>) {
    GameData::Instance()->addCrystals(amount * multiplier, kCurrencySource);
    Collected();
}

void DailyRewardTypeCards::describe(Type<DailyRewardTypeCards>& type) {
    type.base<DailyRewardTypeWithIcon>();
    DESCRIBE_FIELDS(type, chestToken, color);
}

std::string DailyRewardTypeCards::GetName(const std::string& reward) const { return Localizer::text(reward); }

void DailyRewardTypeCards::Collect(const std::string&, int, int, Ref<DailyRewardContent>) {
    // TODO(rewards): fill chestToken, open it in the shop's chest-opening panel, and call Collected on its Continue.
}

AssetRef<Skill> DailyRewardTypeSkill::GetSkill(const std::string& reward) const {
    return skillCatalogue().SkillsDictionary.valueOr(reward);
}

AssetRef<Sprite> DailyRewardTypeSkill::GetIcon(const std::string& reward) const { return GetSkill(reward)->Icon; }

std::string DailyRewardTypeSkill::GetName(const std::string& reward) const { return GetSkill(reward)->GetName(); }

bool DailyRewardTypeSkill::IsSkillUnlocked(const std::string& reward) const { return !GetSkill(reward)->IsLocked(); }

bool DailyRewardTypeSkill::CanGetTokens(const std::string& reward) const {
    return !GetSkill(reward)->AreAllTokensFound();
}

void DailyRewardTypeSkill::Collect(const std::string& reward, int amount, int multiplier, Ref<DailyRewardContent>) {
    GameData::Instance()->addTokens(reward, amount * multiplier);
    // TODO(rewards): the panel's ShowCollectionReward, with the skill and "+amount".
    if (!IsSkillUnlocked(reward)) GameData::Instance()->AddBoughtSkillId(reward);
    Collected();
}

}  // namespace corvane
