/*
 * Brings down the pod and its robots once the beacon has been collected. The fall, the doors, the
 * landing effects and the robots all start from onCollected and run side by side, kept in step by
 * constants and not by waiting for each other. The robots then take their places on a ring of
 * floor points that is probed only when they are due.
 */
#include "objectives/kinds/objective_activate_air_drop.h"

#include "combat/camera/camera_follow.h"
#include "enemies/ai_handler.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/describe.h"
#include "engine/scene/templates.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "level/map/floor_probes.h"
#include "objectives/objective_circle.h"

namespace corvane {
namespace {

// All delays count from the same moment: the doors start to swing at 1.25 seconds, the pod lands
// at 2, the robots appear at 2.75 and the doors come to rest at 3.25. A change to one needs a look
// at the others.
constexpr float kFallSeconds = 2;
constexpr float kRobotsDelay = 2.75f;
constexpr Vec3 kDoorSwing{125, 0, 0};
constexpr TweenTiming kDoorTiming{.seconds = 2, .ease = Ease::OutBounce, .delay = 1.25f};
constexpr float kLandingEffectScale = 6;
constexpr float kRobotEffectScale = 2;
constexpr float kShakeSeconds = 2.25f;
constexpr float kShakeAmount = 1;

/// In radii of the objective's collider.
constexpr float kRingSize = 1.5f;
constexpr int kDegreesBetweenProbes = 10;
constexpr int kPointsPerRobot = 3;

void playEffect(Ref<SceneObject> effect, Vec3 position, float scale) {
    if (effect) instantiate(effect, position)->setLocalScale(Vec3::one() * scale);
}

}  // namespace

void ObjectiveActivateAirDrop::describe(Type<ObjectiveActivateAirDrop>& type) {
    type.base<CollectObjective>();
    DESCRIBE_FIELDS(type, NameText, ObjectiveExp, ExpCurve, ProgressBar, ProgressFill, DisplayText, ProgressText,
                    DisableColliderWhenCompleted);
    DESCRIBE_FIELDS(type, EscapePod, Doors, RoboBuddy, RobotsToSpawn, SpawnEffect, ExplosionEffect);
}

void ObjectiveActivateAirDrop::DebugFinish() {
    _collected = true;
    reportCompletion(Payout::None);
}

void ObjectiveActivateAirDrop::onCollected() {
    EscapePod->setActive(true);
    // The pod comes to rest at its parent's origin, wherever it was hung before.
    tween(EscapePod).moveTo(Vec3::zero()).local().seconds(kFallSeconds).ease(Ease::OutExpo);
    for (const Ref<SceneObject>& door : Doors) tween(door).rotateBy(kDoorSwing).timing(kDoorTiming);
    start(landDropPod());
    start(spawnRobots());
    // Reported at once, so the objective is complete while the pod is still falling.
    reportCompletion(Payout::Coins);
}

Routine ObjectiveActivateAirDrop::landDropPod() {
    co_await seconds(kFallSeconds);
    playEffect(ExplosionEffect, EscapePod->position(), kLandingEffectScale);
    if (const Ref<CameraFollow> camera = CameraFollow::ofLevel()) camera->shake(kShakeSeconds, kShakeAmount);
}

Routine ObjectiveActivateAirDrop::spawnRobots() {
    co_await seconds(kRobotsDelay);
    const std::vector<Vec3> points = getSpawns();
    // With fewer points than robots, none appear at all.
    if (std::ssize(points) < RobotsToSpawn) co_return;

    // Taking every third point spreads the robots out: on open ground they stand 30 degrees apart.
    // The second test stops the loop when the points run out, so 5 points for 3 robots give places
    // 0 and 3 and only two robots.
    for (int i = 0; i < RobotsToSpawn && i * kPointsPerRobot < std::ssize(points); ++i) {
        const Vec3 point = points[static_cast<std::size_t>(i * kPointsPerRobot)];
        const Ref<SceneObject> robot = instantiate(RoboBuddy, point);
        // Set before the robot is switched on below. The effect for its arrival is the one played
        // here.
        if (const Ref<AIHandler> brain = robot->find<AIHandler>()) brain->spawnEffect = PoolIds::POOLED_UNNASSIGNED;
        playEffect(SpawnEffect, point, kRobotEffectScale);
        robot->setActive(true);
    }
}

std::vector<Vec3> ObjectiveActivateAirDrop::getSpawns() const {
    const Vec3 centre = object().position();
    const Vec3 robotExtents = RoboBuddy->find<Collider>()->bounds().extents;
    const Vec3 towardsHero = (ObjectiveCircle::GetPlayer()->position() - centre).normalized();
    // With a collider radius of 4, the ring lies 6 from the centre.
    const Vec3 spoke = towardsHero * (kRingSize * find<CapsuleCollider>()->radius());

    std::vector<Vec3> points;
    // Makes 37 probes, the last on the same spot as the first. Spots without a floor are left out,
    // so a place in the list is not a fixed angle.
    for (int degrees = 0; degrees <= 360; degrees += kDegreesBetweenProbes) {
        const Vec3 spot = centre + Quat::angleAxis(static_cast<float>(degrees), Vec3::up()) * spoke;
        if (const auto floor = findFloorAt(spot, std::max(robotExtents.x, robotExtents.z), Physics::kDefaultMask))
            points.push_back(*floor);
    }
    return points;
}

}  // namespace corvane
