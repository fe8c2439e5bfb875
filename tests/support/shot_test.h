#pragma once

#include "combat/projectiles/bullet_handler.h"
#include "support/fight_test.h"

namespace corvane {

/// A fight with loose shots, walls and ground.
class ShotTest : public FightTest {
protected:
    static constexpr Vec3 kAhead{0, 0.5f, 50};

    ShotTest() {
        for (const char* name : {"SoundConfig", "AudioManager"}) addManager(name);
        runFrames();
    }

    /// A friendly shot half a unit above the origin, not yet armed. `extra` adds to its description.
    Ref<BulletHandler> bullet(std::string_view extra = "") {
        return spawn(fmt::format("{{from: Prefabs/Fight/Bullet, at: [0, 0.5, 0], {}}}", extra))->find<BulletHandler>();
    }
    /// The same, armed with a speed and a damage of 10 and sent at `target`.
    template <class Target = Vec3>
    Ref<BulletHandler> fire(std::string_view extra = "", Target target = kAhead) {
        const Ref<BulletHandler> shot = bullet(extra);
        shot->init(10, 1, 10, DamageType::TYPE_DEFAULT, {}, 0);
        shot->setTarget(target);
        return shot;
    }

    /// Half a unit thick, across the z axis.
    Ref<SceneObject> wall(Vec3 at, float width = 4) {
        return spawn(fmt::format("{{at: [{}, 1, {}], BoxCollider: {{size: [{}, 2, 0.5]}}}}", at.x, at.z, width));
    }
    Ref<SceneObject> ground() {
        return spawn("{layer: TerrainPlane, BoxCollider: {size: [80, 1, 80], center: [0, -0.5, 0]}}");
    }
};

}  // namespace corvane
