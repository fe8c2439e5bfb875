/*
 * Warns of a blast and then sets it off. `onStart` fixes the spot and makes two lines from the
 * same template, `markAndBlast` redraws them each frame as time passes, and `blast` strikes with
 * the radius that the circle has grown toward. The action reports its end only after that.
 */
#include "enemies/boss/lasers/laser_attack_action.h"

#include "combat/pooled_effects.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/describe.h"
#include "engine/scene/templates.h"
#include "state/utils.h"

namespace corvane {

namespace {

constexpr float kMarkHeight = 0.1f;
constexpr float kLineGapFromBoss = 2;
constexpr float kFullLineWidth = 0.1f;
constexpr int kCircleSegments = 31;
constexpr float kExplosionSizePerRadius = 1.5f;

}  // namespace

void LaserAttackAction::describe(Type<LaserAttackAction>& type) {
    DESCRIBE_FIELDS(type, LineTemplate, LineColor, ExpandingDuration, EndRadius, Damage, ProjectileId);
}

void LaserAttackAction::onStart() {
    // `makeLine` uses the renderer without a test, so a template that lacks one has to be turned
    // down here.
    if (!LineTemplate || !LineTemplate->find<LineRenderer>()) return giveUp("it has no line to draw with");
    // Read once: the mark does not follow the hero, who can walk out of it.
    radiusPosition = target().position().withY(kMarkHeight);
    line = makeLine();
    circle = makeLine();
    run(markAndBlast());
}

Ref<LineRenderer> LaserAttackAction::makeLine() {
    const Ref<LineRenderer> made = removeAtEnd(instantiate(LineTemplate))->find<LineRenderer>();
    made->setColor(LineColor);
    return made;
}

Routine LaserAttackAction::markAndBlast() {
    const float startTime = Time::now();
    while (Time::now() - startTime <= ExpandingDuration) {
        drawMark(inverseLerp(0, ExpandingDuration, Time::now() - startTime));
        co_await nextFrame();
    }
    blast();
    callActionEnded();
}

void LaserAttackAction::drawMark(float progress) const {
    // Read anew each frame, so the line's near end keeps 2 away from a boss that moves.
    const Vec3 from = boss().position();
    line->positions = {from + (radiusPosition - from).normalized() * kLineGapFromBoss, radiusPosition};
    line->setWidth(progress * kFullLineWidth);
    circle->positions = Utils::getCirclePoints(radiusPosition, EndRadius * progress, kCircleSegments);
}

void LaserAttackAction::blast() const {
    // Without a pooled explosion the damage below is still dealt. With one, an `EndRadius` of 4
    // makes its scale 6.
    if (const Ref<SceneObject> explosion = placeFromPool(ProjectileId, radiusPosition)) {
        explosion->setLocalScale(Vec3::one() * (EndRadius * kExplosionSizePerRadius));
    }
    hitFriendsInArea(radiusPosition, EndRadius, Damage, Vec3::one() * Utils::FORCE_MEDIUM);
}

}  // namespace corvane
