/*
 * Scales from the stored initial scale, so repeated calls never compound.
 */
#include "ui/effects/scaleable_effect.h"

namespace corvane {

void ScaleableEffect::setScale(float factor) {
    _scale = factor;
    object().setLocalScale(_initialScale * factor);
}

}  // namespace corvane
