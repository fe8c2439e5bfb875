/*
 * Fires a salvo in time with the boss's animation. Each `MortarShot` event makes a rising shell
 * for show and an indicator on the ground, which does the actual harm. `shotsFired` decides
 * whether a shell is aimed at the hero or at its share of the ring.
 */
#include "enemies/boss/area/mortar_area_attack.h"

#include "enemies/boss/aiming.h"
#include "engine/core/random.h"
#include "engine/scene/describe.h"
#include "engine/scene/templates.h"
#include "engine/tween/tween.h"
#include "level/session/level_controller.h"

namespace corvane {

namespace {

constexpr float kSmallestMiss = 1;
constexpr float kLargestMiss = 2;
constexpr float kRingInnerRadius = 8;
constexpr float kRingOuterRadius = 11;

constexpr Vec3 kTopOfRise{0, 10, 0};
constexpr float kRiseSeconds = 3;

}  // namespace

void MortarAreaAttack::describe(Type<MortarAreaAttack>& type) { DESCRIBE_FIELDS(type, NumberOfShots); }

void MortarAreaAttack::onStart() {
    if (!mortarBone) mortarBone = findBone("WeaponArm3");
    // Without the bone the shell rises from the scene's origin; the mark on the ground is what counts.
    fireInPose("ShootMortarOn", "ShootMortarOff", NumberOfShots, true);
}

void MortarAreaAttack::AnimationEvent(std::string_view name) {
    if (name == "MortarShot") mortarShot();
}

void MortarAreaAttack::mortarShot() {
    instantiate(loadTemplate("Prefabs/Weapons/MortarShot"), mortarBone);
    instantiate(loadTemplate("Prefabs/Weapons/AreaAttackIndicator"), calculateMortarTarget(), {},
                LevelController::Instance()->object());
    playSound(SoundIds::SOUND_ULTRA_BOSS_MORTAR_SHOT);
    // Raised only after aiming, so that the first shell finds a count of 0 and sets the centre for
    // the others.
    ++shotsFired;
}

Vec3 MortarAreaAttack::calculateMortarTarget() {
    // A salvo of one has no ring, so a stray second shell is aimed like the first.
    if (shotsFired == 0 || NumberOfShots == 1) {
        const Vec3 side = bearing(Random::range(0.0f, 360.0f));
        // Adding the velocity once leads the hero by one second: at 3 units a second the aim is 3
        // ahead, then 1 to 2 off to a random side.
        firstMortarTarget = target().position() + targetVelocity() + side * Random::range(kSmallestMiss, kLargestMiss);
        return firstMortarTarget;
    }
    // Five shots leave four for the ring, 90 degrees each: the second shell falls between -45 and
    // 45 degrees, the third between 45 and 135.
    const float sector = 360 / static_cast<float>(NumberOfShots - 1);
    const Vec3 side = bearing(sector * static_cast<float>(shotsFired - 1) + Random::range(-sector / 2, sector / 2));
    // Measured from the first shell's mark, so the ring stays put when the hero moves on.
    return firstMortarTarget + side * Random::range(kRingInnerRadius, kRingOuterRadius);
}

void MortarShot::onStart() {
    tween(this)
        .moveTo(kTopOfRise)
        .local()
        .seconds(kRiseSeconds)
        .ease(Ease::Linear)
        .then({this, &MortarShot::destroyShot});
}

}  // namespace corvane
