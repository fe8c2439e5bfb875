#pragma once

#include "engine/scene/component.h"
#include "state/config/pool_ids.h"

namespace corvane {

/// Makes the pools of the coins at the start of a mission, big enough for the boss's drop in a boss fight, and that of
/// the gems when the first one drops. It sits after the `LevelController`, on the same object.
class CollectibleSourcesPoolHandler : public Component {
public:
    /// Once for each kind of pickup; other ids are ignored.
    void PoolInit(PoolIds poolId);

private:
    void onStart() override;
    void makeRoomForTheBossDrop();

    bool* flagOf(PoolIds poolId);

    bool IsSmallCoinPoolCreated = false;
    bool IsMediumCoinPoolCreated = false;
    bool IsLargeCoinPoolCreated = false;
    bool IsGemPoolCreated = false;
};

}  // namespace corvane
