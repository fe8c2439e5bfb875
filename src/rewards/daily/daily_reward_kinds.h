#pragma once

#include <string>

#include "rewards/daily/daily_reward_type.h"

namespace corvane {

class TokenCurrencyChest;

/// A kind whose picture is the same for every reward.
class DailyRewardTypeWithIcon : public DailyRewardType {
public:
    static void describe(Type<DailyRewardTypeWithIcon>& type);

    AssetRef<Sprite> GetIcon(const std::string&) const override { return icon; }

private:
    AssetRef<Sprite> icon;
};

class DailyRewardTypeCoins : public DailyRewardTypeWithIcon {
public:
    std::string GetName(const std::string& reward) const override;
    void Collect(const std::string& reward, int amount, int multiplier, Ref<DailyRewardContent> panel) override;
};

class DailyRewardTypeGems : public DailyRewardTypeWithIcon {
public:
    std::string GetName(const std::string& reward) const override;
    void Collect(const std::string& reward, int amount, int multiplier, Ref<DailyRewardContent> panel) override;
};

class DailyRewardTypeCrystal : public DailyRewardTypeWithIcon {
public:
    std::string GetName(const std::string& reward) const override;
    void Collect(const std::string& reward, int amount, int multiplier, Ref<DailyRewardContent> panel) override;
};

/// Random cards, dealt by the chest-opening panel from a chest that nothing else uses. The claim is booked as the
/// cards are dealt, in the save that holds their tokens, so that leaving the panel early neither loses nor repeats it.
class DailyRewardTypeCards : public DailyRewardTypeWithIcon {
public:
    static void describe(Type<DailyRewardTypeCards>& type);

    Color GetColor() const override { return color; }
    std::string GetName(const std::string& reward) const override;
    /// Without the menu's chest-opening panel it grants nothing and forgets the claimer.
    void Collect(const std::string& reward, int amount, int multiplier, Ref<DailyRewardContent> panel) override;

private:
    AssetRef<TokenCurrencyChest> chestToken;
    Color color = Color::clear();
    /// The chest's own coin value while it is raised for a doubled reward.
    int origCoinsCost = 0;
};

/// Cards of the skill that the reward names, and the skill itself if it is still locked.
class DailyRewardTypeSkill : public DailyRewardType {
public:
    AssetRef<Sprite> GetIcon(const std::string& reward) const override;
    bool IsSkillUnlocked(const std::string& reward) const override;
    AssetRef<Skill> GetSkill(const std::string& reward) const override;
    std::string GetName(const std::string& reward) const override;
    void Collect(const std::string& reward, int amount, int multiplier, Ref<DailyRewardContent> panel) override;
    bool CheckIsValidReward(const std::string& reward) const override { return static_cast<bool>(GetSkill(reward)); }
    bool CanGetTokens(const std::string& reward) const override;
};

class DailyRewardTypeGear : public DailyRewardTypeSkill {};

class DailyRewardTypeWeapon : public DailyRewardTypeSkill {};

}  // namespace corvane
