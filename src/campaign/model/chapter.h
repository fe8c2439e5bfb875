#pragma once

#include <vector>

#include "engine/data/asset.h"

namespace corvane {

class BossFightConfig;
class Material;
class Mission;
class Texture;

/// A run of planets on the galaxy map. A generated chapter has only its `Missions`.
class Chapter : public Asset {
public:
    static void describe(Type<Chapter>& type);

    int StarsNeededToUnlock = 0;
    std::vector<AssetRef<Mission>> Missions;
    /// One for each boss mission, in order.
    std::vector<AssetRef<BossFightConfig>> BossFights;
    AssetRef<Material> BackgroundMaterial;
    AssetRef<Texture> BackgroundGradientPalette;

private:
    void onLoad() override;
    void updateVariables();
};

}  // namespace corvane
