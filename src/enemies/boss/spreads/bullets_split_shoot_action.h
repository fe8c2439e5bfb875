#pragma once

#include <vector>

#include "enemies/boss/spreads/fan_action.h"

namespace corvane {

/// One fan whose bullets split into fans, generation after generation. Once it is fired, a stop does not halt it.
class BulletsSplitShootAction : public FanAction {
public:
    static void describe(Type<BulletsSplitShootAction>& type);

    void Initialize() override;

private:
    void onStart() override;
    Routine shootAndSplit();
    /// Replaces those that are still on the flight that began at `firedAt`, and gives the new generation.
    Bullets split(const Bullets& generation, float firedAt, int count) const;

    /// For the first fan. All later ones are of `ProjectileId`.
    PoolIds SplittingProjectileId = PoolIds::POOLED_SPLIT_BULLET;
    /// The size of the fans in each generation.
    std::vector<int> PatternBulletsCount{3};
    float SplitInterval = 2;
};

}  // namespace corvane
