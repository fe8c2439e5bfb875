#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "skills/catalogue/skill.h"

namespace corvane {

/// The class, skills and levels of one hero or bot player, fixed when the character is created.
class PlayerSkillsData : public Component {
public:
    static constexpr int kLocalHero = -1;

    static void describe(Type<PlayerSkillsData>& type);

    /// The index of the bot record that the next character takes. Whoever spawns a bot sets it, then sets it back to
    /// `kLocalHero`.
    static int& playerID();

    bool isBot() const { return ghostPlayerID >= 0; }
    const OrderedMap<std::string, AssetRef<Skill>>& getPlayerSkills() const { return _skills; }
    /// The hero's class skill has values even while it is locked, but this is false for it.
    bool HaveSkill(std::string_view skillId) const;
    /// No type means the skill's first. A type that the skill lacks gives 1. A skill that the character lacks logs an
    /// error and gives 0, so ask `HaveSkill` first.
    float getSkillValue(std::string_view skillId, int levelOffset, Skill::UpgradeType upgradeType = {}) const;
    float getSkillValue(std::string_view skillId, const Skill::UpgradeType& upgradeType) const {
        return getSkillValue(skillId, 0, upgradeType);
    }
    /// None for a bot whose record does not list it.
    AssetRef<Skill> GetPlayerClassSkill() const;

    EPlayerClassType corvaneClassEquipped = EPlayerClassType::PLAYER_CLASS_STANDARD;
    int ghostPlayerID = kLocalHero;

private:
    void onCreate() override;
    void ReadPlayerSkills();
    void SetGhostSkills();
    void own(const AssetRef<Skill>& skill, int level);

    OrderedMap<std::string, AssetRef<Skill>> _skills;
    OrderedMap<std::string, int> _skillsLevels;
};

}  // namespace corvane
