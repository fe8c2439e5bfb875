#pragma once

#include "shell/audio/sound_ids.h"
#include "skills/gear/skill_ids.h"
#include "state/config/list_config.h"

namespace corvane {

class Skill;

/// One gear item. `resourcePath` is its template, and all times are seconds.
struct SkillSpecs : IListItem<SkillIds> {
    static void describe(Type<SkillSpecs>& type);

    /// Both follow the level that the profile has of the skill, even for a bot player.
    float getCooldown() const;
    float getDuration() const;
    int getMaxInstanceCount() const { return baseInstanceCount; }

    /// For an item whose skill has no duration of its own.
    float duration = 0;
    /// From the press to the item's arrival.
    float activationTime = 0;
    SoundIds useSound = SoundIds::SOUND_NONE;
    AssetRef<Skill> skill;
    /// How many uses may be recovering at once.
    int baseInstanceCount = 0;
    float baseCooldown = 0;
};

class SkillConfig : public ListConfig<SkillSpecs, SkillIds> {
private:
    void onStart() override;
};

}  // namespace corvane
