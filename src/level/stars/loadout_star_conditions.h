// The stars that ask for a weapon or gear item, by its key in the skill catalogue, at a level that counts from 1.
// Without it they fail as soon as they get their parameter.
#pragma once

#include "level/stars/star_condition_script.h"
#include "skills/gear/skill_ids.h"
#include "skills/weapons/weapon_ids.h"

namespace corvane {

/// Leave the planet with a weapon equipped. The parameter is "KEY" or "KEY LEVEL".
class FinishMissionWithWeaponStarCondition : public StarConditionScript {
public:
    static void describe(Type<FinishMissionWithWeaponStarCondition>& type);

    void setStarConditionValue(const std::string& newValue) override;
    std::string getDescription() override;
    float getProgress() override { return _failure ? 0 : 1; }
    void update() override { succeedWhenPodLeaves(); }

private:
    WeaponIds requiredWeaponId = WeaponIds::WEAPON_PLAYER_DEFAULT;
    int requiredWeaponLevel = 0;
};

/// Leave the planet with a gear item in a slot. The parameter is "KEY" or "KEY LEVEL".
class FinishMissionWithGearStarCondition : public StarConditionScript {
public:
    static void describe(Type<FinishMissionWithGearStarCondition>& type);

    void setStarConditionValue(const std::string& newValue) override;
    std::string getDescription() override;
    float getProgress() override { return _failure ? 0 : 1; }
    void update() override { succeedWhenPodLeaves(); }

private:
    SkillIds gearID = SkillIds::PLAYER_SKILL_NONE;
    int gearLevel = 0;
};

/// Kill enemies with a weapon. The parameter is "KEY LEVEL KILLS".
class KillsWithWeaponStarCondition : public StarConditionScript {
public:
    static void describe(Type<KillsWithWeaponStarCondition>& type);

    void init(Ref<Image> starIcon, Ref<Image> progressFill, Ref<Text> description) override;
    void setStarConditionValue(const std::string& newValue) override;
    std::string getDescription() override;
    float getProgress() override;

private:
    /// Takes the parameter's values; false when it is malformed or the player lacks the weapon.
    bool CheckStarConditionValues(const std::string& parameter);
    void addAIKill();

    WeaponIds requiredWeaponId = WeaponIds::WEAPON_PLAYER_DEFAULT;
    int requiredWeaponLevel = 1;
    int minimumKills = 1;
    int _kills = 0;
};

}  // namespace corvane
