/*
 * The public calls only set the fill, its origin and a pair of flags. `onUpdate` then steps both
 * pairs and copies `fill` to the image. Both directions share that one `fill`.
 */
#include "ui/motion/image_mask_animation_handler.h"

#include "engine/scene/describe.h"
#include "engine/scene/optional_parts.h"
#include "engine/ui/image.h"

namespace corvane {

void ImageMaskAnimationHandler::describe(Type<ImageMaskAnimationHandler>& type) {
    DESCRIBE_FIELDS(type, MaskImage, ObjectToHide, FadeIn, FadeOut, InvertFadeIn, InvertFadeOut, fill, fadeSpeed,
                    hidetime);
    DESCRIBE_METHODS(type, FadeMaskIn, FadeMaskOut, InvertFadeMaskIn, InvertFadeMaskOut, hideMenu);
}

void ImageMaskAnimationHandler::onStart() { MaskImage->setFillAmount(fill); }

void ImageMaskAnimationHandler::onUpdate() {
    step(FadeIn, FadeOut);
    step(InvertFadeIn, InvertFadeOut);
    MaskImage->setFillAmount(fill);
}

// Moves one pair on by a frame. At 0.025 a full wipe takes about 40 frames, however long each
// frame lasts.
void ImageMaskAnimationHandler::step(bool& isComing, bool& isGoing) {
    isComing = isComing && fill < 1;
    if (isComing) fill += fadeSpeed;
    if (!isGoing) return;
    // The flag drops in the same step that deactivates the object, so enabling it again does not
    // switch it straight off.
    isGoing = fill >= 0;
    if (isGoing) {
        fill -= fadeSpeed;
    } else {
        object().setActive(false);
    }
}

void ImageMaskAnimationHandler::wipeIn(bool& isComing, bool& isGoing, int origin) {
    fill = 0;
    isComing = true;
    isGoing = false;
    MaskImage->fillOrigin = origin;
}

// Clears the opposite flag as well, or `step` would add and subtract in the same frame and the
// wipe would stall.
void ImageMaskAnimationHandler::wipeOut(bool& isComing, bool& isGoing, int origin) {
    fill = 1;
    isComing = false;
    isGoing = true;
    MaskImage->fillOrigin = origin;
}

Routine ImageMaskAnimationHandler::HideMenuObj(float time) {
    // Waits on game time, unlike the wipe, which counts frames.
    co_await seconds(time);
    setActiveIfAny(ObjectToHide, false);
}

}  // namespace corvane
