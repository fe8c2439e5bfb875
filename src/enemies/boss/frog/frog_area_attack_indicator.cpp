/*
 * Runs the marker's whole life from one routine that `onStart` launches. The object starts at zero
 * scale, pops up to full size, fills `TimerImage` over `ExplosionTime`, fades its sprite and
 * destroys itself. The tweens do the animating, while the routine waits out their lengths to keep
 * the stages in order.
 */
#include "enemies/boss/frog/frog_area_attack_indicator.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/describe.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace corvane {
namespace {

constexpr float kPopSeconds = 0.01f;
constexpr float kPopDelay = 0.02f;
constexpr float kFadeSeconds = 0.2f;

}  // namespace

void FrogAreaAttackIndicator::describe(Type<FrogAreaAttackIndicator>& type) {
    DESCRIBE_FIELDS(type, TimerImage, ExplosionTime);
}

void FrogAreaAttackIndicator::onStart() {
    sprite = findInChildren<SpriteRenderer>();
    start(countDown());
}

Routine FrogAreaAttackIndicator::countDown() {
    object().setLocalScale({});
    updateTimer(0);
    tween(this).scaleTo(1).seconds(kPopSeconds).delay(kPopDelay).ease(Ease::OutBack);
    co_await seconds(kPopSeconds);

    tween(this).value(0, 1, {this, &FrogAreaAttackIndicator::updateTimer}).seconds(ExplosionTime).ease(Ease::Linear);
    co_await seconds(ExplosionTime);

    // Starts from the sprite's own alpha, so a marker drawn at 0.6 fades from 0.6 without a jump.
    tween(this)
        .value(sprite->color.a, 0, {this, &FrogAreaAttackIndicator::fadeAlpha})
        .seconds(kFadeSeconds)
        .ease(Ease::Linear);
    co_await seconds(kFadeSeconds);
    destroy(object());
}

void FrogAreaAttackIndicator::updateTimer(float value) { TimerImage->setFillAmount(value); }

void FrogAreaAttackIndicator::fadeAlpha(float value) { sprite->color.a = value; }

}  // namespace corvane
