#pragma once

#include "engine/data/asset.h"
#include "engine/scene/component.h"

namespace corvane {

class Skill;
class Text;

/// The name, description and rarity of the selected skill.
class SkillsDescriptionHandler : public Component {
public:
    static void describe(Type<SkillsDescriptionHandler>& type);

    /// Redraws only for another skill.
    void SetSkill(const AssetRef<Skill>& newSkill);

private:
    Ref<Text> HeaderText, DescriptionText, StatsText;
    AssetRef<Skill> skill;
};

}  // namespace corvane
