/*
 * Shows and hides a ring by tweening its scale and its alpha together. The selected flag turns
 * repeated calls into no-ops, and running tweens are stopped before new ones start.
 */
#include "skills/menu/selection_circle.h"

#include "engine/scene/describe.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace corvane {
namespace {

constexpr float kScaleDelay = 0.02f;

}  // namespace

void SelectionCircle::describe(Type<SelectionCircle>& type) {
    DESCRIBE_FIELDS(type, animateFirstTime, showAnimLength, hideAnimLength, maxAnimScale);
    DESCRIBE_METHODS(type, Select, Deselect);
}

void SelectionCircle::onCreate() { circleImage = find<Image>(); }

void SelectionCircle::Select() {
    if (isSelected) return;
    object().setActive(true);
    if (animateFirstTime) {
        object().setLocalScale(maxAnimScale);
        // Ends a fade-out that may still be running, whose last step would disable the object that
        // is now being shown.
        stopTweens();
        tween(this).scaleTo(Vec3::one()).seconds(showAnimLength).ease(Ease::OutCubic).delay(kScaleDelay);
        // Starts from the present alpha, so a ring caught while fading out continues from there.
        tween(this)
            .value(circleImage->alpha(), 1, {this, &SelectionCircle::updateAlpha})
            .seconds(showAnimLength)
            .ease(Ease::OutCubic);
    } else {
        // The first selection shows at once, as a panel opens on it; later ones animate.
        animateFirstTime = true;
    }
    isSelected = true;
}

void SelectionCircle::Deselect() {
    if (!isSelected) return;
    stopTweens();
    tween(this).scaleTo(maxAnimScale).seconds(hideAnimLength).ease(Ease::OutCubic).delay(kScaleDelay);
    // The object stays active until the fade ends, and is disabled from the callback.
    tween(this)
        .value(circleImage->alpha(), 0, {this, &SelectionCircle::updateAlpha})
        .seconds(hideAnimLength)
        .ease(Ease::OutCubic)
        .then({this, &SelectionCircle::disableObject});
    isSelected = false;
}

// Sets white with the given alpha, which replaces a tint on the image.
void SelectionCircle::updateAlpha(float alpha) { circleImage->setColor(Color::white().withAlpha(alpha)); }

void SelectionCircle::disableObject() { object().setActive(false); }

void SelectionCircle::stopTweens() { tween(this).stop(); }

}  // namespace corvane
