/*
 * Draws a ring with a line renderer, lights it while someone stands inside and moves its radius on
 * request. An update first bulges the line around a nearby hero, then settles whether the ring is
 * lit, then moves the radius; the first two are left out while the line is off. Width and colour
 * follow one animated value between 0 and 1, so they change together.
 */
#include "objectives/objective_circle.h"

#include <algorithm>

#include "combat/health/health_handler.h"
#include "combat/hero/character_traits.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/describe.h"
#include "engine/tween/tween.h"
#include "leaderboards/ghost_controller.h"

namespace corvane {
namespace {

constexpr int kSegmentsPerUnit = 10;
constexpr float kLineHeight = 0.25f;
constexpr float kDarkWidth = 0.1f;
constexpr float kLitWidth = 0.2f;

}  // namespace

void ObjectiveCircle::describe(Type<ObjectiveCircle>& type) {
    DESCRIBE_FIELDS(type, Radius, canBeDeactivated, _effectHeight, _shrinkingSpeed, _lineAnimationTime,
                    _activeCircleColor);
    DESCRIBE_STATE(type, _isActive);
}

Ref<SceneObject> ObjectiveCircle::GetPlayer() { return levelHero(); }

// Height counts in the distance, and the dead or those without health do not hold the circle.
// Without a hero the bots are not asked.
bool ObjectiveCircle::isPlayerInCircle(float radius) const {
    const auto standsInside = [&](const Ref<SceneObject>& character) {
        if (!character || distanceSquared(character->position(), object().position()) > square(radius)) return false;
        const Ref<HealthHandler> health = character->find<HealthHandler>();
        return health && !health->isDead();
    };
    const Ref<SceneObject> hero = GetPlayer();
    if (!hero) return false;
    if (standsInside(hero)) return true;
    // A bot player holds the circle for the hero.
    const Ref<GhostController> bots = GhostController::Instance();
    return bots && std::ranges::any_of(bots->getSpawnedGhosts(), standsInside);
}

void ObjectiveCircle::SetEnableCircle(bool enable) {
    // Looked up afresh, since `line` is empty until onStart has run.
    find<LineRenderer>()->setEnabled(enable);
    setEnabled(enable);
}

void ObjectiveCircle::ChangeToCanBeDeactivate() {
    canBeDeactivated = true;
    if (_isActive && !isPlayerInCircle(Radius)) setActivated(false);
}

void ObjectiveCircle::onStart() {
    line = find<LineRenderer>();
    _inactiveCircleColor = line->startColor;
    // A radius of 6 gives 10 * (6 + 1) = 70 segments. The count is not revised when the radius
    // moves.
    _numberOfSegments = kSegmentsPerUnit * (floorToInt(Radius) + 1);
    layOutPoints();
}

void ObjectiveCircle::onUpdate() {
    if (line->isEnabled()) {
        if (isPlayerInCircle(Radius + _effectHeight)) bulgeAround(GetPlayer()->position());
        setActivated(isPlayerInCircle(Radius) || (_isActive && !canBeDeactivated));
    }
    if (_isShrinking) moveRadius();
}

void ObjectiveCircle::layOutPoints() {
    // One point more than segments: the last, at 360 degrees, falls on the first and closes the
    // ring.
    line->setPositionCount(_numberOfSegments + 1);
    for (int i = 0; i <= _numberOfSegments; ++i) {
        const float yaw = 360 * static_cast<float>(i) / static_cast<float>(_numberOfSegments);
        line->setPosition(i, Quat::euler(0, yaw, 0) * object().forward() * Radius + Vec3::up() * kLineHeight);
    }
}

void ObjectiveCircle::bulgeAround(Vec3 position) {
    // The points are compared with an offset along the world's axes, so the object must not be
    // turned.
    object().setRotation(Quat::identity());
    const Vec3 offset = position - object().position();
    for (Vec3& point : line->positions) {
        // With a height of 2, a point at the hero's feet rises to 2.25, one at distance 1 to 1.25,
        // and one beyond about 1.41 stays at 0.25.
        point.y = kLineHeight + std::max(0.0f, _effectHeight - distanceSquared(point.flat(), offset));
    }
}

void ObjectiveCircle::moveRadius() {
    const float step = _shrinkingSpeed * Time::delta();
    if (Radius >= _targetRadius) {
        Radius -= step;
        layOutPoints();
    }
    // Tested between the two steps, as the second would hide the result: with target 0, radius
    // 0.05 and step 0.08, the radius falls to -0.03 here and is then raised to 0.05 again.
    if (Radius <= 0) SetEnableCircle(false);
    if (Radius < _targetRadius) {
        Radius += step;
        layOutPoints();
    }
}

void ObjectiveCircle::setActivated(bool on) {
    if (on == _isActive) return;
    _isActive = on;
    // Starts from the present value, so a ring that is left while still lighting up dims from
    // where it is.
    tween(this)
        .value(_currentLineAnimationValue, on ? 1 : 0, {this, &ObjectiveCircle::updateLineRendererAnimation})
        .seconds(_lineAnimationTime);
}

void ObjectiveCircle::updateLineRendererAnimation(float value) {
    _currentLineAnimationValue = value;
    line->setWidth(lerp(kDarkWidth, kLitWidth, value));
    line->setColor(lerp(_inactiveCircleColor, _activeCircleColor, value));
}

}  // namespace corvane
