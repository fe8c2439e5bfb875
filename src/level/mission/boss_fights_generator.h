#pragma once

#include "enemies/boss/boss_fight_config.h"

namespace corvane {

/// Makes the bosses of the endless chapters.
class BossFightsGenerator : public Asset {
public:
    static void describe(Type<BossFightsGenerator>& type);

    /// A new table, the same for the same number. Reseeds `Random`.
    AssetRef<BossFightConfig> GenerateRandomBossFight(int missionNumber) const;

private:
    /// A boss gets one entry of each. It can be any enemy, so these need neither an animator nor a bone.
    std::vector<BossActionContainer> BossActionsGoupA;
    std::vector<BossActionContainer> BossActionsGoupB;
    std::vector<BossActionContainer> BossActionsGoupC;
};

}  // namespace corvane
