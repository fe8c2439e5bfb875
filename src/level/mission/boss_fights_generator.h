#pragma once

#include "engine/data/asset.h"

namespace corvane {

class BossFightConfig;

/// Makes the bosses of the endless chapters.
class BossFightsGenerator : public Asset {
public:
    /// A new table, the same for the same number. Reseeds `Random`.
    AssetRef<BossFightConfig> GenerateRandomBossFight(int missionNumber) const;
};

}  // namespace corvane
