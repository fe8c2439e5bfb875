/*
 * Drives scale, alpha and colour from sine waves of Time::now(), applied to values kept from the
 * start, so nothing builds up from frame to frame. Fades and colour blends share Pulse::beat(),
 * while the scale throb keeps its own fixed speed.
 */
#include "ui/motion/pulses.h"

#include <cmath>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace corvane {
namespace {

/// Radians a second.
constexpr float kThrobSpeed = 5;

}  // namespace

void Pulse::describe(Type<Pulse>& type) { DESCRIBE_FIELDS(type, alpha, alphaSpeed, alphaOffset); }

// The absolute value folds the negative half of the wave upwards, which doubles the rate:
// alphaSpeed 2 peaks every pi / 2 seconds.
float Pulse::beat() const { return std::abs(std::sin(Time::now() * alphaSpeed + alphaOffset) * alpha); }

void ScalePulse::describe(Type<ScalePulse>& type) {
    type.base<Pulse>();
    DESCRIBE_FIELDS(type, amount);
}

void ScalePulse::onStart() {
    originalScale = object().localScale();
    _image = find<Image>();
    _text = find<Text>();
    if (_image) _color = _image->color();
    if (_text) _color = _text->color();
}

void ScalePulse::onUpdate() {
    // Dividing by 2 pi keeps the throb small: amount 1 swings the scale by about 16% either way.
    object().setLocalScale(originalScale * (1 + std::sin(kThrobSpeed * Time::now()) / (2 * kPi) * amount));
    const Color faded = _color.withAlpha(1 - beat());
    if (_image) _image->setColor(faded);
    if (_text) _text->setColor(faded);
}

void SpriteColorPulse::describe(Type<SpriteColorPulse>& type) {
    type.base<Pulse>();
    DESCRIBE_FIELDS(type, ColorA, ColorB);
}

void SpriteColorPulse::onCreate() { sprite = find<SpriteRenderer>(); }

void SpriteColorPulse::onUpdate() { sprite->color = lerp(ColorA, ColorB, beat()); }

}  // namespace corvane
