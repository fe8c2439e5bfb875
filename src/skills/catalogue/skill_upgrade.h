#pragma once

#include <string>
#include <vector>

#include "engine/data/asset.h"

namespace corvane {

class Skill;
class Sprite;

/// A kind of value that grows with a skill's level: damage, cooldown, radius and so on.
class SkillUpgradeType : public Asset {
public:
    static void describe(Type<SkillUpgradeType>& type);

    std::string GetShortDescription() const;
    /// `ValueDisplayFormat` with its first `<lang>KEY</lang>` translated.
    std::string GetValueDisplayFormat() const;

    AssetRef<Sprite> Icon;
    std::string Id;
    std::string ValueDisplayFormat;
    /// Optional. Its value cuts every value of this type, in per cent.
    AssetRef<Skill> ModifyingSkill;

private:
    void onLoad() override;
};

/// A skill's values of one type, by level. Levels outside the list read its nearest end.
struct SkillUpgrade {
    static void describe(Type<SkillUpgrade>& type);

    /// With the type's modifying skill at its saved level.
    float GetUpgradeValue(int level) const;
    /// With the type's modifying skill at `upgradeLevel`.
    float GetUpgradeValue(int level, int upgradeLevel) const;

    AssetRef<SkillUpgradeType> UpgradeType;
    std::vector<float> Values;
};

}  // namespace corvane
