#pragma once

#include <initializer_list>

#include "combat/movement/linear_movement_handler.h"
#include "combat/projectiles/bullet_handler.h"
#include "enemies/boss/boss_action.h"
#include "engine/animation/animator.h"
#include "engine/scene/templates.h"
#include "support/fight_test.h"

namespace corvane {

/// A boss that stands still at the origin and faces a hero 20 units along z. He has the bones that attacks look for,
/// but his clips raise no events: the test does.
class AttackTest : public FightTest {
protected:
    AttackTest() {
        spawn("{name: Floor, layer: TerrainPlane, BoxCollider: {size: [200, 1, 200], center: [0, -0.5, 0]}}");
        hero->setPosition({0, 0, 20});
        boss = enemy({}, R"(
            Animator: {controller: Animations/Derizi}, BossItemsHandler: {items: [{id: Bomb, item: ./Bomb}]},
            children: [{name: Bomb, at: [0, 3, 0]}, {name: WeaponArm3, at: [0, 3, 0]}, {name: EyesLaser, at: [0, 0.5, 0]},
                       {name: LaserEnd_L, at: [-3, 1, 0], turn: [90, 0, 0]}, {name: LaserEnd_R, at: [0, 3, 0]},
                       {name: PistolEnd_L, at: [-1, 1, 0]}, {name: PistolEnd_R, at: [1, 1, 0]}])");
        difficulty = hub().getDamageDifficultyMultiplier();
    }

    void perform(std::string_view yaml) {
        action = cloneAsset(fromData<AssetRef<BossAction>>(parseYaml(yaml, "action")));
        action->Initialize(boss);
        action->ActionEnded.add(Callback<>::unowned([this] { ++ends; }));
        ends = 0;
        action->StartAction(boss, hero);
    }
    /// Each action ends as it starts, without a shot.
    void expectEachEndsAtOnce(std::initializer_list<const char*> yamls) {
        for (const char* yaml : yamls) {
            perform(yaml);
            EXPECT_EQ(ends, 1) << yaml;
            EXPECT_TRUE(bullets().empty()) << yaml;
        }
    }
    /// Runs on to the action's end, and gives the seconds that took.
    float timeToEnd() {
        const float start = Time::now();
        EXPECT_TRUE(runUntil([&] { return ends > 0; }));
        return Time::now() - start;
    }
    /// The hero claims that velocity, but stays where he is.
    void letHeroRun(Vec3 velocity) const {
        const Ref<LinearMovementHandler> mover = hero->add<LinearMovementHandler>();
        mover->setEnabled(false);
        mover->speed = velocity.length();
        mover->setTarget(hero->position() + velocity);
    }

    static std::vector<Ref<BulletHandler>> bullets() { return findEvery<BulletHandler>(); }
    static float headingOf(Ref<BulletHandler> bullet) {
        return signedAngle(Vec3::forward(), bullet->object().forward().flat(), Vec3::up());
    }
    /// Of all bullets in flight: whole degrees from +z, from left to right.
    static std::vector<int> headings() {
        std::vector<int> all;
        for (const Ref<BulletHandler>& bullet : bullets()) all.push_back(roundToInt(headingOf(bullet)));
        std::ranges::sort(all);
        return all;
    }
    static bool hasBulletAt(Vec3 point) {
        return std::ranges::any_of(bullets(),
                                   [&](auto bullet) { return distance(bullet->object().position(), point) < 0.01f; });
    }

    Ref<SceneObject> boss;
    AssetRef<BossAction> action;
    int ends = 0;
    float difficulty = 1;
};

}  // namespace corvane
