#pragma once

#include "engine/data/asset.h"

namespace corvane {

class PlayerClass;
class Skill;

/// One row of the hub's class table.
struct PlayerClassAndSkillConfig {
    static void describe(Type<PlayerClassAndSkillConfig>& type);

    AssetRef<corvane::PlayerClass> PlayerClass;
    AssetRef<Skill> PlayerClassSkill;
    AssetRef<Skill> RobotClassSkill;
};

}  // namespace corvane
