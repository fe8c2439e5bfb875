#pragma once

#include <string>
#include <vector>

#include "skills/classes/player_class_type.h"
#include "skills/weapons/weapon_ids.h"

namespace corvane {

struct GhostSkill {
    std::string skillId;
    int skillLevel = 0;
};

/// A bot player of the coming match.
struct SessionPlayerGhostData {
    std::string name;
    int level = 0;
    EPlayerClassType playerClass = EPlayerClassType::PLAYER_CLASS_STANDARD;
    WeaponIds weaponId = WeaponIds::WEAPON_PLAYER_DEFAULT;
    /// Its team colour: the hero's is 0, and each bot has one of its own from 1 on.
    int teamID = 0;
    /// Its place among the match's bots, which the hub sets when it adds the record.
    int index_ = 0;
    /// With none, the bot has every skill of its class at the player's own levels.
    std::vector<GhostSkill> ghostSkills{};
};

}  // namespace corvane
