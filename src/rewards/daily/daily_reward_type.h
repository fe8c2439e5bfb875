#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/core/ordered_map.h"
#include "engine/data/asset.h"

namespace corvane {

class DailyRewardContent;
class Skill;
class Sprite;

/// A kind of reward of the daily series, the calendars and the tasks. `reward` is the kind's own argument: a skill's
/// id, the text key of a card pack, or nothing for a currency.
class DailyRewardType : public Asset {
public:
    static void describe(Type<DailyRewardType>& type);

    virtual AssetRef<Sprite> GetIcon(const std::string& reward) const = 0;
    /// Clear for no tint.
    virtual Color GetColor() const { return Color::clear(); }
    virtual bool IsSkillUnlocked(const std::string& /*reward*/) const { return true; }
    virtual AssetRef<Skill> GetSkill(const std::string& /*reward*/) const { return {}; }
    virtual std::string GetName(const std::string& reward) const = 0;
    /// Grants the goods, at once or when the player has seen them, and then raises `OnCollected`.
    virtual void Collect(const std::string& reward, int amount, int multiplier, Ref<DailyRewardContent> panel) = 0;
    virtual bool CheckIsValidReward(const std::string& /*reward*/) const { return true; }
    virtual bool CanGetTokens(const std::string& /*reward*/) const { return true; }

    /// How remote records name the kind.
    std::string ID;
    /// Listen before calling `Collect`. It is cleared each time it has been raised.
    Event<> OnCollected;

protected:
    /// Raises `OnCollected` and forgets its listeners.
    void Collected();
    /// Gives the tokens of the skill, weapon or gear item with that id, shows them on the panel, owns the skill if it
    /// was locked, and raises `OnCollected`.
    void CollectSkill(const std::string& reward, int amount, Ref<DailyRewardContent> panel);
    static bool CheckIsSkillUnlocked(const std::string& reward);
    /// Whether the skill still lacks cards for its last level.
    static bool CheckCanGetTokens(const std::string& reward);
};

/// The kinds by `ID`.
using DailyRewardTypes = OrderedMap<std::string, AssetRef<DailyRewardType>>;

}  // namespace corvane
