#pragma once

#include "objectives/kinds/objective_pick_up_item.h"

namespace corvane {

/// Gather the crystal caches that the mission still has. The objective is the first of them, and scatters the others.
class ObjectiveCrystals : public ObjectivePickUpItem {
public:
    static void describe(Type<ObjectiveCrystals>& type);

private:
    struct CrystalsSpawn {
        int crystalsId = 0;
        int crystalsAmount = 0;
        Ref<ObjectivePickUpItem> linkedObjective;
    };

    void onStart() override;
    void onUpdate() override;

    std::vector<Vec3> findCandidatePoints() const;
    void scatterCaches();
    Ref<ObjectivePickUpItem> placeCache(Vec3 point);

    Ref<ObjectiveCrystals> objectiveCrystalsPrefab;
    /// In one cache; both ends are included.
    int minCrystalsAmount = 2;
    int maxCrystalsAmount = 5;
    int numberOfSpawns = 3;
    /// A cache that another has made.
    bool childObjective = false;

    /// The caches that have not paid yet.
    std::vector<CrystalsSpawn> _crystals;
};

}  // namespace corvane
