#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace corvane {

/// For measuring: keeps the given numbers of enemies, shots and pickups around a hero who cannot be hurt.
class CrowdKeeper : public Component {
public:
    static void describe(Type<CrowdKeeper>& type);

    int wantedEnemies = 0;
    int wantedShots = 0;
    int wantedPickups = 0;

private:
    void onStart() override;
    void onUpdate() override;

    void addEnemy();
    void addShot();
    void addPickup();
    /// A place on the ground between those distances from the hero.
    static Vec3 drawPlace(float nearest, float farthest);

    std::vector<Ref<SceneObject>> ownShots;
    /// How many there were in the last frame, before any were added.
    int enemies = 0;
    int shots = 0;
    int pickups = 0;
};

}  // namespace corvane
