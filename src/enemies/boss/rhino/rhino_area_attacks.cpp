/*
 * Runs the rhino's two area attacks, the breath and the stomp. The breath goes through its phases
 * by ActionTime alone and deals damage at each tick while its flame object exists, so flame is
 * both the effect and the condition for harm. The stomp's tick merely triggers the clip; the
 * damage waits for the clip's event, which comes back through AnimationEvent. Both attacks pick
 * units around a point or cone and leave the question of sides to hitIfFriendly.
 */
#include "enemies/boss/rhino/rhino_area_attacks.h"

#include "combat/camera/camera_follow.h"
#include "enemies/boss/breath_flames.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/describe.h"
#include "level/difficulty/difficulty_manager.h"
#include "level/session/level_info.h"
#include "state/game_data.h"
#include "state/utils.h"
#include "state/wait_utils.h"

namespace corvane {
namespace {

// Local to the boss, so the flame, and with it the cone of damage, turns as he turns.
constexpr Vec3 kFlamePlace{0, 0.3f, 1};
/// The sight line starts this high, and climbs this much in every unit.
constexpr float kSightLift = 0.1f;

constexpr float kStompEffectReach = 3.5f;
// The index of the child of the stomp effect that keeps its own size.
constexpr int kUnscaledEffectPart = 1;
constexpr int kSegmentsPerUnit = 10;
constexpr float kCircleHeight = 0.06f;
/// The circle outlasts the wait by about the time that the foot takes to come down.
constexpr float kCircleAfterglow = 0.75f;

}  // namespace

void RhinoConeBreathAction::describe(Type<RhinoConeBreathAction>& type) {
    DESCRIBE_FIELDS(type, ConeLength, ConeAngle, Duration, DamagePerSecond, CameraShake, CameraShakeStrength,
                    OverrideActionDurationWithTimeLimitedShake, FlameParticlesJungleTemplate,
                    FlameParticlesDesertTemplate, FlameParticlesArcticTemplate, PrepareToRoar, PostRoar,
                    StopParticlesAndDestroyAfterDelay, RoarSoundId);
}

void RhinoConeBreathAction::onStart() {
    setBool("IsMoving", false);
    // The pose starts with the preparation, while the field of the same name is set only when the
    // flame is due.
    setBool("IsRoaring", true);
    startClock(Tick::Fine);
}

// The roar's pose stays for his next attack to take him out of. With the mark left set the next start of this clone
// would never light its flame.
void RhinoConeBreathAction::onStop() {
    IsRoaring = false;
    destroy(std::exchange(flame, {}));
}

// With a PrepareToRoar of 0.5, a Duration of 2 and a PostRoar of 0.5 he turns without fire up to
// 0.5, breathes and turns up to 2.5, burns straight ahead up to 3, and is then done.
bool RhinoConeBreathAction::tick() {
    if (ActionTime < PrepareToRoar) {
        RotateToTarget();
    } else if (ActionTime < PrepareToRoar + Duration) {
        if (!IsRoaring) startRoar();
        RotateToTarget();
        applyBreathDamage();
    } else if (ActionTime < PrepareToRoar + Duration + PostRoar) {
        if (IsRoaring) endRoar();
        applyBreathDamage();
    } else {
        setBool("IsMoving", true);
        // Hands the flame over to a delayed removal and empties the field, so that a later onStop
        // cannot cut the fading fire short.
        letFlameDie();
        return false;
    }
    return true;
}

void RhinoConeBreathAction::startRoar() {
    // Set even if no flame can be made, which keeps the shake and the sound from starting again at
    // every tick.
    IsRoaring = true;
    StartParticles();
    StartCameraShake();
    playSound(RoarSoundId);
}

void RhinoConeBreathAction::endRoar() {
    setBool("IsRoaring", false);
    IsRoaring = false;
    if (shakesCamera() && OverrideActionDurationWithTimeLimitedShake == 0) CameraFollow::ofLevel()->stopShake(0);
}

void RhinoConeBreathAction::letFlameDie() {
    if (!flame) return;
    // Stopping the particle system ends new particles, and the delay gives those in the air time
    // to burn out.
    flame->find<ParticleSystem>()->stop();
    destroy(std::exchange(flame, {}), StopParticlesAndDestroyAfterDelay);
}

void RhinoConeBreathAction::StartParticles() {
    const Ref<SceneObject> original =
        flameForSessionPlanet(FlameParticlesJungleTemplate, FlameParticlesDesertTemplate, FlameParticlesArcticTemplate);
    if (!original) return;
    flame = instantiate(original, boss());
    flame->setLocalPosition(kFlamePlace);
    ParticleSystem& fire = *flame->find<ParticleSystem>();
    // The fire takes the same length and angle as the damage query, so what is seen matches what
    // hurts.
    fire.length = ConeLength;
    fire.angle = ConeAngle;
}

void RhinoConeBreathAction::StartCameraShake() const {
    if (!shakesCamera()) return;
    const float limit = OverrideActionDurationWithTimeLimitedShake;
    CameraFollow& camera = *CameraFollow::ofLevel();
    // The camera is asked for twice the time. With a limit of 1.5 it gets a shake of 3 and a
    // stopShake of 1.5; without a limit endRoar stops the shake when the breath is over.
    camera.shake(2 * (limit > 0 ? limit : Duration), CameraShakeStrength, boss().position());
    if (limit > 0) camera.stopShake(limit);
}

void RhinoConeBreathAction::applyBreathDamage() const {
    // Cover is tested for the target alone, but it spares everyone in the cone for this tick.
    if (!flame || isTargetBehindCover()) return;
    for (const ObjectInfo& unit :
         LevelInfo::Instance()->GetObjectsInConeWithHealthHandler(*flame, ConeAngle, ConeLength)) {
        // Uses the real frame time and not UpdateTime, since a fine tick lasts a frame: 30 per
        // second at 30 frames a second is 1 per tick.
        if (unit.obj) hitIfFriendly(*unit.obj, DamagePerSecond * Time::delta());
    }
}

bool RhinoConeBreathAction::isTargetBehindCover() const {
    const Ray sight{boss().position().withY(kSightLift), toTarget().normalized().withY(kSightLift)};
    const std::optional<CastHit> hit = Physics::raycast(sight, ConeLength, LayerMask::all());
    // The first thing on the line decides: anything but the target counts as cover, while a line
    // that meets nothing within ConeLength does not.
    return hit && &hit->object() != &target();
}

void RhinoRangeAttackPlayerAction::describe(Type<RhinoRangeAttackPlayerAction>& type) {
    DESCRIBE_FIELDS(type, PreAttackTimeMin, PreAttackTimeMax, AttackTimeMin, AttackTimeMax, PostAttackTimeMin,
                    PostAttackTimeMax, AttackDistanceMin, AttackDistanceMax, AttackDamageAmountCurve,
                    AttackParticleTemplate);
}

void RhinoRangeAttackPlayerAction::onStart() {
    standStill();
    Attacked = false;
    // An empty effect means that the stomp of this run has not landed yet.
    stompEffect = {};
    PreAttackTime = Random::range(PreAttackTimeMin, PreAttackTimeMax);
    AttackTime = Random::range(AttackTimeMin, AttackTimeMax);
    PostAttackTime = Random::range(PostAttackTimeMin, PostAttackTimeMax);
    startClock(Tick::Coarse);
    // Comes after startClock, which sets the UpdateTime that LineFlash divides into its fading
    // step.
    DrawRangeCircle();
}

bool RhinoRangeAttackPlayerAction::tick() {
    // With times of 1.5, 1 and 2 the window runs from 1.5 to 2.5 and the action ends at 4.5.
    // Attacked lets the trigger through once, at the first tick inside.
    const bool isInWindow = ActionTime >= PreAttackTime && ActionTime < PreAttackTime + AttackTime;
    if (isInWindow && !std::exchange(Attacked, true)) {
        setTrigger("Stomp");
        waitForFrameEnd();
    }
    return ActionTime < PreAttackTime + AttackTime + PostAttackTime;
}

void RhinoRangeAttackPlayerAction::DrawRangeCircle() {
    const Ref<LineRenderer> line = findOnBoss<LineRenderer>();
    if (!line) return;
    // A reach of 15 gives 160 segments, and the added 1 leaves a reach below 1 with 10.
    const int segments = (toInt(AttackDistanceMax) + 1) * kSegmentsPerUnit;
    line->positions = Utils::getCirclePoints({0, kCircleHeight, 0}, AttackDistanceMax, segments);
    line->setColor(Color::red());
    // Runs detached, so the circle fades out even if the action is stopped.
    runDetached(LineFlash(line));
}

Routine RhinoRangeAttackPlayerAction::LineFlash(Ref<LineRenderer> line) {
    // A PreAttackTime of 1.25 gives 0.1 / 2 = 0.05, so the red is gone after about twenty steps.
    // The action's own fields are read here, before the first wait; afterwards the loop needs just
    // the line and ends if that is destroyed.
    const float step = UpdateTime / (PreAttackTime + kCircleAfterglow);
    while (line) {
        line->setColor(line->startColor.withAlpha(std::max(0.0f, line->startColor.a - step)));
        if (line->startColor.a <= 0) break;
        co_await WaitUtils::General::WaitFor100Ms;
    }
}

void RhinoRangeAttackPlayerAction::AnimationEvent(std::string_view name) {
    // A clip that plays on after a stop no longer stomps for this action.
    if (!contains(name, "RhinoStomp") || !isRunning() || stompEffect || !AttackParticleTemplate) return;
    // Also marks the stomp as landed, so a second event in the same run deals no more damage.
    stompEffect = removeAtEnd(instantiate(AttackParticleTemplate, boss()));
    for (int i = 0; i < stompEffect->childCount(); ++i) {
        SceneObject& part = stompEffect->child(i);
        // A reach of 15 enlarges the parts by about 4.3.
        if (i != kUnscaledEffectPart) part.setLocalScale(part.localScale() * (AttackDistanceMax / kStompEffectReach));
    }
    for (const ObjectInfo& unit : LevelInfo::Instance()->getObjectsInArea(boss().position(), AttackDistanceMax)) {
        if (unit.obj) ApplyObjectDamage(*unit.obj);
    }
}

void RhinoRangeAttackPlayerAction::ApplyObjectDamage(const SceneObject& unit) const {
    const float gap = distance(boss().position(), unit.position());
    if (gap > AttackDistanceMax) return;
    // With distances of 5 and 15 a unit at 10 reads the curve at 0.5, and one at 5 or nearer at 0.
    // If both distances are equal, whoever is in reach takes the first case and inverseLerp is not
    // asked to divide by nothing.
    const float remoteness = gap <= AttackDistanceMin ? 0 : inverseLerp(AttackDistanceMin, AttackDistanceMax, gap);
    const float factor = GameData::Instance()->GetDifficultyManager()->GetDamageCurveMultiplier();
    hitIfFriendly(unit, AttackDamageAmountCurve.evaluate(remoteness) * factor);
}

}  // namespace corvane
