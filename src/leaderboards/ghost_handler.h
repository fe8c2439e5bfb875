#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace corvane {

class SkillSlot;
struct SessionPlayerGhostData;

/// Makes a player character a bot player: it takes the name, class, gun and gear of its record, and its gear slots are
/// its own.
class GhostHandler : public Component {
public:
    static void describe(Type<GhostHandler>& type);

    /// One slot for each gear item of the record, bound to this bot.
    void initActivableSkills();
    const std::vector<Ref<SkillSlot>>& getActivableSkillSlots() const { return _activableSkillSlots; }
    /// None before the bot has started.
    const SessionPlayerGhostData* getGhostData() const;

private:
    void onStart() override;

    std::vector<Ref<SkillSlot>> _activableSkillSlots;
};

}  // namespace corvane
