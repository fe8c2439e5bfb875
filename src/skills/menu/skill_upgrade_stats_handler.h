#pragma once

#include <string>
#include <string_view>

#include "engine/data/asset.h"
#include "engine/scene/component.h"

namespace corvane {

class CorvaneSkills;
class Image;
class Skill;
class SkillUpgradeType;
class Text;

/// One row of a skill's values: an icon, what the value is, the value at the saved level with any class bonus, and
/// what the next level adds.
class SkillUpgradeStatsHandler : public Component {
public:
    static void describe(Type<SkillUpgradeStatsHandler>& type);

    /// `showClassImpactOnWeapon` adds the bonus that a hero class gives the skill.
    void SetSkillUpgrade(const AssetRef<Skill>& skill, const AssetRef<SkillUpgradeType>& upgradeType,
                         bool showClassImpactOnWeapon);
    void Refresh();

private:
    /// The skill's value at a level, less the equipped class's cut of cooldowns.
    float valueAt(int level) const;
    /// In per cent; 0 unless the class bonus applies.
    float classBonus() const;
    void showClassIcon(bool shown) const;
    /// With the type's display format, if it has one.
    std::string formatted(float value, std::string_view sign = "") const;

    Ref<Image> SkillIcon;
    Ref<Text> DescriptionText;
    Ref<Text> ValueText;
    /// Optional. With it the value row shows the total with the bonus, and this the gain of the next level.
    Ref<Text> UpgradeBonusText;
    /// Optional: the class that gives the bonus.
    Ref<Image> ClassIcon;

    AssetRef<Skill> skill;
    AssetRef<SkillUpgradeType> upgradeType;
    bool showClassImpactOnWeapon = true;
    AssetRef<CorvaneSkills> skills;
};

}  // namespace corvane
