/*
 * Fades and scales a dot between its idle and highlighted looks, with one number from 0 to 1
 * driving both.
 */
#include "ui/menu/navigation/navigation_dot.h"

#include "engine/scene/describe.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace corvane {
namespace {

constexpr TweenTiming kChange{.seconds = 0.25f, .ease = Ease::InCubic};
constexpr float kIdleAlpha = 0.5f;
constexpr float kIdleScale = 0.7f;

}  // namespace

void NavigationDot::describe(Type<NavigationDot>& type) { DESCRIBE_FIELDS(type, CircleIcon, animValue, isActive); }

void NavigationDot::SetActive(bool active) {
    if (std::exchange(isActive, active) == active) return;
    tween(this).stop();
    // Starting from animValue, not from 0 or 1, lets a change reversed halfway turn back without a
    // jump.
    tween(this).value(animValue, active ? 1 : 0, {this, &NavigationDot::highlight}).timing(kChange);
}

// At value 0.5 the alpha is 0.75 and the scale 0.85.
void NavigationDot::highlight(float value) {
    animValue = value;
    CircleIcon->setColor(Color::white().withAlpha(lerp(kIdleAlpha, 1.0f, value)));
    const float scale = lerp(kIdleScale, 1.0f, value);
    object().setLocalScale({scale, scale, 1});
}

}  // namespace corvane
