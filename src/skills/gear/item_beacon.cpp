/*
 * Counts down to a drop: init stamps the start, each frame fills the ring by the share of time
 * gone and raises the line, and at the end a pooled effect is placed and the beacon switches
 * itself off. init has to run before the first update, since it finds the line that the update
 * draws with.
 */
#include "skills/gear/item_beacon.h"

#include "combat/pooled_effects.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/describe.h"
#include "engine/ui/image.h"

namespace corvane {
namespace {

constexpr float kLineWidth = 0.1f;
constexpr float kLineHeight = 30;
constexpr float kLineSpeed = 25;
constexpr float kThinningSeconds = 1;

}  // namespace

void ItemBeacon::describe(Type<ItemBeacon>& type) { DESCRIBE_FIELDS(type, fill, destroyEffect, DestroyEffectScale); }

void ItemBeacon::onStart() { ensurePool(destroyEffect); }

void ItemBeacon::init(float time) {
    _time = time;
    _startStamp = Time::now();
    _lineHeight = 0;
    _lineRenderer = findInChildren<LineRenderer>();
    _lineRenderer->setWidth(kLineWidth);
    _lineRenderer->setPosition(1, Vec3::zero());
}

void ItemBeacon::onUpdate() {
    const float age = Time::now() - _startStamp;
    // Returning here also keeps a time of 0 from reaching the division below.
    if (age >= _time) return vanish();

    fill->setFillAmount(age / _time);
    // The line keeps its full width until the last second, then thins: with 0.5 seconds left it is
    // 0.05 wide.
    _lineRenderer->setWidth(kLineWidth * clamp01((_time - age) / kThinningSeconds));
    // The line rises a step each frame until it has passed its height.
    if (_lineHeight < kLineHeight) {
        _lineHeight += kLineSpeed * Time::delta();
        _lineRenderer->setPosition(1, Vec3::up() * _lineHeight);
    }
}

void ItemBeacon::vanish() {
    if (const Ref<SceneObject> effect = placeFromPool(destroyEffect, object().position())) {
        effect->setLocalScale(Vec3::one() * DestroyEffectScale);
    }
    object().setActive(false);
}

}  // namespace corvane
